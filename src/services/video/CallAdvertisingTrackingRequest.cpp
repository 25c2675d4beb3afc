#include "services/video/CallAdvertisingTrackingRequest.h"

SALON_CALL_REPLY_UNIT(services::video::CallAdvertisingTrackingRequest);
