/*
 * Connects zone selection to the game: it binds the view given to the installer, a listener with
 * its ports, and the tutorial helper. The listener's factory collects the zones system, both zones
 * proxies, the view and a time function, then moves them into the new object. The helper needs no
 * factory.
 */
#include "salon/game/wiring/SelectGameInstaller.h"

#include <memory>

#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "platform/di/DiContainer.h"
#include "salon/game/select/SelectServiceEventsListener.h"
#include "salon/game/select/SelectView.h"
#include "salon/game/select/VeskoSelectTutorialHelperService.h"
#include "salon/rules/select/Secondary/ISelectView.h"
#include "salon/rules/select/Secondary/IVeskoSelectServiceEventsListener.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"
#include "salon/rules/zones/Secondary/IVeskoZonesEventsListenerProxy.h"

namespace salon::game::wiring {

void SelectGameInstaller::InstallBindings(platform::DiContainer& container) {
    // An unset view adds no binding here. The listener is bound all the same and looks the view up
    // with TryResolveRef.
    if (selectView_) container.Bind<rules::Secondary::ISelectView>().FromInstance(selectView_);
    container
        .BindInterfacesAndSelfTo<select::SelectServiceEventsListener,
                                 modules::select::Secondary::ISelectServiceEventsListener,
                                 rules::Secondary::IVeskoSelectServiceEventsListener>()
        .FromMethod([now = now_](platform::DiContainer& c) {
            // The ports are filled when the listener is made, not when InstallBindings runs, so
            // the zones services may be bound after this installer as long as that happens before
            // the listener is first resolved.
            select::SelectServiceEventsListener::Ports ports;
            ports.zonesSystem = c.TryResolve<modules::zones::Primary::IZonesSystem>();
            ports.zonesProxy = c.TryResolve<modules::zones::Secondary::IZonesEventsListenerProxy>();
            ports.veskoZonesProxy = c.TryResolve<rules::Secondary::IVeskoZonesEventsListenerProxy>();
            ports.selectView = c.TryResolveRef<rules::Secondary::ISelectView>();
            // This is the copy taken when the binding was set up, so the factory does not depend
            // on the installer staying alive.
            ports.now = now;
            return std::make_shared<select::SelectServiceEventsListener>(std::move(ports));
        })
        .AsSingle();
    container
        .BindInterfacesAndSelfTo<select::VeskoSelectTutorialHelperService,
                                 rules::Secondary::IVeskoSelectTutorialHelperService>()
        .AsSingle();
}

}  // namespace salon::game::wiring
