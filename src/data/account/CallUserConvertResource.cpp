/*
 * Expands the reply code of the conversion call in this unit.
 */
#include "data/account/CallUserConvertResource.h"

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(data::account::CallUserConvertResource);
