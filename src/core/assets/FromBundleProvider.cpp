/*
 * Maps an asset name to a bundle id through the preferences, opens that bundle or reuses an open
 * one, and takes the asset out of it. Loads and releases share openedBundles_, whose counts rise
 * with each asset handed out of a kept bundle and fall with each release. Names requested with
 * ON_EXIT_SCENE collect in a list, which the scene-exit event plays back through UnloadResource.
 */
#include "core/assets/FromBundleProvider.h"

#include "core/assets/IBundleCatalog.h"
#include "core/messaging/ExitSceneEvent.h"
#include "core/messaging/IMessageBus.h"
#include "core/text/StringExtensions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/IAssetBundleLoader.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"

namespace core::assets {
namespace {

constexpr std::string_view kCloneSuffix = "(clone)";

}  // namespace

FromBundleProvider::FromBundleProvider(std::shared_ptr<messaging::IMessageBus> bus,
                                       std::shared_ptr<IBundleCatalog> gameModel,
                                       std::shared_ptr<platform::IPreferences> preferences,
                                       std::shared_ptr<platform::IAssetBundleLoader> loader,
                                       std::chrono::milliseconds downloadTimeout)
    : bus_(std::move(bus)),
      gameModel_(std::move(gameModel)),
      preferences_(std::move(preferences)),
      loader_(std::move(loader)),
      downloadTimeout_(downloadTimeout) {
    // Without a bus, scene exits go unnoticed here and the listed names are not released by them.
    if (bus_)
        exitSceneSubscription_ =
            bus_->Subscribe<messaging::ExitSceneEvent>(this, &FromBundleProvider::OnExitScene);
}

FromBundleProvider::~FromBundleProvider() { Dispose(); }

std::shared_ptr<platform::Object> FromBundleProvider::ProvideResource(const std::string& name,
                                                                      platform::AssetTypeTest isWanted,
                                                                      bool closeBundle, CleanType cleanType) {
    const auto lowerName = core::StringExtensions::ToLower(name);
    auto asset = ResolveFromBundle(lowerName, isWanted, closeBundle);
    // The name goes on as the caller spelled it, since a later link may look it up by exact case.
    // The scene-exit list is left alone, as this link handed nothing out.
    if (!asset && nextProvider) return HandOn(name, isWanted, closeBundle, cleanType);
    // A name is listed once per request, so two requests for one asset lead to the two releases
    // its count needs.
    if (cleanType == CleanType::ON_EXIT_SCENE) toCleanOnExitScene_.push_back(lowerName);
    return asset;
}

std::shared_ptr<platform::Object> FromBundleProvider::ResolveFromBundle(const std::string& lowerName,
                                                                        platform::AssetTypeTest isWanted,
                                                                        bool closeBundle) {
    const auto bundleId = preferences_ ? preferences_->GetString(lowerName, "") : std::string();
    if (bundleId.empty()) return nullptr;
    // An open bundle is reused without asking the catalog or the loader again. closeBundle is not
    // applied here: assets handed out earlier may still depend on the bundle.
    if (const auto it = openedBundles_.find(bundleId); it != openedBundles_.end()) {
        auto asset = it->second.bundle->LoadAsset(lowerName);
        if (!asset || !isWanted(asset)) return nullptr;
        ++it->second.assetsCount;  // only what is handed out is counted: each needs its release
        return asset;
    }
    const auto address = gameModel_ ? gameModel_->FindBundle(bundleId) : std::nullopt;
    if (!address) {
        platform::Log::Warning("#AssetManager# No bundle " + bundleId + " in the game data for " + lowerName);
        return nullptr;
    }
    const auto bundle = loader_ ? loader_->Load(*address, downloadTimeout_) : nullptr;
    if (!bundle) {
        platform::Log::Warning("#AssetManager# Bundle " + bundleId + " could not be downloaded in time for " +
                               lowerName);
        return nullptr;
    }
    auto asset = bundle->LoadAsset(lowerName);
    if (!asset || !isWanted(asset)) {
        bundle->Unload(true);
        return nullptr;
    }
    if (closeBundle) {
        // The false keeps the asset just taken usable. The bundle never enters openedBundles_, so
        // no count waits for a release.
        bundle->Unload(false);
        return asset;
    }
    openedBundles_.insert_or_assign(bundleId, BundleData{bundle, 1});
    return asset;
}

bool FromBundleProvider::UnloadResource(const std::string& name) {
    auto lowerName = core::StringExtensions::ToLower(name);
    // An instance name is cut back to its asset name, or the preference lookup would miss:
    // "Hero(Clone)" is lowered to "hero(clone)" and ends as "hero".
    if (const auto clone = lowerName.find(kCloneSuffix); clone != std::string::npos) lowerName.erase(clone);
    const auto bundleId = preferences_ ? preferences_->GetString(lowerName, "") : std::string();
    const auto it = bundleId.empty() ? openedBundles_.end() : openedBundles_.find(bundleId);
    if (it == openedBundles_.end()) return HandOnUnload(lowerName);
    // Two assets taken from one bundle give a count of 2: the first release leaves 1 and the
    // bundle open, the second reaches 0 and unloads it.
    if (--it->second.assetsCount <= 0) {
        it->second.bundle->Unload(true);
        openedBundles_.erase(it);
    }
    return true;
}

void FromBundleProvider::OnExitScene(const messaging::ExitSceneEvent&) {
    // Moving the list out first keeps the loop on a local vector; a name added while it runs waits
    // for the next scene exit.
    const auto names = std::exchange(toCleanOnExitScene_, {});
    for (const auto& name : names) UnloadResource(name);
}

void FromBundleProvider::Dispose() {
    // Closes the bundles whatever their counts. A repeated call, such as the destructor's, finds
    // the map empty.
    for (auto& [id, data] : openedBundles_) data.bundle->Unload(true);
    openedBundles_.clear();
    exitSceneSubscription_.Unsubscribe();
}

}  // namespace core::assets
