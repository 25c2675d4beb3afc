/*
 * Binds the ranking settings first, then a single ranking controller built by hand from the JSON
 * service, those settings, the call factory and a time source.
 */
#include "framework_extras/wiring/DIRankingInstaller.h"

#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "framework_extras/ranking/RankingController.h"
#include "platform/di/DiContainer.h"
#include "platform/time/Clock.h"

namespace framework_extras::wiring {

void DIRankingInstaller::InstallBindings(platform::DiContainer& container) {
    // The default is stored back in the field, so the installer and the container share one
    // settings object.
    if (!settings) settings = std::make_shared<ranking::RankingSettings>();
    container.Bind<ranking::RankingSettings>().FromInstance(settings);
    container
        .BindInterfacesAndSelfTo<ranking::TemplateRankingController, ranking::IRankingController,
                                 data::records::ranking::IRankingData>()
        .FromMethod([](platform::DiContainer& c) {
            auto json = c.Resolve<core::json::IJsonSystem>();
            // The live model is registered before the controller is built; without a JSON service
            // this step is skipped.
            if (json)
                data::server::RegisterLiveModel<ranking::TemplateRankingController,
                                                data::records::ranking::IRankingData>(*json);
            return std::make_shared<ranking::TemplateRankingController>(
                json, c.Resolve<ranking::RankingSettings>(), c.Resolve<data::server::CallFactory>(),
                [clock = c.TryResolve<platform::Clock>()] {
                    return clock ? clock->realtimeSinceStartup() : 0.0f;
                });
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace framework_extras::wiring
