#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Starts a building's production.
class CallProduce : public CallBuilding<CallProduce, "/BuildingService/Produce"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallProduce);
