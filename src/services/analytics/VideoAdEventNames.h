#pragma once

#include <string>

#include "core/analytics_events/VideoAdEvent.h"

namespace services::analytics {

[[nodiscard]] std::string VideoActionName(core::analytics_events::VideoAdEvent::VIDEO_AD_EVENT_ACTION action);
// Available, NoVideos and MaxVideos describe the statistics, not a zone.
[[nodiscard]] bool IsStatisticsAction(core::analytics_events::VideoAdEvent::VIDEO_AD_EVENT_ACTION action);

}  // namespace services::analytics
