/*
 * Declares an installer that carries a reference to the push controller from scene data to the
 * container.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "services/notifications/PushMessagingController.h"

namespace services::wiring {

// Binds the scene's PushMessagingController instance as a single.
class PushMessagingInstaller : public platform::Cloneable<PushMessagingInstaller>,
                               public platform::Installer {
  public:
    // Points to an existing object and may be empty, in which case InstallBindings logs an error
    // instead of creating a controller.
    platform::Ref<notifications::PushMessagingController> controller;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "PushMessagingInstaller";
    template <class V>
    void Describe(V& v) {
        v("controller", controller);
    }
};

}  // namespace services::wiring
