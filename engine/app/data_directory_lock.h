#pragma once
// One process per data directory. Two processes on one directory would both write
// its preference file, and the last writer would silently win over the other's
// preferences; so a process takes this lock before it uses the directory and keeps
// it for the whole run.
//
// The lock is an advisory flock on the file "boomtown.lock" in the directory, which
// holds the process id of the owner so that a process that is refused can name it.
// The kernel releases the lock when its owner ends, however it ends, so a crashed run
// never leaves a stale lock behind; the file itself stays and is reused.
//
//   auto taken = engine::DataDirectoryLock::acquire(dataDir);
//   if (!taken.lock) { std::cerr << taken.error << "\n"; return 2; }

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataDirectoryLockAttempt;

class DataDirectoryLock {
  public:
    static constexpr const char* fileName = "boomtown.lock";

    // Takes the lock of `directory`, which must exist. Never waits for another process.
    static DataDirectoryLockAttempt acquire(const std::filesystem::path& directory);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

  private:
    explicit DataDirectoryLock(int fd) : fd_(fd) {}

    int fd_ = -1;  // the locked file, open for the lifetime of the lock; -1 when none
};

struct DataDirectoryLockAttempt {
    std::optional<DataDirectoryLock> lock;  // empty when the directory is not ours
    std::string error;                      // why, naming the directory (and the owner)
    // Set when the file system cannot lock files: the run goes on unprotected.
    std::string warning;
};

}  // namespace engine
