#pragma once

#include "salon/rules/offers/video/Secondary/IVideoPorts.h"

namespace salon::game::boosters {

// The salon does nothing more when a video has been watched.
class VideoEventsProxy final : public rules::Secondary::IVideoEventsProxy {
  public:
    void OnVideoWatched(int) override {}
};

}  // namespace salon::game::boosters
