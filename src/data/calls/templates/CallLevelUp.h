#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Starts a building's level-up.
class CallLevelUp : public CallBuilding<CallLevelUp, "/BuildingService/LevelUp"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallLevelUp);
