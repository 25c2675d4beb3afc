#pragma once

#include <string>
#include <utility>

#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "Buy/Test": whether the server has verified the store transaction `tid`.
class CallTestTid : public server::CallWithReply<CallTestTid, server::CallSessionAtCreation> {
  public:
    bool v = false;

    void OnInjected() {
        set_command("Buy/Test");
        AddCurrentSession();
    }

    void SetTid(std::string value) { AddParameter("tid", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("v", this->v);
    }

    class Factory : public server::CallCreator<CallTestTid> {};
};

}  // namespace data::calls
