#pragma once

#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/calls/templates/CallChestsBase.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/ChestsService/OpenInstantly": opens a chest at once.
// On success the prizes go out on the bus before the caller hears of it.
class CallOpenInstantly : public server::CallWithReply<CallOpenInstantly, CallChestsBase> {
  public:
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void OnInjected() { set_command("/ChestsService/OpenInstantly"); }

    template <class V>
    void Describe(V& v) {
        CallChestsBase::Describe(v);
        v("prizes", prizes);
    }

    void OnTerminatedOk() override {
        if (_messageBus) _messageBus->Notify(records::gacha::EventGachaCallSuccessful(prizes));
        CallChestsBase::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<CallOpenInstantly> {};
};

}  // namespace data::calls::templates
