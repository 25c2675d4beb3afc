/*
 * Starts the controller's initialisation as a start-up task and completes when the controller
 * reports back.
 */
#include "services/notifications/TaskInitializePushMessaging.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/notifications/PushMessagingController.h"

namespace services::notifications {

void TaskInitializePushMessaging::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    controller_ = container.Resolve<PushMessagingController>();
}

void TaskInitializePushMessaging::DoStart() {
    const auto controller = controller_.Get();
    if (!controller) {
        platform::Log::Error("#PushMessaging# TaskInitializePushMessaging has no PushMessagingController");
        // Completes here too, because no callback will come without a controller.
        Complete();
        return;
    }
    const platform::Ref<TaskInitializePushMessaging> self(
        std::static_pointer_cast<TaskInitializePushMessaging>(shared_from_this()));
    const auto complete = [self] {
        if (const auto task = self.Get()) task->Complete();
    };
    // The same callback serves success and failure, so the task's completion does not tell whether
    // push messaging is available.
    controller->Initialize(complete, complete);
}

}  // namespace services::notifications
