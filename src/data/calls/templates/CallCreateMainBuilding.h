/*
 * SetStaticId stays protected here, while CallCreate opens it, so callers of this building call
 * cannot use it to name a template.
 */
#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Creates the main building.
class CallCreateMainBuilding
    : public CallBuilding<CallCreateMainBuilding, "/BuildingService/CreateMainBuilding"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCreateMainBuilding);
