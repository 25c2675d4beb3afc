// The reply reading of the calls of this folder, compiled once here.

#include "core/json/IJsonSystemJson.h"
#include "data/calls/CallCalculateVipGems.h"
#include "data/calls/CallChangeAvatar.h"
#include "data/calls/CallCheckLink.h"
#include "data/calls/CallEcho.h"
#include "data/calls/CallGameDataRefresh.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallInGame.h"
#include "data/calls/CallProgressSet.h"
#include "data/calls/CallPurchaseIncrementalSale.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/CallRefreshIncrementalSales.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallResolveAttribution.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/calls/CallTestTid.h"
#include "data/calls/CallUpdateLink.h"
#include "data/calls/CallUpdateNick.h"
#include "data/calls/CallUserFillWarehouse.h"
#include "data/calls/CallUserUpdateToken.h"
#include "data/calls/CallVipGemsClaim.h"
#include "data/server/LiveModelJson.h"

// Each entry names a concrete call class. The header of such a call, CallEcho for one, closes with
// SALON_CALL_REPLY_IN_OWN_UNIT for the same class, so the two belong together when a call is
// added, renamed or removed.
SALON_CALL_REPLY_UNIT(data::calls::CallCalculateVipGems);
// A call without a Describe of its own still needs an entry: its base is a CallAt instantiated for
// this class and route alone, shared with no other profile call.
SALON_CALL_REPLY_UNIT(data::calls::CallChangeAvatar);
SALON_CALL_REPLY_UNIT(data::calls::CallCheckLink);
SALON_CALL_REPLY_UNIT(data::calls::CallEcho);
SALON_CALL_REPLY_UNIT(data::calls::CallGameDataRefresh);
SALON_CALL_REPLY_UNIT(data::calls::CallInApp);
SALON_CALL_REPLY_UNIT(data::calls::CallInGame);
SALON_CALL_REPLY_UNIT(data::calls::CallProgressSet);
// The class template CallIncrementalSales has no entry; its two concrete calls, this one and
// CallRefreshIncrementalSales, are listed instead.
SALON_CALL_REPLY_UNIT(data::calls::CallPurchaseIncrementalSale);
// Listed besides CallInApp although it derives from it, because its own Describe adds noSales.
SALON_CALL_REPLY_UNIT(data::calls::CallPurchaseSale);
SALON_CALL_REPLY_UNIT(data::calls::CallQuestsClaim);
SALON_CALL_REPLY_UNIT(data::calls::CallRefreshIncrementalSales);
SALON_CALL_REPLY_UNIT(data::calls::CallRefreshSales);
SALON_CALL_REPLY_UNIT(data::calls::CallResolveAttribution);
SALON_CALL_REPLY_UNIT(data::calls::CallSpinLaunch);
SALON_CALL_REPLY_UNIT(data::calls::CallTestTid);
SALON_CALL_REPLY_UNIT(data::calls::CallUpdateLink);
SALON_CALL_REPLY_UNIT(data::calls::CallUpdateNick);
SALON_CALL_REPLY_UNIT(data::calls::CallUserFillWarehouse);
SALON_CALL_REPLY_UNIT(data::calls::CallUserUpdateToken);
SALON_CALL_REPLY_UNIT(data::calls::CallVipGemsClaim);
