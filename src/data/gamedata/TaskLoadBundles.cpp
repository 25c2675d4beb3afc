/*
 * Downloads the asset bundles of one platform, one after another, and notes the results in the
 * preferences. Inject must run first, since the download routine needs the game data, the bundle
 * store and the preferences it resolves. For each outdated bundle the routine starts a second one
 * that keeps the label current while the first waits for the request. The preferences carry the
 * state between runs: a bundle's name leads to its hash, and an asset's file name leads to its
 * bundle.
 */
#include "data/gamedata/TaskLoadBundles.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/gamedata/IGameStaticModel.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/bundles/IBundleStore.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "platform/ui/Text.h"

namespace data::gamedata {
namespace {

using records::templates::BundleModel;

std::string Lower(std::string text) {
    // Going through unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The length check comes first because the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "folder/tex/Hero.png" gives "Hero".
std::string AssetFileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The folder is cut off before the dot is sought, so a dot in a folder name does no harm. Only
    // the last extension goes: "v1.2/Hero.final.png" gives "Hero.final".
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    if (dot != std::string::npos) file.erase(dot);
    return file;
}

}  // namespace

void TaskLoadBundles::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    // Any of these three may end up null; DownloadBundles checks them before use.
    gameModel_ = container.TryResolve<IGameStaticModel>();
    bundleStore_ = container.TryResolve<platform::bundles::IBundleStore>();
    preferences_ = container.TryResolve<platform::IPreferences>();
}

void TaskLoadBundles::SetLabel(const std::string& text) const {
    // Without a label the text is dropped, so downloads also run when there is nothing to show
    // them on.
    if (const auto label = downloadingText.Get()) label->text = text;
}

platform::Routine TaskLoadBundles::DownloadBundles() {
    if (!gameModel_ || !bundleStore_ || !preferences_) {
        platform::Log::Error(
            "#AssetManager# TaskLoadBundles lacks the game data, the bundle store or the "
            "preferences; no bundle is downloaded");
        // The task completes on this path too, so whatever waits for it is not held up.
        Complete();
        co_return;
    }
    while (!bundleStore_->IsCacheReady()) co_await platform::NextFrame{};

    const std::string suffix = Lower(platform);
    std::vector<std::shared_ptr<BundleModel>> bundles;
    for (const auto& id : gameModel_->Bundles()) {
        // Both sides are lower-cased, so the id "ui_Android" matches the platform "android".
        if (!EndsWith(Lower(id), suffix)) continue;
        if (auto bundle = gameModel_->GetBundleModel(id)) bundles.push_back(std::move(bundle));
    }
    // Lower numbers load first, and the stable sort keeps table order among equals: priorities 2,
    // 1, 2 load as second, first, third.
    std::stable_sort(bundles.begin(), bundles.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });

    for (const auto& bundle : bundles) {
        const std::string name = bundle->name.value_or("");
        const std::string hash = bundle->hash.value_or("");
        // A bundle is skipped only if its name is stored with this same hash. Its asset entries
        // were written in the run that stored the hash.
        if (preferences_->HasKey(name) && preferences_->GetString(name) == hash) continue;

        platform::AssetBundleAddress address;
        // A URL with "local" anywhere in it, in any letter case, is replaced by a file URL built
        // from the resources root, the local bundle folder and the bundle's name.
        address.url = Lower(bundle->URL()).find("local") != std::string::npos
                          ? "file:///" + platform::Resources::Root().string() + kLocalBundleFolder + name
                          : bundle->URL();
        address.hash = hash;
        address.crc = bundle->CRC().value_or(0);
        // The progress routine runs beside this one and shares ownership of the request; it ends
        // by itself once the request is done.
        const auto request = bundleStore_->Request(address);
        (void)StartRoutine(UpdateProgress(name, request, bundle->size));
        co_await request;

        const auto& assetBundle = request->assetBundle();
        // A failed bundle is reported on the label and the loop goes on to the next. No hash is
        // stored for it here, so a later run does not take it for current.
        if (!request->error().empty() || !assetBundle) {
            SetLabel("Error " + request->error());
            continue;
        }
        preferences_->SetString(name, hash);
        // The key is the bare file name, so "a/Hero.png" and "b/Hero.prefab" share the key "Hero"
        // and the later write decides the bundle.
        for (const auto& path : assetBundle->GetAllAssetNames())
            preferences_->SetString(AssetFileName(path), name);
        assetBundle->Unload(false);
        request->Dispose();
    }
    Complete();
}

// Name and request are taken by value because the coroutine outlives the loop pass that starts it;
// references could dangle after a suspension.
platform::Routine TaskLoadBundles::UpdateProgress(std::string bundleName,
                                                  std::shared_ptr<platform::bundles::BundleDownload> request,
                                                  int bundleSize) {
    while (request && !request->isDone()) {
        // Scales the progress by the bundle's size from the game data: a progress of 0.25 and a
        // size of 2000 show 500.
        const auto bytes = static_cast<long long>(request->progress() * static_cast<float>(bundleSize));
        SetLabel("Downloading: " + bundleName + " : " + std::to_string(bytes));
        co_await platform::NextFrame{};
    }
}

}  // namespace data::gamedata
