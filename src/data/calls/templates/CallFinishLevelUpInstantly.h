#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Finishes a running level-up at once.
class CallFinishLevelUpInstantly
    : public CallBuilding<CallFinishLevelUpInstantly, "/BuildingService/FinishLevelUpInstantly"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallFinishLevelUpInstantly);
