#pragma once

#include <cstdint>
#include <string>

namespace server::protocol {

// A chest a user holds, as the server stores it and replies send it; times are Unix seconds.
struct ChestRecord {
    std::string id;
    std::string templateId;
    std::string arena;
    bool isOpening = false;
    std::int64_t startOpenTime = 0;
    std::int64_t finishOpenTime = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("arena", arena);
        v("isOpening", isOpening);
        v("startOpenTime", startOpenTime);
        v("finishOpenTime", finishOpenTime);
    }
};

}  // namespace server::protocol
