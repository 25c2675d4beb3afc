#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/calls/CallUserRegisterLoginBase.h"
#include "data/server/CallWithReply.h"

namespace data::calls {

// "User/Register": creates a new account for this device; the device's description goes with it from the
// call's creation.
class CallUserRegister : public server::CallAt<CallUserRegister, "User/Register", CallUserRegisterLoginBase> {
  public:
    std::map<std::string, std::vector<std::string>> chat_history;  // read, never used

    void Inject(platform::DiContainer& container);
    void OnInjected();

    void SetSocialNetworkId(std::string value);
    void SetSocialNetwork(std::string value);
    // Marks a request made from the editor; nothing in the game sets it.
    void IsACallDebug(bool debug);

    template <class V>
    void Describe(V& v) {
        ReplyBase::Describe(v);
        v("chat_history", chat_history);
    }

    // Stores the new user id on the device, marks the first session and shows the record.
    void FinishedOk() override;

  private:
    std::string device_;
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUserRegister);
