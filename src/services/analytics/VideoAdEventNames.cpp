/*
 * Turns video ad actions into text and tells the statistics actions from the rest; both functions
 * are stateless.
 */
#include "services/analytics/VideoAdEventNames.h"

namespace services::analytics {

using Action = core::analytics_events::VideoAdEvent::VIDEO_AD_EVENT_ACTION;

std::string VideoActionName(Action action) {
    // There is no default case, so a compiler can warn when a new enumerator has no name here.
    switch (action) {
        case Action::Printed:
            return "Printed";
        case Action::Cancelled:
            return "Cancelled";
        case Action::Saw:
            return "Saw";
        case Action::Available:
            return "Available";
        case Action::NoVideos:
            return "NoVideos";
        case Action::MaxVideos:
            return "MaxVideos";
    }
    // Reached only by a value outside the named cases: 42 cast to the enum gives "42".
    return std::to_string(static_cast<int>(action));
}

bool IsStatisticsAction(Action action) {
    return action == Action::Available || action == Action::NoVideos || action == Action::MaxVideos;
}

}  // namespace services::analytics
