#pragma once

#include "data/calls/templates/CallChestsBase.h"

namespace data::calls::templates {

// Starts opening a chest.
class CallStartOpen : public CallChest<CallStartOpen, "/ChestsService/StartOpen"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallStartOpen);
