#include "framework_extras/systems/CallRefreshCombatLog.h"

SALON_CALL_REPLY_UNIT(framework_extras::systems::CallRefreshCombatLog);
