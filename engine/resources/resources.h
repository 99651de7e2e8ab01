#pragma once
// Resources: settings assets and data files found by resource path.
//
// A resource path is a relative path without extension inside a resources folder:
// "QuorviSDK/BootstrapSettings" is the file QuorviSDK/BootstrapSettings.json of the
// first resources folder that has it. Paths that are absolute or climb out of the
// folder ("..") are refused. An entry of that name that is not a regular file (a
// folder, a FIFO) is an error naming it, never a reason to look in the next folder.
//
// The default folders of an executable (defaultRoots) are a "resources" folder next
// to it and the installed data in ../share/boomtown (its "resources" folder, or the
// folder itself), the first that exists. The build tree mirrors the installed layout
// (build*/share/boomtown/resources links to the source tree's folder), so no source or
// build path is compiled in and a copied or installed game never reads the source tree.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/resource_path.h"

namespace engine {

// A missing or malformed resource (foundation's, shared with QuorviSDK's host).
using foundation::ResourceError;

class Resources {
  public:
    Resources() = default;
    explicit Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    // The default folders for an executable at `executable` (argv[0] resolved).
    static std::vector<std::filesystem::path> defaultRoots(const std::filesystem::path& executable);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    void addRoot(std::filesystem::path root) { roots_.insert(roots_.begin(), std::move(root)); }

    // The entry of a resource path with the given extension in the first folder that
    // has one (which may be something other than a regular file: reading it fails).
    std::optional<std::filesystem::path> locate(std::string_view resourcePath,
                                                std::string_view extension = ".json") const;
    bool exists(std::string_view resourcePath, std::string_view extension = ".json") const {
        return locate(resourcePath, extension).has_value();
    }
    // Loads a JSON asset; throws ResourceError when missing or malformed.
    nlohmann::json loadJson(std::string_view resourcePath) const;
    // Reads any file of the resources as text; throws ResourceError when missing or
    // not a regular file.
    std::string loadText(std::string_view resourcePath, std::string_view extension) const;
    // The resource paths of every JSON asset under `folder` (recursively), sorted,
    // each path taken from the first folder that has it.
    std::vector<std::string> list(std::string_view folder) const;

    // True for a relative path with no "..", no empty or absolute parts.
    static bool isSafeResourcePath(std::string_view resourcePath);

  private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace engine
