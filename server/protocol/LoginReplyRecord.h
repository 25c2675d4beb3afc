#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "core/json/JsonRecord.h"
#include "server/protocol/PlayerRecord.h"

namespace server::protocol {

// The static game-data document the client must hold: its name and the MD5 of its text.
struct GameDataBundleRecord {
    std::string bundleName;
    std::string crc;

    template <class V>
    void Describe(V& v) {
        v("bundleName", bundleName);
        v("crc", crc);
    }
};

// The members of a login or registration reply.
struct LoginReplyRecord {
    std::string session;
    std::int64_t time_reference = 0;
    PlayerRecord player;
    core::json::Json dynamicData = core::json::Json::object();
    GameDataBundleRecord gameDataBundle;
    std::optional<bool> first_session_of_day;  // login only

    template <class V>
    void Describe(V& v) {
        v("session", session);
        v("time_reference", time_reference);
        v("player", player);
        v("dynamicData", dynamicData);
        v("gameDataBundle", gameDataBundle);
        v("first_session_of_day", first_session_of_day, core::json::MemberOption::SkipNull);
    }
};

}  // namespace server::protocol
