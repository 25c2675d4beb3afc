#pragma once

#include <vector>

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/calls/templates/CallChestsBase.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/ChestsService/FinishOpen": finishes opening a chest whose time is over.
// On success the prizes go out on the bus before the caller hears of it.
class CallFinishOpen : public server::CallWithReply<CallFinishOpen, CallChestsBase> {
  public:
    std::vector<records::gacha::GachaPrizesModel> prizes;

    void OnInjected() { set_command("/ChestsService/FinishOpen"); }

    template <class V>
    void Describe(V& v) {
        CallChestsBase::Describe(v);
        v("prizes", prizes);
    }

    void OnTerminatedOk() override {
        if (_messageBus) _messageBus->Notify(records::gacha::EventGachaCallSuccessful(prizes));
        CallChestsBase::OnTerminatedOk();
    }

    class Factory : public server::CallCreator<CallFinishOpen> {};
};

}  // namespace data::calls::templates
