#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace platform::outside {
class IAdNetworkSdk;
}

namespace services::video {

// Start-up task that completes at once. PerformIntegrationTest asks the ad network's SDK to check its
// integration; the graphs do not call it.
class TaskTestAdNetworkIntegration
    : public platform::Cloneable<TaskTestAdNetworkIntegration, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void PerformIntegrationTest();

    static constexpr std::string_view kTypeName = "TaskTestAdNetworkIntegration";

  private:
    std::shared_ptr<platform::outside::IAdNetworkSdk> adNetwork_;
};

}  // namespace services::video
