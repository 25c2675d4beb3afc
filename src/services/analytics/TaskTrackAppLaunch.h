#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/analytics_events/DesignEvent.h"
#include "core/kernel/Task.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::account {
class UserModel;
}
namespace data::gamedata {
class IGameStaticModel;
}

namespace services::analytics {

class AttributionAnalyticsProvider;

// Start-up task run with every launch: tells the analytics the stored local user id and completes. On the
// account's first session of the day it also hands the attribution provider a "SESSION" design event with
// the account's resource amounts; that provider takes no design events, so nothing leaves the device.
class TaskTrackAppLaunch : public platform::Cloneable<TaskTrackAppLaunch, core::kernel::Task> {
  public:
    static constexpr const char* kSessionEventName = "SESSION";

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    // Every resource id of the static data mapped to the account's amount as decimal text (0 when the
    // account holds none), value 0, no categories.
    [[nodiscard]] core::analytics_events::DesignEvent BuildSessionEvent() const;

    static constexpr std::string_view kTypeName = "TaskTrackAppLaunch";

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsController_;
    std::shared_ptr<data::gamedata::IGameStaticModel> gameStaticModel_;
    std::shared_ptr<data::account::UserModel> userModel_;
    std::shared_ptr<AttributionAnalyticsProvider> attributionProvider_;
};

}  // namespace services::analytics
