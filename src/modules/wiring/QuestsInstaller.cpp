#include "modules/wiring/QuestsInstaller.h"

#include "modules/quests/GoalStatisticChecker.h"
#include "modules/quests/QuestControllerLocal.h"
#include "modules/quests/QuestControllerServer.h"
#include "modules/quests/QuestDataServiceCore.h"
#include "modules/quests/QuestGroupController.h"
#include "modules/quests/QuestSystem.h"
#include "platform/di/DiContainer.h"

namespace modules::quests {

void QuestsInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<QuestController>().WithId("LOCAL").To<QuestControllerLocal>().AsTransient();
    container.Bind<QuestController>().WithId("SERVER").To<QuestControllerServer>().AsTransient();
    container.Bind<Secondary::IGoalChecker>()
        .WithId("CHECK_STATISTIC")
        .To<GoalStatisticChecker>()
        .AsTransient();
    container.Bind<Secondary::IQuestDataService>().To<QuestDataServiceCore>().AsSingle();
    container.Bind<QuestGroupController>().AsTransient();
    container.Bind<QuestSystem>().AsSingle();
}

}  // namespace modules::quests
