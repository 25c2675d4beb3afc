#pragma once

// The ports of the video service; the game implements them.
namespace salon::rules::Secondary {

// The caller's listener of one video.
class IVideoEventsListener {
  public:
    virtual ~IVideoEventsListener() = default;
    virtual void OnVideoFinished() = 0;
    virtual void OnVideoCanceled() = 0;
    virtual void OnVideoError() = 0;
};

class IVideoNoAdsService {
  public:
    virtual ~IVideoNoAdsService() = default;
    // The no-ads purchase is owned.
    [[nodiscard]] virtual bool HasUnlockedNoAds() const = 0;
};

class IVideoEventsProxy {
  public:
    virtual ~IVideoEventsProxy() = default;
    // The rewarded-video system's count of videos watched today.
    virtual void OnVideoWatched(int totalVideosWatched) = 0;
};

}  // namespace salon::rules::Secondary
