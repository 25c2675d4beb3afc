/*
 * Declares an installer component whose only state is the reference to the controller it binds.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace services::notifications {

class PushMessagingController;

// Binds the scene's PushMessagingController instance as a single.
class PushMessagingInstaller : public platform::Cloneable<PushMessagingInstaller>,
                               public platform::Installer {
  public:
    // Has to be set before InstallBindings runs, as the binding is made from this instance.
    platform::Ref<PushMessagingController> controller;

    void InstallBindings(platform::DiContainer& container) override;
    // Passes the reference through the remap, so a copied installer need not keep pointing at the
    // original's controller.
    void RemapReferences(const platform::ObjectRemap& remap) override { remap.Remap(controller); }

    static constexpr std::string_view kTypeName = "PushMessagingInstaller";
};

}  // namespace services::notifications
