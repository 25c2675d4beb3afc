#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/calls/CallUserRegisterLoginBase.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "User/Login": logs in with the user id stored on the device, which the call carries from its creation.
class CallUserLogin : public server::CallAt<CallUserLogin, "User/Login", CallUserRegisterLoginBase> {
  public:
    bool first_session_of_day = false;
    std::map<std::string, std::vector<std::string>> chat_history;  // read, never used

    void OnInjected();

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("first_session_of_day", first_session_of_day);
        v("chat_history", chat_history);
    }

    // Copies the first-session flag into the account record and shows the record.
    void FinishedOk() override;
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUserLogin);
