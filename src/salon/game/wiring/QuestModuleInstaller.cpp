/*
 * Wires the quest system to the two services built around it. The save service and the completion
 * listener both receive the same single VeskoQuestSystem, so the quests one of them touches are
 * the quests the other sees.
 */
#include "salon/game/wiring/QuestModuleInstaller.h"

#include "platform/di/DiContainer.h"
#include "salon/game/quests/VeskoQuestEventListener.h"
#include "salon/game/quests/VeskoQuestPersistentService.h"
#include "salon/game/quests/VeskoQuestSystem.h"

namespace salon::game {

void QuestModuleInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<VeskoQuestSystem>().AsSingle();
    container
        .BindInterfacesAndSelfTo<VeskoQuestPersistentService,
                                 modules::quests::Secondary::IQuestPersistentService,
                                 rules::IVeskoQuestPersistenceService>()
        .FromMethod([](platform::DiContainer& c) {
            // Resolve is used here and in the listener below, not TryResolve as for optional
            // services, because neither object is meant to exist without the quest system.
            return std::make_shared<VeskoQuestPersistentService>(c.Resolve<VeskoQuestSystem>());
        })
        .AsSingle();
    container.Bind<modules::quests::Secondary::IQuestEventListener>()
        .FromMethod(
            [](platform::DiContainer& c) -> std::shared_ptr<modules::quests::Secondary::IQuestEventListener> {
                return std::make_shared<VeskoQuestEventListener>(c.Resolve<VeskoQuestSystem>());
            })
        .AsSingle();
}

}  // namespace salon::game
