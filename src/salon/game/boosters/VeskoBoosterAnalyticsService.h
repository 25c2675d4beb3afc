/*
 * Gives each booster event a fixed name and passes it to one private sender, so the shape of the
 * event is decided in a single place.
 */
#pragma once

#include <memory>
#include <string>

namespace core::analytics_events {
class IAnalyticsProvider;
}

namespace salon::game::boosters {

// The boosters' design events, categorised ["Boosters", type] and without value.
class VeskoBoosterAnalyticsService {
  public:
    static constexpr const char* CATEGORY = "Boosters";

    explicit VeskoBoosterAnalyticsService(
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics)
        : analytics_(std::move(analytics)) {}

    void SendShowedWidgetAnalytics(const std::string& type) const { Send("Show", type); }
    // For the type MORE_CLIENTS this sends the name VideoWatched with the categories Boosters and
    // MORE_CLIENTS.
    void SendVideoWatchedAnalytics(const std::string& type) const { Send("VideoWatched", type); }
    void SendDismissedPopupAnalytics(const std::string& type) const { Send("Dismissed", type); }

  private:
    void Send(const std::string& name, const std::string& type) const;

    // May be null; Send then does nothing.
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
};

}  // namespace salon::game::boosters
