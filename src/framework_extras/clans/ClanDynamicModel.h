#pragma once

#include <map>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "core/json/JsonFwd.h"
#include "framework_extras/clans/IClanMember.h"

namespace core::json {
class JsonReader;
}  // namespace core::json

namespace framework_extras::clans {

// One clan as the server sends it; the keys are the field names.
class ClanDynamicModel {
  public:
    // Member id to member, in the order the server sent them.
    using Members = nlohmann::ordered_map<std::string, std::shared_ptr<IClanMember>>;

    virtual ~ClanDynamicModel() = default;

    std::string id;
    std::string name;
    std::string description;
    std::string leaderId;
    Members members;
    std::map<std::string, std::string> visuals;
    int score = 0;
    int maxMembers = 0;
    std::string countryCode;
    int membersCount = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("name", name);
        v("description", description);
        v("leaderId", leaderId);
        if constexpr (std::is_same_v<V, core::json::JsonReader>) {
            // A received member list replaces the old one whole, so members who left disappear.
            std::optional<Members> received;
            v("members", received);
            if (received) members = std::move(*received);
        } else {
            v("members", members);
        }
        v("visuals", visuals);
        v("score", score);
        v("maxMembers", maxMembers);
        v("countryCode", countryCode);
        v("membersCount", membersCount);
    }
};

}  // namespace framework_extras::clans
