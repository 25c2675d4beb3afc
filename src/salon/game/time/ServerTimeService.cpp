#include "salon/game/time/ServerTimeService.h"

#include "data/server/ServerTimeController.h"

namespace salon::game::time {

int ServerTimeService::ServerTimeStamp() const { return _serverTime ? _serverTime->Time() : 0; }

}  // namespace salon::game::time
