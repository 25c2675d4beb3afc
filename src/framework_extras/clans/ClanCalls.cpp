/*
 * Expands the reply macro once for each of the eight clan calls, the same eight that the header
 * lists at its end, so a call added there needs its line here as well.
 */
#include "framework_extras/clans/ClanCalls.h"

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(framework_extras::clans::CallCreateClan);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallFindClan);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallFindClanSuggestions);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallGetClanInfo);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallJoinClan);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallKickPlayerFromClan);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallLeaveClan);
SALON_CALL_REPLY_UNIT(framework_extras::clans::CallUpdateClanDetails);
