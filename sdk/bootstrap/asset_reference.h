#pragma once
// A reference from one settings asset to another asset: the referenced asset's
// resource path, or nothing. The asset is loaded by whoever uses it, with the loader
// of its own type (the overlay loads its styles and texts, the module factory the
// templates).

#include <string>

namespace vendrik::QuorviGames::CoreModules {

class AssetReference {
  public:
    AssetReference() = default;
    explicit AssetReference(std::string path) : path_(std::move(path)) {}

    // The resource path; empty when nothing is referenced.
    const std::string& Path() const { return path_; }
    bool IsSet() const { return !path_.empty(); }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

  private:
    std::string path_;
};

}  // namespace vendrik::QuorviGames::CoreModules
