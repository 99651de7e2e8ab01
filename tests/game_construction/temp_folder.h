/*
 * Builds a path from the system's temporary folder, the given name, the process id and a counter
 * shared by the whole process, so that neither two objects nor two test processes running side by
 * side get the same folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace construction_test {

class TempFolder {
  public:
    explicit TempFolder(const std::string& name) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process that was killed runs no destructor, so an earlier one with the same id may
        // have left a folder here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Two owners of one path would each remove it, the first while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace construction_test
