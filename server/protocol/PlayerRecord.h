#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "core/json/JsonRecord.h"

namespace server::protocol {

// One linked platform account as the account record carries it.
struct SocialNetworkRecord {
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

// The account record ("player") the server sends; members the client keeps for itself are left out.
struct PlayerRecord {
    std::string id_user;
    std::string device;
    nlohmann::ordered_map<std::string, int> resources;
    nlohmann::ordered_map<std::string, SocialNetworkRecord> social_network_data;
    std::int64_t data_save_time = 0;
    std::optional<std::string> appsflyer_id;

    template <class V>
    void Describe(V& v) {
        v("id_user", id_user);
        v("device", device);
        v("resources", resources);
        v("social_network_data", social_network_data);
        v("data_save_time", data_save_time);
        v("appsflyer_id", appsflyer_id, core::json::MemberOption::SkipNull);
    }
};

}  // namespace server::protocol
