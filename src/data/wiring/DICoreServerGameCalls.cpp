/*
 * Supplies the other half of the core call bindings: purchases, sales, progress, spins, quests,
 * inbox, messages and the opening calls. DICoreServerInstaller runs it through BindCallFactories,
 * right after the account calls. It only registers factories; no call is made or sent here.
 */
#include "data/calls/CallChangeAvatar.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "data/calls/CallProgressSet.h"
#include "data/calls/CallPurchaseIncrementalSale.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/CallRefreshIncrementalSales.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/calls/templates/CallAddMessage.h"
#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallGetHistory.h"
#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/wiring/DICoreServerInstaller.h"
#include "platform/di/DiContainer.h"

namespace data::wiring {

void DICoreServerInstaller::BindGameCallFactories(platform::DiContainer& container) {
    using namespace data::calls;
    // As with the account calls, each factory is bound as one shared instance and built with the
    // container, so a call added later needs both AsSingle and NonLazy to behave like the rest.
    container.Bind<CallInApp::Factory>().AsSingle().NonLazy();
    container.Bind<CallInGame::Factory>().AsSingle().NonLazy();
    container.Bind<CallProgressSet::Factory>().AsSingle().NonLazy();
    container.Bind<CallSpinLaunch::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallAddMessage::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallGetHistory::Factory>().AsSingle().NonLazy();
    // Claiming and refreshing quests come from different namespaces, so the qualifier on the
    // second is needed; the plain name is looked up in data::calls.
    container.Bind<CallQuestsClaim::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallQuestsRefresh::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallInBoxRefresh::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallInBoxClaim::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallInBoxDelete::Factory>().AsSingle().NonLazy();
    container.Bind<CallChangeAvatar::Factory>().AsSingle().NonLazy();
    container.Bind<CallPurchaseSale::Factory>().AsSingle().NonLazy();
    container.Bind<CallRefreshSales::Factory>().AsSingle().NonLazy();
    container.Bind<CallPurchaseIncrementalSale::Factory>().AsSingle().NonLazy();
    container.Bind<CallRefreshIncrementalSales::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallStartOpen::Factory>().AsSingle().NonLazy();
    // The include list has no header named after this call or the three finishing calls below.
    // Their declarations arrive through other headers of the list, so an include that seems to
    // have no binding, such as CallChestPrizes.h, should not be dropped without checking.
    container.Bind<templates::CallOpenInstantly::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallFinishOpen::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallFinishOpenFree::Factory>().AsSingle().NonLazy();
    container.Bind<templates::CallFinishOpenInstantly::Factory>().AsSingle().NonLazy();
}

}  // namespace data::wiring
