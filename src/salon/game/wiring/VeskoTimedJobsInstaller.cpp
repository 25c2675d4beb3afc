/*
 * Installs the timed jobs module first, then adds the salon's pool of job bars when the scene has
 * supplied a template.
 */
#include "salon/game/wiring/VeskoTimedJobsInstaller.h"

#include "modules/wiring/TimedJobsModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"
#include "salon/rules/jobs/VeskoTimedJobViewsPool.h"

namespace salon::game::wiring {

void VeskoTimedJobsInstaller::InstallBindings(platform::DiContainer& container) {
    modules::wiring::TimedJobsModuleInstaller module;
    container.Install(module);
    // The template is tested at install time to decide whether to bind, and its object again when
    // the pool is made, as the scene may have changed in between.
    if (!timedJobViewBlueprint) return;
    container.Bind<modules::timedjobs::Secondary::ITimedJobViewsPool>()
        .FromMethod([blueprint = timedJobViewBlueprint](platform::DiContainer& c)
                        -> std::shared_ptr<modules::timedjobs::Secondary::ITimedJobViewsPool> {
            const auto world = c.TryResolve<platform::World>();
            if (!blueprint.Get() || !world) return nullptr;
            return std::make_shared<rules::VeskoTimedJobViewsPool>(*world, blueprint, c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
