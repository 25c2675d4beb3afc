#pragma once

#include <string>

#include "data/server/CallWithReply.h"

namespace data::save {

// Stores the compressed save text on the server. The session is the one current when the call is
// created; the reply carries only the common result.
class CallSaveData : public server::CallAt<CallSaveData, "/Save/SaveData", server::CallSessionAtCreation> {
  public:
    void SetDataTime(int serverTime);  // server Unix seconds, sent as decimal text
    void SetDataName(std::string dataName);
    void SetBody(std::string body);
};

}  // namespace data::save

SALON_CALL_REPLY_IN_OWN_UNIT(data::save::CallSaveData);
