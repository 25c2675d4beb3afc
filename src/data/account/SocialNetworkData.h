#pragma once

#include <string>

namespace data::account {

// One platform account linked to the game account.
struct SocialNetworkData {
    std::string id;
    std::string social_network;
    std::string real_name;
    std::string email;
    std::string extra;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("social_network", social_network);
        v("real_name", real_name);
        v("email", email);
        v("extra", extra);
    }
};

}  // namespace data::account
