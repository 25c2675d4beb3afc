#pragma once

#include "data/calls/CallAnnouncingPrizes.h"
#include "data/calls/templates/CallChestsBase.h"
#include "data/records/gacha/GachaPrizesReply.h"

namespace data::calls::templates {

// A chest call whose reply carries the prizes: on success they go out on the bus before the caller hears
// of it.
template <class Derived, server::CallRoute Route>
using CallChestPrizes = CallAnnouncingPrizes<CallChest<Derived, Route, records::gacha::GachaPrizesReply>>;

// Opens a chest at once.
class CallOpenInstantly : public CallChestPrizes<CallOpenInstantly, "/ChestsService/OpenInstantly"> {};
// Finishes opening a chest whose time is over.
class CallFinishOpen : public CallChestPrizes<CallFinishOpen, "/ChestsService/FinishOpen"> {};
// Finishes opening a free chest.
class CallFinishOpenFree : public CallChestPrizes<CallFinishOpenFree, "/FreeChestsService/FinishOpen"> {};
// Finishes opening a chest at once.
class CallFinishOpenInstantly
    : public CallChestPrizes<CallFinishOpenInstantly, "/ChestsService/FinishOpenInstantly"> {};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallOpenInstantly);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallFinishOpen);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallFinishOpenFree);
SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallFinishOpenInstantly);
