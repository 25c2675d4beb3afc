#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/Promise.h"
#include "core/assets/RepositoryConfig.h"
#include "platform/assets/AssetBundle.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

namespace platform::bundles {
class BundleDownload;
class IBundleStore;
}  // namespace platform::bundles

namespace core::assets {

// One asset bundle downloaded from a configured address as a routine micro task, then handing out its assets
// by name, by type or by component. Not initialised until a download succeeds; a failed download leaves it
// so (a later run of the task may succeed), and once initialised it stays so, also after FreeResources.
class BundleRepository : public std::enable_shared_from_this<BundleRepository> {
  public:
    BundleRepository(RepositoryConfig config, std::shared_ptr<platform::bundles::IBundleStore> store);

    // The name, or the empty text when it is unset.
    [[nodiscard]] std::string Name() const { return config_.bundleName.value_or(std::string()); }
    [[nodiscard]] std::uint32_t Version() const { return config_.version; }
    [[nodiscard]] bool Initialized() const { return !error_; }
    // The running download's progress 0 to 1, or 0.
    [[nodiscard]] float Progress() const;

    // A routine task on config.monoB running DownloadBundle, with config.taskOnError as its failure action
    // (the default one when none is set). The caller runs it.
    [[nodiscard]] std::shared_ptr<core::Promise> InitializeRepositoryTask();
    // Waits for the store's cache, downloads the bundle; a failure goes to taskOnError with the text
    // "WWW download had an error:" + the store's error + " (url:" + url + ")".
    platform::Routine DownloadBundle(core::MicroTask::ErrorAction taskOnError);

    // The asset when the bundle has it and it is a scene object.
    [[nodiscard]] std::shared_ptr<platform::GameObject> GetResourceByName(const std::string& name) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetResourceByType(const std::string& name) const {
        if (!assetBundle_ || !assetBundle_->Contains(name)) return nullptr;
        return assetBundle_->LoadAsset<T>(name);
    }
    // Every asset that is a T, in the bundle's order; none when there is no bundle.
    template <class T>
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<T>>> GetResourcesByType() const {
        if (!assetBundle_) return std::nullopt;
        std::vector<std::shared_ptr<T>> found;
        for (const auto& name : assetBundle_->GetAllAssetNames()) {
            if (auto asset = assetBundle_->LoadAsset<T>(name)) found.push_back(std::move(asset));
        }
        return found;
    }
    // Every asset name of the bundle (none without one).
    [[nodiscard]] std::vector<std::string> GetAssetNames() const;
    // Unloads a loaded bundle, keeping the assets already taken from it.
    void FreeResources();

    [[nodiscard]] const std::shared_ptr<platform::AssetBundle>& assetBundle() const { return assetBundle_; }

  private:
    RepositoryConfig config_;
    std::shared_ptr<platform::bundles::IBundleStore> store_;
    std::shared_ptr<platform::bundles::BundleDownload> www_;
    std::shared_ptr<platform::AssetBundle> assetBundle_;
    bool error_ = true;
};

}  // namespace core::assets
