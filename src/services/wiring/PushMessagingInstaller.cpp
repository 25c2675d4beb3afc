/*
 * Binds the controller object the scene supplies; when the reference is empty it logs an error and
 * leaves the controller type unbound.
 */
#include "services/wiring/PushMessagingInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/notifications/PushMessagingController.h"

namespace services::wiring {

void PushMessagingInstaller::InstallBindings(platform::DiContainer& container) {
    if (controller) {
        container.Bind<notifications::PushMessagingController>().FromInstance(controller);
    } else {
        platform::Log::Error("#PushMessaging# PushMessagingInstaller has no PushMessagingController to bind");
    }
}

}  // namespace services::wiring
