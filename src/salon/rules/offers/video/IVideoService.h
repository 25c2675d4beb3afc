#pragma once

#include <memory>
#include <string>

#include "salon/rules/offers/video/Secondary/IVideoPorts.h"

namespace salon::rules {

// The salon's entry to rewarded videos: no-ads owners skip them, a long enough view counts as watched,
// and the lifetime count opens the no-ads offer.
class IVideoService {
  public:
    virtual ~IVideoService() = default;
    [[nodiscard]] virtual int TotalVideosWatched() const = 0;
    [[nodiscard]] virtual bool HasVideo() const = 0;
    [[nodiscard]] virtual bool HasNoAds() const = 0;
    [[nodiscard]] virtual bool HasNoAdsVisible() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void WatchVideo(const std::string& context,
                            std::shared_ptr<Secondary::IVideoEventsListener> listener) = 0;
};

}  // namespace salon::rules
