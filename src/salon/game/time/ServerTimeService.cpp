/*
 * Asks the shared server clock on each call and caches nothing.
 */
#include "salon/game/time/ServerTimeService.h"

#include "data/server/ServerTimeController.h"

namespace salon::game::time {

int ServerTimeService::ServerTimeStamp() const { return serverTime_ ? serverTime_->Time() : 0; }

}  // namespace salon::game::time
