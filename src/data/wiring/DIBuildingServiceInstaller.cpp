#include "data/wiring/DIBuildingServiceInstaller.h"

#include "data/calls/templates/CallBoost.h"
#include "data/calls/templates/CallCancelLevelUp.h"
#include "data/calls/templates/CallCollect.h"
#include "data/calls/templates/CallCreate.h"
#include "data/calls/templates/CallCreateInstantly.h"
#include "data/calls/templates/CallCreateMainBuilding.h"
#include "data/calls/templates/CallFinishLevelUp.h"
#include "data/calls/templates/CallFinishLevelUpInstantly.h"
#include "data/calls/templates/CallLevelUp.h"
#include "data/calls/templates/CallLevelUpInstantly.h"
#include "data/calls/templates/CallProduce.h"
#include "platform/di/DiContainer.h"

namespace data::calls::templates {

void DIBuildingServiceInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<CallCreateMainBuilding::Factory>().AsSingle().NonLazy();
    container.Bind<CallCreate::Factory>().AsSingle().NonLazy();
    container.Bind<CallCreateInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<CallCancelLevelUp::Factory>().AsSingle().NonLazy();
    container.Bind<CallLevelUp::Factory>().AsSingle().NonLazy();
    container.Bind<CallLevelUpInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<CallFinishLevelUp::Factory>().AsSingle().NonLazy();
    container.Bind<CallFinishLevelUpInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<CallProduce::Factory>().AsSingle().NonLazy();
    container.Bind<CallCollect::Factory>().AsSingle().NonLazy();
    container.Bind<CallBoost::Factory>().AsSingle().NonLazy();
}

}  // namespace data::calls::templates
