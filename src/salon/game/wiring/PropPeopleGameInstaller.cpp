/*
 * Binds the static models of the prop people and the system that works on them. The system's
 * factory finds the models through the interface bound just before it, together with the people
 * and statistics systems, so resolving the system also brings in the models.
 */
#include "salon/game/wiring/PropPeopleGameInstaller.h"

#include <memory>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/props/PropPeopleStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/people/PropPeopleSystem.h"

namespace salon::game::wiring {

void PropPeopleGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    using rules::Secondary::IPropPeopleStaticModelsService;
    container.Bind<IPropPeopleStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<props::PropPeopleStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rules::IPropPeopleSystem>()
        .FromMethod([](DiContainer& c) {
            // The three arguments are looked up once, here. They come from TryResolve, so a
            // missing one does not stop the system from being made at this point.
            return std::make_shared<rules::PropPeopleSystem>(
                c.TryResolve<IPropPeopleStaticModelsService>(),
                c.TryResolve<modules::people::Primary::IPeopleSystem>(),
                c.TryResolve<modules::statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
