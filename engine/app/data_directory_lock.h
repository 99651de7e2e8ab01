#pragma once
// One process per data directory. Two processes on one directory would both write
// its preference file, and the last writer would silently win over the other's
// preferences; so a process takes this lock before it uses the directory and keeps
// it for the whole run.
//
// The lock is an advisory flock on the directory itself and on the file
// "boomtown.lock" in it, which holds the process id of the owner so that a process
// that is refused can name it. The kernel releases the locks when their owner ends,
// however it ends, so a crashed run never leaves a stale lock behind; the file itself
// stays and is reused. Deleting the file while a run holds it lets no second run in
// (the directory's lock stays).
//
// The file is refused, not written, when it is a symbolic link, has other names (a
// hard link to some other file, which writing the process id would overwrite) or is
// not a regular file. A file replaced between opening and locking is not taken: the
// held lock is always the file at the path (heldAt tells whether it still is).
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

    // Whether the locked file is still the file "boomtown.lock" of `directory`.
    bool heldAt(const std::filesystem::path& directory) const;

  private:
    DataDirectoryLock(int fd, int dirFd) : fd_(fd), dirFd_(dirFd) {}
    void release();

    int fd_ = -1;     // the locked file, open for the lifetime of the lock; -1 when none
    int dirFd_ = -1;  // the locked directory; -1 where it cannot be opened
};

struct DataDirectoryLockAttempt {
    std::optional<DataDirectoryLock> lock;  // empty when the directory is not ours
    std::string error;                      // why, naming the directory (and the owner)
    // Set when the file system cannot lock files: the run goes on unprotected.
    std::string warning;
};

}  // namespace engine
