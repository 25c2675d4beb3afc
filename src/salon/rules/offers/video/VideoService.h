#pragma once

#include <memory>
#include <string>

#include "modules/time/Primary/ITimeService.h"
#include "platform/objects/Ref.h"
#include "platform/prefs/IPreferences.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "services/video/VideoAdSystem.h"

namespace salon::rules {

struct VideoServicePorts {
    platform::Ref<services::video::VideoAdSystem> videoAdSystem;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService;
    std::shared_ptr<Secondary::IVideoNoAdsService> noAds;       // missing: no-ads not owned
    std::shared_ptr<Secondary::IVideoEventsProxy> eventsProxy;  // may be missing
    std::shared_ptr<platform::IPreferences> preferences;
};

class VideoService : public IVideoService, public std::enable_shared_from_this<VideoService> {
  public:
    static constexpr int MIN_TIME_FOR_SUCCESS = 15;  // seconds after which a closed video still counts
    static constexpr const char* TOTAL_VIDEOS_WATCHED = "TOTAL_VIDEOS_WATCHED";

    explicit VideoService(VideoServicePorts ports) : ports_(std::move(ports)) {}

    [[nodiscard]] int TotalVideosWatched() const override;
    [[nodiscard]] bool HasVideo() const override;
    [[nodiscard]] bool HasNoAds() const override;
    // From the tenth counted video on, unless no-ads is owned.
    [[nodiscard]] bool HasNoAdsVisible() const override;
    void Initialize() override {}
    void Dispose() override { listener_.reset(); }
    // No-ads owners hear finished at once; otherwise the listener replaces any earlier one.
    void WatchVideo(const std::string& context,
                    std::shared_ptr<Secondary::IVideoEventsListener> listener) override;

  private:
    [[nodiscard]] int Now() const;
    void OnVideoShown(bool success);

    VideoServicePorts ports_;
    std::shared_ptr<Secondary::IVideoEventsListener> listener_;
    int videoStartTime_ = 0;
};

}  // namespace salon::rules
