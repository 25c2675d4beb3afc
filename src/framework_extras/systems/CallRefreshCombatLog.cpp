/*
 * Provides the reply unit that the header's closing macro announces.
 */
#include "framework_extras/systems/CallRefreshCombatLog.h"

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(framework_extras::systems::CallRefreshCombatLog);
