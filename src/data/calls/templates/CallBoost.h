#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Boosts a building's production.
class CallBoost : public CallBuilding<CallBoost, "/BuildingService/Boost"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallBoost);
