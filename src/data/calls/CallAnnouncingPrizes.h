#pragma once

#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/records/gacha/EventGachaCallSuccessful.h"

namespace data::calls {

// A call whose reply carries prizes (Base has the GachaPrizesReply part): on success they go out on the
// bus before the caller hears of it.
template <class Base>
class CallAnnouncingPrizes : public Base {
  public:
    void OnTerminatedOk() override {
        if (this->messageBus_)
            this->messageBus_->Notify(records::gacha::EventGachaCallSuccessful(this->prizes));
        Base::OnTerminatedOk();
    }
};

}  // namespace data::calls
