/*
 * Gathers the platform account's details into request parameters, one per setter; the class adds
 * no reply members to those of the shared profile call.
 */
#pragma once

#include <string>
#include <utility>

#include "data/calls/CallPlayerProfile.h"

namespace data::calls {

// Links a platform account to the game account.
class CallUpdateLink : public CallPlayerProfile<CallUpdateLink, "User/UpdateLink"> {
  public:
    void SetId(std::string value) { AddParameter("id", std::move(value)); }
    // Goes out beside `id` as a separate parameter; setting one does not fill the other.
    void SetIdUser(std::string value) { AddParameter("idUser", std::move(value)); }
    void SetSocialNetwork(std::string value) { AddParameter("socialNetwork", std::move(value)); }
    void SetRealName(std::string value) { AddParameter("realName", std::move(value)); }
    void SetEmail(std::string value) { AddParameter("email", std::move(value)); }
    void SetExtra(std::string value) { AddParameter("extra", std::move(value)); }
    // Added as a bool; the other parameters here are strings.
    void SetForceOverride(bool value) { AddParameter<bool>("forceOverride", value); }
};

}  // namespace data::calls

SALON_CALL_REPLY_IN_OWN_UNIT(data::calls::CallUpdateLink);
