#pragma once

#include <memory>
#include <string>

namespace core::analytics_events {
class IAnalyticsProvider;
}

namespace salon::game::tutorials {

// The tutorial design events: "Start", the two-digit step and "Finish", under "Tutorial" and the id.
class VeskoTutorialAnalyticsService {
  public:
    explicit VeskoTutorialAnalyticsService(
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> provider)
        : _analyticsProvider(std::move(provider)) {}

    void SendTutorialStartedAnalytic(const std::string& id);
    void SendTutorialStepCompletedAnalytic(const std::string& id, int step);
    void SendTutorialFinishedAnalytic(const std::string& id);

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> _analyticsProvider;
};

}  // namespace salon::game::tutorials
