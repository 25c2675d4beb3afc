#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Finishes a level-up whose time is over.
class CallFinishLevelUp : public CallBuilding<CallFinishLevelUp, "/BuildingService/FinishLevelUp"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallFinishLevelUp);
