#pragma once

#include <string>
#include <utility>

#include "data/server/CallWithReply.h"

namespace data::calls {

// Whether the server has verified the store transaction `tid`.
class CallTestTid : public server::CallAt<CallTestTid, "Buy/Test", server::CallSessionAtCreation> {
  public:
    bool v = false;

    void SetTid(std::string value) { AddParameter("tid", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("v", this->v);
    }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallTestTid);
