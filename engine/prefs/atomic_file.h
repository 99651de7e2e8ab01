#pragma once
// Whole-file replacement that survives a crash at any moment: the new content goes to
// a temporary file in the same folder, which is flushed, synced to disk and renamed
// over the target; the folder is synced last so that the rename itself is durable.
// Readers therefore see either the previous file or the new one, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The temporary file this process writes before renaming it over `path`:
// "<name>.<process id>.tmp" in the same folder.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Replaces `path` with `contents`, creating missing folders on the way. Returns an
// error text on failure, in which case the previous file is untouched and no
// temporary file is left behind.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents);

// Removes temporary files of `path` left by processes that were killed while writing
// (their process no longer exists). Failures are ignored: the leftovers are harmless.
void removeStaleTemporaries(const std::filesystem::path& path);

}  // namespace engine
