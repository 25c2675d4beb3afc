#pragma once

#include <string>
#include <utility>

#include "data/server/CallBase.h"
#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "echo": the server answers the `voice` it was sent as `message`. It carries no session.
class CallEcho : public server::CallWithReply<CallEcho> {
  public:
    std::string message;

    CallEcho() { set_command("echo"); }

    void SetVoice(std::string value) { InsertParameter("voice", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallEcho> {};
};

}  // namespace data::calls
