#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Ref.h"

namespace services::notifications {

class PushMessagingController;

// Start-up task: initialises push messaging and completes once the SDK is ready. It also completes, after
// the error is logged, when the SDK is unavailable or missing: start-up does not wait for push messaging.
class TaskInitializePushMessaging
    : public platform::Cloneable<TaskInitializePushMessaging, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskInitializePushMessaging";

  private:
    platform::Ref<PushMessagingController> controller_;
};

}  // namespace services::notifications
