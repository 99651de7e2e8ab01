#pragma once
// Resource paths: a relative path without extension inside a resources folder
// ("QuorviSDK/BootstrapSettings"). A path that is absolute, climbs out of the folder
// (".."), has "." or empty parts, a backslash or a NUL byte is refused before any file
// is looked for, so a path read from a settings asset cannot reach other files.
//
//   foundation::isSafeResourcePath("QuorviSDK/Profiles/Android")  ->  true
//   foundation::isSafeResourcePath("../secrets")                   ->  false

#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

// A missing or malformed resource; the message names the resource path (and the
// file, when there is one).
class ResourceError : public std::runtime_error {
  public:
    ResourceError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

bool isSafeResourcePath(std::string_view resourcePath);

}  // namespace foundation
