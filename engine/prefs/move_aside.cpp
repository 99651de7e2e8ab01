/*
 * Keeps a file under a timestamped name beside it, either by renaming it or by linking or copying
 * it. Both public functions run the same naming loop and differ only in the operation they pass
 * in, which reports whether it succeeded, found the name taken or failed. A taken name leads to
 * the next candidate, while a real failure ends the loop at once with the system's error text.
 */
#include "engine/prefs/move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string timestamp(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// `Taken` is kept apart from `Failed` because only a name collision is worth another attempt;
// `error` is set only for `Failed`.
enum class RenameOutcome { Done, Taken, Failed };

// Renames without replacing an existing target.
RenameOutcome renameNoReplace(const fs::path& from, const fs::path& to, int& error) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return RenameOutcome::Done;
    }
    if (errno == EEXIST) {
        return RenameOutcome::Taken;
    }
    // EINVAL and ENOSYS mean that the flag or the call is unsupported here, so control falls
    // through to the plain rename below. Other errors would hit that rename too and are final.
    if (errno != EINVAL && errno != ENOSYS) {
        error = errno;
        return RenameOutcome::Failed;
    }
    // The file system cannot rename without replacing: check first instead.
#endif
    std::error_code ec;
    // symlink_status() does not follow links, so a dangling symbolic link also counts as a taken
    // name; plain rename() would replace it.
    if (fs::exists(fs::symlink_status(to, ec))) {
        return RenameOutcome::Taken;
    }
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = errno;
        return RenameOutcome::Failed;
    }
    return RenameOutcome::Done;
}

// Links `from` to `to` without replacing an existing target; copies it where the file
// system has no hard links.
RenameOutcome linkOrCopyNoReplace(const fs::path& from, const fs::path& to, int& error) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        return RenameOutcome::Done;
    }
    if (errno == EEXIST) {
        return RenameOutcome::Taken;
    }
    // These errors say that a hard link cannot be made here, not that the file is out of reach, so
    // a copy may still work. Anything else is final.
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP &&
        errno != EOPNOTSUPP) {
        error = errno;
        return RenameOutcome::Failed;
    }
    std::error_code ec;
    // With copy_options::none an existing target is an error instead of being overwritten, and
    // that error is mapped to `Taken` below.
    if (fs::copy_file(from, to, fs::copy_options::none, ec)) {
        return RenameOutcome::Done;
    }
    if (ec == std::errc::file_exists) {
        return RenameOutcome::Taken;
    }
    error = ec.value();
    return RenameOutcome::Failed;
}

// The stamp is taken once, so every attempt differs only in its number: "<name>.<stamp>.corrupt"
// first, then "<name>.<stamp>-1.corrupt", up to "-999". `keep` must leave an existing target
// alone, since the loop does not check for one itself. `verb` only serves the error text.
template <typename Keep>
AsideResult keepUnderAsideName(const fs::path& path, std::string_view suffix,
                               std::chrono::system_clock::time_point when, const char* verb,
                               Keep keep) {
    const std::string stamp = timestamp(when);
    constexpr int maxAttempts = 1000;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        fs::path target = path;
        target += ".";
        target += stamp;
        if (attempt > 0) {
            target += "-";
            target += std::to_string(attempt);
        }
        target += suffix;
        int error = 0;
        switch (keep(path, target, error)) {
            case RenameOutcome::Done:
                return {target, {}};
            case RenameOutcome::Taken:
                continue;
            case RenameOutcome::Failed:
                return {{},
                        std::string("cannot ") + verb + " it to " + target.string() + ": " +
                            std::strerror(error)};
        }
    }
    return {{}, "every name for it is taken"};
}

}  // namespace

AsideResult moveAside(const fs::path& path, std::string_view suffix,
                      std::chrono::system_clock::time_point when) {
    return keepUnderAsideName(path, suffix, when, "rename", renameNoReplace);
}

AsideResult copyAside(const fs::path& path, std::string_view suffix,
                      std::chrono::system_clock::time_point when) {
    return keepUnderAsideName(path, suffix, when, "copy", linkOrCopyNoReplace);
}

}  // namespace engine
