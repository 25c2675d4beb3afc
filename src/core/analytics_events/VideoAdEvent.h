/*
 * Holds one step of a rewarded video; the event name is the same for each step, and the action
 * tells the steps apart.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// A rewarded-video step; action, zone and provider may be rewritten after construction.
class VideoAdEvent : public Event<VideoAdEvent> {
  public:
    // The values are written out, so reordering the entries does not change their numbers.
    enum class VIDEO_AD_EVENT_ACTION : int {
        Printed = 0,
        Cancelled = 1,
        Saw = 2,
        Available = 3,
        NoVideos = 4,
        MaxVideos = 5
    };

    VideoAdEvent(VIDEO_AD_EVENT_ACTION newAction, std::optional<std::string> newZone,
                 std::optional<std::string> newAdProvider)
        : action(newAction), zone(std::move(newZone)), adProvider(std::move(newAdProvider)) {}

    const std::optional<std::string> Name = "VIDEO";
    // Rewriting this or the two members below leaves copies already made by Clone unchanged.
    VIDEO_AD_EVENT_ACTION action;
    std::optional<std::string> zone;
    std::optional<std::string> adProvider;
};

}  // namespace core::analytics_events
