/*
 * Resolves the notification component and registers this generator with it, so injection alone
 * makes a generator take part.
 */
#include "services/notifications/LocalPushNotificationGenerator.h"

#include "platform/di/DiContainer.h"
#include "services/notifications/LocalPushNotificationApi.h"

namespace services::notifications {

void LocalPushNotificationGenerator::Inject(platform::DiContainer& container) {
    InjectDependencies(container.Resolve<LocalPushNotificationApi>());
}

void LocalPushNotificationGenerator::InjectDependencies(
    const platform::Ref<LocalPushNotificationApi>& localPushSystem) {
    localPushSystem_ = localPushSystem;
    if (localPushSystem) {
        // shared_from_this needs an existing shared_ptr owner, so this must not run from a
        // constructor.
        localPushSystem->SubscribeNotificationGenerator(
            std::static_pointer_cast<LocalPushNotificationGenerator>(shared_from_this()));
    }
}

}  // namespace services::notifications
