#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// "/ChatService/GetHistory": a chat channel's messages.
class CallGetHistory : public server::CallWithReply<CallGetHistory, server::CallSessionAtCreation> {
  public:
    std::vector<std::string> chat_history;

    void OnInjected() {
        set_command("/ChatService/GetHistory");
        AddCurrentSession();
    }

    void SetChannel(std::string value) { AddParameter("channel", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("chat_history", chat_history);
    }

    class Factory : public server::CallCreator<CallGetHistory> {};
};

}  // namespace data::calls::templates
