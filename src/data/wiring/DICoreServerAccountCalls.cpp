/*
 * Supplies the part of DICoreServerInstaller that binds the factories for user, link, ranking and
 * game-data refresh calls. BindCallFactories runs it before the game calls, while the server layer
 * is being installed.
 */
#include "data/account/CallUserConvertResource.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallEcho.h"
#include "data/calls/CallGameDataRefresh.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/calls/CallTestTid.h"
#include "data/calls/CallUpdateLink.h"
#include "data/calls/CallUpdateNick.h"
#include "data/calls/CallUserFillWarehouse.h"
#include "data/calls/CallUserLogin.h"
#include "data/calls/CallUserRegister.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/wiring/DICoreServerInstaller.h"
#include "platform/di/DiContainer.h"

namespace data::wiring {

void DICoreServerInstaller::BindAccountCallFactories(platform::DiContainer& container) {
    using namespace data::calls;
    // Each factory is a single shared instance, built with the container because of NonLazy;
    // without that it would not exist until something asked for it.
    container.Bind<CallGameDataRefresh::Factory>().AsSingle().NonLazy();
    container.Bind<CallEcho::Factory>().AsSingle().NonLazy();
    container.Bind<CallUserRegister::Factory>().AsSingle().NonLazy();
    container.Bind<CallUserUpdateToken::Factory>().AsSingle().NonLazy();
    container.Bind<CallUserLogin::Factory>().AsSingle().NonLazy();
    container.Bind<CallTestTid::Factory>().AsSingle().NonLazy();
    container.Bind<CallUpdateNick::Factory>().AsSingle().NonLazy();
    container.Bind<CallUpdateLink::Factory>().AsSingle().NonLazy();
    container.Bind<CallCheckLink::Factory>().AsSingle().NonLazy();
    // Through the using directive, templates:: means data::calls::templates.
    container.Bind<templates::CallRefreshRanking::Factory>().AsSingle().NonLazy();
    container.Bind<CallUserFillWarehouse::Factory>().AsSingle().NonLazy();
    // This call belongs to the account namespace, not to the calls namespace like its neighbours,
    // so it keeps its qualifier.
    container.Bind<account::CallUserConvertResource::Factory>().AsSingle().NonLazy();
    container.Bind<CallResolveAttribution::Factory>().AsSingle().NonLazy();
}

}  // namespace data::wiring
