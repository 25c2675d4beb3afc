#pragma once

#include <string>
#include <utility>

#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/ChatService/AddMessage": posts a chat message to a channel.
class CallAddMessage : public server::CallWithReply<CallAddMessage, server::CallSessionAtCreation> {
  public:
    void OnInjected() {
        set_command("/ChatService/AddMessage");
        AddCurrentSession();
    }

    void SetChannel(std::string value) { AddParameter("channel", std::move(value)); }
    void SetMessage(std::string value) { AddParameter("message", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
    }

    class Factory : public server::CallCreator<CallAddMessage> {};
};

}  // namespace data::calls::templates
