#pragma once

#include "data/calls/templates/CallChestsBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/ChestsService/StartOpen": starts opening a chest.
class CallStartOpen : public server::CallWithReply<CallStartOpen, CallChestsBase> {
  public:
    void OnInjected() { set_command("/ChestsService/StartOpen"); }

    template <class V>
    void Describe(V& v) {
        CallChestsBase::Describe(v);
    }

    class Factory : public server::CallCreator<CallStartOpen> {};
};

}  // namespace data::calls::templates
