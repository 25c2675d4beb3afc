/*
 * Registers the quest classes by type, leaving their construction to the container, and settles
 * which are shared and which are made anew.
 */
#include "modules/wiring/QuestsInstaller.h"

#include "modules/quests/GoalStatisticChecker.h"
#include "modules/quests/QuestControllerLocal.h"
#include "modules/quests/QuestControllerServer.h"
#include "modules/quests/QuestDataServiceCore.h"
#include "modules/quests/QuestGroupController.h"
#include "modules/quests/QuestSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::wiring {

void QuestsInstaller::InstallBindings(platform::DiContainer& container) {
    // Two classes stand behind QuestController, so the id selects one: "LOCAL" gives
    // QuestControllerLocal and "SERVER" gives QuestControllerServer.
    container.Bind<quests::QuestController>()
        .WithId("LOCAL")
        .To<quests::QuestControllerLocal>()
        .AsTransient();
    container.Bind<quests::QuestController>()
        .WithId("SERVER")
        .To<quests::QuestControllerServer>()
        .AsTransient();
    container.Bind<quests::Secondary::IGoalChecker>()
        .WithId("CHECK_STATISTIC")
        .To<quests::GoalStatisticChecker>()
        .AsTransient();
    container.Bind<quests::Secondary::IQuestDataService>().To<quests::QuestDataServiceCore>().AsSingle();
    // Bound without an interface, so callers ask for the concrete class.
    container.Bind<quests::QuestGroupController>().AsTransient();
    container.Bind<quests::QuestSystem>().AsSingle();
}

}  // namespace modules::wiring
