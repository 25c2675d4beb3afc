// The reply reading of the template feature calls, compiled once here.

#include "core/json/IJsonSystemJson.h"
#include "data/calls/templates/CallAddMessage.h"
#include "data/calls/templates/CallBoost.h"
#include "data/calls/templates/CallBuildingsBase.h"
#include "data/calls/templates/CallCancelLevelUp.h"
#include "data/calls/templates/CallCharacterEvolve.h"
#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallChestsBase.h"
#include "data/calls/templates/CallCollect.h"
#include "data/calls/templates/CallCraftItem.h"
#include "data/calls/templates/CallCreate.h"
#include "data/calls/templates/CallCreateInstantly.h"
#include "data/calls/templates/CallCreateMainBuilding.h"
#include "data/calls/templates/CallFinishLevelUp.h"
#include "data/calls/templates/CallFinishLevelUpInstantly.h"
#include "data/calls/templates/CallGetHistory.h"
#include "data/calls/templates/CallImproveItem.h"
#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/calls/templates/CallLevelUp.h"
#include "data/calls/templates/CallLevelUpInstantly.h"
#include "data/calls/templates/CallMove.h"
#include "data/calls/templates/CallProduce.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/calls/templates/CallRemove.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/calls/templates/CallSwap.h"
#include "data/calls/templates/InventoryCall.h"
#include "data/calls/templates/ItemCall.h"
#include "data/server/LiveModelJson.h"

// Holds one SALON_CALL_REPLY_UNIT line for each type that the call headers included above close
// with SALON_CALL_REPLY_IN_OWN_UNIT. The two sides have to stay in step: a new call needs the
// closing macro in its header, and its include and a line here. Most lines name a call with a
// route, but four name the shared bases that such calls derive from.
SALON_CALL_REPLY_UNIT(data::calls::templates::CallAddMessage);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallBoost);
// A base without a route of its own; it is listed because its header ends with the same macro as
// the headers of the calls.
SALON_CALL_REPLY_UNIT(data::calls::templates::CallBuildingsBase);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCancelLevelUp);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCharacterEvolve);
// This call and the next three are all declared in CallChestPrizes.h, so one include serves four
// lines.
SALON_CALL_REPLY_UNIT(data::calls::templates::CallOpenInstantly);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallFinishOpen);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallFinishOpenFree);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallFinishOpenInstantly);
// The chest base adds parameters but no Describe, so its reply content comes from its three live
// parts.
SALON_CALL_REPLY_UNIT(data::calls::templates::CallChestsBase);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCollect);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCraftItem);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCreate);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCreateInstantly);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallCreateMainBuilding);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallFinishLevelUp);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallFinishLevelUpInstantly);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallGetHistory);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallImproveItem);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallInBoxClaim);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallInBoxDelete);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallInBoxRefresh);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallLevelUp);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallLevelUpInstantly);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallMove);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallProduce);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallQuestsRefresh);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallRefreshRanking);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallRemove);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallStartOpen);
SALON_CALL_REPLY_UNIT(data::calls::templates::CallSwap);
SALON_CALL_REPLY_UNIT(data::calls::templates::InventoryCall);
// Keeps its live models as fields, visited as "model" and "dynamicData", instead of deriving from
// LivePlayer and LiveDynamicData as the building base does.
SALON_CALL_REPLY_UNIT(data::calls::templates::ItemCall);
