#pragma once

#include "platform/di/Installer.h"
#include "platform/objects/Ref.h"
#include "salon/rules/jobs/VeskoTimedJobView.h"

namespace salon::game::wiring {

// Binds the timed jobs over the module's factories: ITimedJobsSystem -> the module's TimedJobsSystem and
// ITimedJobViewsPool -> VeskoTimedJobViewsPool over the scene's bar template, all single. Without a
// template no pool is bound and the jobs run without bars.
class VeskoTimedJobsInstaller : public platform::Installer {
  public:
    // Written by the game scene's installer before this one runs; outlives the scene.
    static inline platform::Ref<rules::VeskoTimedJobView> timedJobViewBlueprint;

    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
