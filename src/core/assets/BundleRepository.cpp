/*
 * Downloads one bundle in a routine and then serves assets from it. DownloadBundle publishes the
 * running download in www_ for Progress, stores the bundle on success, and records the outcome in
 * error_, which Initialized reads. The asset getters test only the bundle pointer, so before a
 * successful download they return null or an empty list.
 */
#include "core/assets/BundleRepository.h"

#include <stdexcept>
#include <utility>

#include "core/assets/MicroTaskFactory.h"
#include "platform/bundles/BundleDownload.h"
#include "platform/bundles/IBundleStore.h"

namespace core::assets {

BundleRepository::BundleRepository(RepositoryConfig config,
                                   std::shared_ptr<platform::bundles::IBundleStore> store)
    : config_(std::move(config)), store_(std::move(store)) {}

float BundleRepository::Progress() const { return www_ ? www_->progress() : 0.0f; }

std::shared_ptr<core::Promise> BundleRepository::InitializeRepositoryTask() {
    // The routine holds the repository while it downloads, so dropping the repository meanwhile is safe.
    const std::weak_ptr<BundleRepository> weak = weak_from_this();
    // The task captures the repository weakly, so an unstarted task does not keep it alive; if the
    // repository is gone by then, an empty routine is returned and no failure is reported.
    return core::MicroTaskFactory::CreateRoutineMicroTask(
        config_.monoB,
        [weak](core::MicroTask::ErrorAction taskOnError) -> platform::Routine {
            const auto self = weak.lock();
            if (!self) return {};
            return self->DownloadBundle(std::move(taskOnError));
        },
        config_.taskOnError);
}

platform::Routine BundleRepository::DownloadBundle(core::MicroTask::ErrorAction taskOnError) {
    const auto keepAlive = shared_from_this();
    // Preset so that a missing store takes the same failure path as a failed download; an empty
    // text means success.
    std::string failure = "no bundle store";
    if (store_) {
        while (!store_->IsCacheReady()) co_await platform::NextFrame{};
        const auto download =
            store_->Request(platform::AssetBundleAddress{config_.url, config_.hash, config_.crc});
        www_ = download;
        co_await download;
        // The error and the bundle are both taken before Dispose releases the download.
        failure = download->error();
        if (failure.empty()) assetBundle_ = download->assetBundle();
        download->Dispose();
        // Another run may have put its own download in www_ during the wait; that one must stay
        // visible to Progress.
        if (www_ == download) www_.reset();
    }
    // Set before the failure action runs, so that action already sees the new state.
    error_ = !failure.empty();
    if (error_ && taskOnError) {
        taskOnError(std::make_exception_ptr(
            std::runtime_error("WWW download had an error:" + failure + " (url:" + config_.url + ")")));
    }
}

std::shared_ptr<platform::GameObject> BundleRepository::GetResourceByName(const std::string& name) const {
    if (!assetBundle_ || !assetBundle_->Contains(name)) return nullptr;
    // An asset of another type fails the cast and gives null, just like an unknown name.
    return std::dynamic_pointer_cast<platform::GameObject>(assetBundle_->LoadAsset(name));
}

std::vector<std::string> BundleRepository::GetAssetNames() const {
    return assetBundle_ ? assetBundle_->GetAllAssetNames() : std::vector<std::string>{};
}

void BundleRepository::FreeResources() {
    // The bundle pointer is kept after unloading, so the isUnloaded test is what prevents a second
    // Unload.
    if (assetBundle_ && !assetBundle_->isUnloaded()) assetBundle_->Unload(false);
}

}  // namespace core::assets
