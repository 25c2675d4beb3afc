#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace data::server {
class CallFactory;
}
namespace platform::outside {
class IConsentSdk;
}

namespace services::video {

class CallAdvertisingTrackingRequest;
class IdfaSystem;

// Start-up task around advertising tracking: reads the consent service's current status and completes.
// OnServerResponsed handles an answer of the tracking-request call; the task does not send that call.
class TaskIDFATracking : public platform::Cloneable<TaskIDFATracking, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    // Tracking switched off completes at once; otherwise the tracking-consent menu is asked for and the
    // task completes when it ends.
    void OnServerResponsed(const CallAdvertisingTrackingRequest& call);

    static constexpr std::string_view kTypeName = "TaskIDFATracking";

  private:
    void OnEnd();

    std::shared_ptr<IdfaSystem> idfaSystem_;
    std::shared_ptr<data::server::CallFactory> callFactory_;
    std::shared_ptr<platform::outside::IConsentSdk> consent_;
};

}  // namespace services::video
