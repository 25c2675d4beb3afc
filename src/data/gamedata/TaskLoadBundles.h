#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class IPreferences;
}
namespace platform::bundles {
class BundleDownload;
class IBundleStore;
}  // namespace platform::bundles
namespace data::gamedata {

class IGameStaticModel;

// Start-up task that completes at once. DownloadBundles, which no graph runs, fetches every asset bundle of
// the static game data built for `platform`, in priority order, skipping those whose stored hash is
// current, and records which bundle holds each asset for the asset manager.
class TaskLoadBundles : public platform::Cloneable<TaskLoadBundles, core::kernel::Task> {
  public:
    static constexpr const char* kLocalBundleFolder = "/Bundles/Build/Android/";

    std::string platform = "android";
    // The splash screen's downloading label.
    platform::Ref<platform::ui::Text> downloadingText;

    void Inject(platform::DiContainer& container) override;

    platform::Routine DownloadBundles();
    // Every frame until the request is done, the label shows how far the download has come.
    platform::Routine UpdateProgress(std::string bundleName,
                                     std::shared_ptr<platform::bundles::BundleDownload> request,
                                     int bundleSize);

    static constexpr std::string_view kTypeName = "TaskLoadBundles";
    template <class V>
    void Describe(V& v) {
        core::kernel::Task::Describe(v);
        v("platform", platform);
        v("downloadingText", downloadingText);
    }

  private:
    void SetLabel(const std::string& text) const;

    std::shared_ptr<IGameStaticModel> gameModel_;
    std::shared_ptr<platform::bundles::IBundleStore> bundleStore_;
    std::shared_ptr<platform::IPreferences> preferences_;
};

}  // namespace data::gamedata
