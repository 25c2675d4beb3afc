/*
 * Declares a provider that keeps loaded resources in a map for its own lifetime, or until Dispose.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/assets/AssetProvider.h"

namespace platform {
class SceneManager;
}

namespace core::assets {

// The built-in resources by path (the last link). Each resource is read once and kept.
class FromResourcesFolderProvider : public AssetProvider {
  public:
    explicit FromResourcesFolderProvider(platform::SceneManager& scenes) : scenes_(scenes) {}

    std::shared_ptr<platform::Object> ProvideResource(const std::string& name,
                                                      platform::AssetTypeTest isWanted, bool closeBundle,
                                                      CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override { return HandOnUnload(name); }
    // Drops only the provider's own references; a later request loads the resource again.
    void Dispose() override { loaded_.clear(); }

  private:
    // Held by reference, so the scene manager must outlive this provider.
    platform::SceneManager& scenes_;
    // Keyed by the exact name requested, with case kept.
    std::map<std::string, std::shared_ptr<platform::Object>, std::less<>> loaded_;
};

}  // namespace core::assets
