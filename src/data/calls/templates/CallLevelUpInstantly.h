#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Levels a building up at once.
class CallLevelUpInstantly : public CallBuilding<CallLevelUpInstantly, "/BuildingService/LevelUpInstantly"> {
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallLevelUpInstantly);
