#pragma once

#include <string>

#include "data/server/CallWithReply.h"

namespace data::save {

// Reads the server's copy of the save. The session is the one current when the call is created; the
// reply's body is the compressed save text.
class CallLoadData : public server::CallAt<CallLoadData, "/Save/LoadData", server::CallSessionAtCreation> {
  public:
    std::string body;

    void SetDataName(std::string dataName);

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("body", body);
    }
};

}  // namespace data::save

SALON_CALL_REPLY_IN_OWN_UNIT(data::save::CallLoadData);
