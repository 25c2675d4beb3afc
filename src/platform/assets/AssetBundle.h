#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetCast.h"
#include "platform/objects/Object.h"

namespace platform {

// A downloaded set of named assets.
class AssetBundle {
  public:
    explicit AssetBundle(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    void Add(std::string assetName, std::shared_ptr<Object> asset);
    [[nodiscard]] bool Contains(std::string_view assetName) const;
    // None when the bundle lacks it or has been unloaded.
    [[nodiscard]] std::shared_ptr<Object> LoadAsset(std::string_view assetName) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> LoadAsset(std::string_view assetName) const {
        return AssetCast<T>(LoadAsset(assetName));
    }
    [[nodiscard]] std::vector<std::string> GetAllAssetNames() const;

    // Drops the bundle's contents. With unloadAllLoadedObjects the assets already handed out are unloaded
    // too (their Refs read none); without, callers keep what they took.
    void Unload(bool unloadAllLoadedObjects);
    [[nodiscard]] bool isUnloaded() const { return unloaded_; }

  private:
    std::string name_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> assets_;
    bool unloaded_ = false;
};

}  // namespace platform
