#pragma once

#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/calls/templates/CallChestsBase.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallRoute.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// A chest call whose reply carries the prizes: on success they go out on the bus before the caller hears
// of it.
template <class Derived, server::CallRoute Route>
class CallChestPrizes : public server::CallWithReply<Derived, CallChestsBase> {
  public:
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void OnInjected() { this->set_command(Route.c_str()); }

    template <class V>
    void Describe(V& v) {
        CallChestsBase::Describe(v);
        v("prizes", prizes);
    }

    void OnTerminatedOk() override {
        if (this->_messageBus) this->_messageBus->Notify(records::gacha::EventGachaCallSuccessful(prizes));
        CallChestsBase::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<Derived> {};
};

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
