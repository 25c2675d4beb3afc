/*
 * Asks for one channel by name and reads its messages back as a list of strings.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// A chat channel's messages.
class CallGetHistory
    : public server::CallAt<CallGetHistory, "/ChatService/GetHistory", server::CallSessionAtCreation> {
  public:
    // Each entry is kept as one whole string; nothing here splits it into sender and text.
    std::vector<std::string> chat_history;

    void SetChannel(std::string value) { AddParameter("channel", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("chat_history", chat_history);
    }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallGetHistory);
