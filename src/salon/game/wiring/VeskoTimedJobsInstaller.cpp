#include "salon/game/wiring/VeskoTimedJobsInstaller.h"

#include "modules/timedjobs/TimedJobsModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "salon/rules/jobs/VeskoTimedJobViewsPool.h"

namespace salon::game::zones {

void VeskoTimedJobsInstaller::InstallBindings(platform::DiContainer& container) {
    modules::timedjobs::TimedJobsModuleInstaller module;
    container.Install(module);
    if (!timedJobViewBlueprint) return;
    container.Bind<modules::timedjobs::Secondary::ITimedJobViewsPool>()
        .FromMethod([blueprint = timedJobViewBlueprint](platform::DiContainer& c)
                        -> std::shared_ptr<modules::timedjobs::Secondary::ITimedJobViewsPool> {
            const auto live = blueprint.Get();
            platform::Engine* engine = live ? live->GetEngine() : nullptr;
            if (!engine) return nullptr;
            return std::make_shared<rules::VeskoTimedJobViewsPool>(engine->world(), blueprint, c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::zones
