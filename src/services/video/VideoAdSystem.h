#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/video/EProvider.h"
#include "services/video/VideoAdProvider.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::account {
class UserModel;
}
namespace data::gamedata {
class IGameStaticModel;
}
namespace data::server {
class ServerTimeController;
}
namespace platform {
class IPreferences;
}

namespace services::video {

// The one facade for rewarded videos: a daily cap of watched videos by server day, the networks asked in
// the server's order of preference, one video at a time, and a preload after each one.
class VideoAdSystem : public platform::Cloneable<VideoAdSystem> {
  public:
    using OnVideo = std::function<void(bool)>;
    using Action = std::function<void()>;

    static constexpr const char* WATCHED_VIDEOS = "VideoAdSystem_watchedVideos";
    static constexpr const char* LAST_RESET_DATE = "VideoAdSystem_lastWatchedVideosResetDate";

    // Scene data; empty entries are skipped.
    std::vector<platform::Ref<VideoAdProvider>> adProviders;

    struct Collaborators {
        std::shared_ptr<const data::account::UserModel> user;
        std::shared_ptr<const data::gamedata::IGameStaticModel> gameData;
        std::shared_ptr<const data::server::ServerTimeController> serverTime;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        std::shared_ptr<platform::IPreferences> preferences;
    };
    void Inject(platform::DiContainer& container) override;
    void SetCollaborators(Collaborators collaborators) { c_ = std::move(collaborators); }

    // The daily reset, the provider order and the providers wired and initialised.
    void Initialize();
    void Dispose();
    void PreloadVideo(OnVideo onVideoReceived);
    void ShowVideo(const std::string& context, OnVideo onVideoShown);
    [[nodiscard]] bool IsVideoAvailable() const;
    bool ShowOfferwall(Action onOfferwallOpened, Action onOfferwallClosed);
    [[nodiscard]] bool IsOfferwallAvailable() const;

    [[nodiscard]] int watchedVideos() const;
    void SetWatchedVideos(int count);
    [[nodiscard]] bool showingVideo() const { return showingVideo_; }
    [[nodiscard]] const std::vector<EProvider>& adProvidersOrder() const { return adProvidersOrder_; }

    static constexpr std::string_view kTypeName = "VideoAdSystem";
    template <class V>
    void Describe(V& v) {
        v("adProviders", adProviders);
    }

  private:
    [[nodiscard]] bool VideoAdsEnabled() const;
    [[nodiscard]] bool DailyCapReached() const;
    [[nodiscard]] std::vector<VideoAdProvider*> Providers() const;
    // The providers in the configured order, or in array order without one.
    template <class F>
    bool Walk(F ask, bool arrayOrderWithoutOrder) const;

    void OnReceived();
    void OnNotReceived();
    void OnFinished(const std::string& providerName, bool rewarded);
    void OnCanceled();
    void OnFailed();
    void OnOfferwallOpened();
    void OnOfferwallClosed();
    void SendVideoEvent(int action, std::optional<std::string> zone, std::optional<std::string> provider);

    Collaborators c_;
    OnVideo onVideoReceivedAction_;
    OnVideo onVideoShownAction_;
    Action onOferwallOpenedAction_;
    Action onOferwallClosedAction_;
    int adProviderReplies_ = 0;
    bool adProviderTracked_ = false;
    std::string context_;
    bool showingVideo_ = false;
    std::vector<EProvider> adProvidersOrder_;
};

}  // namespace services::video
