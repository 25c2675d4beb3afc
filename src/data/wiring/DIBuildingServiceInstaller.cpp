/*
 * Registers the factories of the building calls with the container, from creating a building
 * through levelling it up to producing, collecting and boosting. Only the factories are bound
 * here, not the call classes themselves, and nothing is resolved while installing.
 */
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

namespace data::wiring {

void DIBuildingServiceInstaller::InstallBindings(platform::DiContainer& container) {
    // AsSingle shares one factory among everyone who asks for it, and NonLazy has it built with
    // the container instead of on first request. A new building call needs a line of the same
    // form, or its factory is not there from the start.
    container.Bind<calls::templates::CallCreateMainBuilding::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallCreate::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallCreateInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallCancelLevelUp::Factory>().AsSingle().NonLazy();
    // The instant variants are call types of their own, so each needs its own factory beside the
    // plain one.
    container.Bind<calls::templates::CallLevelUp::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallLevelUpInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallFinishLevelUp::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallFinishLevelUpInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallProduce::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallCollect::Factory>().AsSingle().NonLazy();
    container.Bind<calls::templates::CallBoost::Factory>().AsSingle().NonLazy();
}

}  // namespace data::wiring
