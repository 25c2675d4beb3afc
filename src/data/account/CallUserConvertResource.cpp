#include "data/account/CallUserConvertResource.h"

SALON_CALL_REPLY_UNIT(data::account::CallUserConvertResource);
