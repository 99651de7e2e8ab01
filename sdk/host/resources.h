#pragma once
// Host: the game's resources, found by resource path: a relative path without
// extension, "QuorviSDK/BootstrapSettings" being the file QuorviSDK/BootstrapSettings.json.
// The SDK reads its settings assets, profiles, styles and text table this way.
//
//   nlohmann::json settings = host.Resources().LoadJson("QuorviSDK/RuntimeSettings");
//
// LoadJson and LoadText throw ResourceError (naming the path) for a missing or
// malformed resource. List gives the resource paths of every JSON asset under a
// folder, recursively, sorted. A path that foundation::isSafeResourcePath refuses
// (absolute, or climbing out with "..") is never found.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/resource_path.h"

namespace vendrik::QuorviGames::Host {

// Names the resource path: path().
using foundation::ResourceError;

class IResources {
  public:
    virtual ~IResources() = default;
    virtual nlohmann::json LoadJson(std::string_view resourcePath) const = 0;
    virtual std::string LoadText(std::string_view resourcePath,
                                 std::string_view extension) const = 0;
    virtual bool Exists(std::string_view resourcePath, std::string_view extension) const = 0;
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace vendrik::QuorviGames::Host
