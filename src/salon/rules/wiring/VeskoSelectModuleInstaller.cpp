/*
 * Registers how the container builds the selection service. The given method gathers the service's
 * collaborators into one Ports value and moves it into the new VeskoSelectService. The single
 * binding makes later requests share that instance, and with it the ports gathered the first time.
 */
#include "salon/rules/wiring/VeskoSelectModuleInstaller.h"

#include <memory>

#include "core/ui/FilteredInputModule.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "platform/di/DiContainer.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Clock.h"
#include "salon/rules/select/Secondary/IVeskoSelectServiceEventsListener.h"
#include "salon/rules/select/Secondary/IVeskoSelectSettings.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"
#include "salon/rules/select/VeskoSelectService.h"

namespace salon::rules {

void VeskoSelectModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<modules::select::Primary::ISelectService>()
        .FromMethod([](platform::DiContainer& c) {
            // Each port is asked for with TryResolve, so a container without one of these bindings
            // can still build the service; code that uses a port has to allow for its absence.
            VeskoSelectService::Ports ports;
            // The input module is wrapped in a platform::Ref, unlike the ports below that take the
            // resolved pointer as it is.
            ports.filteredInput =
                platform::Ref<core::ui::FilteredInputModule>(c.TryResolve<core::ui::FilteredInputModule>());
            ports.cameraService = c.TryResolve<modules::camera::Primary::ICameraService>();
            ports.listener = c.TryResolve<modules::select::Secondary::ISelectServiceEventsListener>();
            ports.eventsListener = c.TryResolve<Secondary::IVeskoSelectServiceEventsListener>();
            ports.settings = c.TryResolve<Secondary::IVeskoSelectSettings>();
            ports.tutorialHelperService = c.TryResolve<Secondary::IVeskoSelectTutorialHelperService>();
            ports.physics = c.TryResolve<platform::physics::PhysicsWorld>();
            // The recognizer and the clock are passed on as raw pointers, which own nothing.
            // Whatever owns them has to outlive the selection service.
            ports.gestures = c.TryResolve<platform::GestureRecognizer>().get();
            ports.clock = c.TryResolve<platform::Clock>().get();
            return std::make_shared<VeskoSelectService>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::rules
