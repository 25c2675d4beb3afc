/*
 * Assembles the selection service from the camera service and the input and physics objects found
 * in the container.
 */
#include "modules/wiring/SelectModuleInstaller.h"

#include <memory>

#include "core/ui/FilteredInputModule.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "modules/select/SelectService.h"
#include "platform/di/DiContainer.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/PhysicsWorld.h"

namespace modules::wiring {

void SelectModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<select::Primary::ISelectService>()
        .FromMethod([](platform::DiContainer& c) {
            // Only the listener and the camera service are required. The recognizer is passed as a
            // raw pointer, null when none is bound; it gives the service no ownership, so
            // something else must keep the recognizer alive while the service uses it.
            return std::make_shared<select::SelectService>(
                c.Resolve<select::Secondary::ISelectServiceEventsListener>(),
                c.Resolve<camera::Primary::ICameraService>(),
                platform::Ref<core::ui::FilteredInputModule>(c.TryResolve<core::ui::FilteredInputModule>()),
                c.TryResolve<platform::physics::PhysicsWorld>(),
                c.TryResolve<platform::GestureRecognizer>().get());
        })
        .AsSingle();
}

}  // namespace modules::wiring
