/*
 * Sends a channel and a text as two request parameters on a fixed chat route; the class adds no
 * reply fields to those of its base.
 */
#pragma once

#include <string>
#include <utility>

#include "data/server/CallWithReply.h"

namespace data::calls::templates {

// Posts a chat message to a channel.
class CallAddMessage
    : public server::CallAt<CallAddMessage, "/ChatService/AddMessage", server::CallSessionAtCreation> {
  public:
    void SetChannel(std::string value) { AddParameter("channel", std::move(value)); }
    void SetMessage(std::string value) { AddParameter("message", std::move(value)); }
};

}  // namespace data::calls::templates

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::templates::CallAddMessage);
