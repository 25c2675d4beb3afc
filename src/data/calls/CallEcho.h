#pragma once

#include <string>
#include <utility>

#include "data/server/CallWithReply.h"

namespace data::calls {

// The server answers the `voice` it was sent as `message`. It carries no session.
class CallEcho : public server::CallAt<CallEcho, "echo"> {
  public:
    std::string message;

    void SetVoice(std::string value) { InsertParameter("voice", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("message", message);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallEcho);
