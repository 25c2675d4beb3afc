/*
 * Pairs with SALON_CALL_REPLY_IN_OWN_UNIT in the header, for the same call type.
 */
#include "services/video/CallAdvertisingTrackingRequest.h"

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(services::video::CallAdvertisingTrackingRequest);
