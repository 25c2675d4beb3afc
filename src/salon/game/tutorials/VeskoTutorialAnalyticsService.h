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
        : analyticsProvider_(std::move(provider)) {}

    void SendTutorialStartedAnalytic(const std::string& id);
    void SendTutorialStepCompletedAnalytic(const std::string& id, int step);
    void SendTutorialFinishedAnalytic(const std::string& id);

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
};

}  // namespace salon::game::tutorials
