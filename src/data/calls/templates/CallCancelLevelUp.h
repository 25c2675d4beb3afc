/*
 * Sets only the route; the Id and Time parameters and the reply fields come from
 * CallBuildingsBase.
 */
#pragma once

#include "data/calls/templates/CallBuildingsBase.h"

namespace data::calls::templates {

// Cancels a running level-up.
class CallCancelLevelUp : public CallBuilding<CallCancelLevelUp, "/BuildingService/CancelLevelUp"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallCancelLevelUp);
