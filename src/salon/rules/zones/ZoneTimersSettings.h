#pragma once

#include <nlohmann/json_fwd.hpp>

namespace salon::rules {

// The salon's zone timers asset, in seconds.
struct ZoneTimersSettings {
    float waitBaseTime = 0;        // time-out of the reception queues
    float acceptanceBaseTime = 0;  // attending a client at the reception
    float paymentBaseTime = 0;     // a client's payment
    float shampooBaseTime = 0;     // a shampoo

    // Members under their field names; a missing or bad member keeps its default.
    [[nodiscard]] static ZoneTimersSettings FromJson(const nlohmann::ordered_json& document);
};

}  // namespace salon::rules
