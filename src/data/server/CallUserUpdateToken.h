#pragma once

#include <memory>
#include <string>

#include "data/server/CallCreator.h"
#include "data/server/CallWithReply.h"

namespace data::account {
class UserModel;
}

namespace data::server {

class CoreServerSettings;

// "User/UpdateToken": registers the device's push token for the player. Created with the parameters
// "id_user" (the player's server user id), "session" (current at creation) and "platform" = "ANDROID", in
// that order; language and token follow. The reply carries only the common result.
class CallUserUpdateToken : public CallWithReply<CallUserUpdateToken> {
  public:
    static constexpr const char* kCommand = "User/UpdateToken";

    void Inject(platform::DiContainer& container);
    void OnInjected();

    void set_language(std::string language);
    void set_token(std::string token);

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
    }

    class Factory : public CallCreator<CallUserUpdateToken> {};

  private:
    std::shared_ptr<const account::UserModel> _userModel;
    std::shared_ptr<const CoreServerSettings> _serverSettings;
};

}  // namespace data::server
