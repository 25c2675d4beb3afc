#pragma once

#include <string>

namespace salon::rules {

// What a style bubble shows.
struct StyleEmoteSetup {
    bool isResponding = false;  // an employee's answer rather than a client's request
    std::string iconName;       // sprite of the style icon
    std::string tierIconName;   // the style category, lower-cased ("basic")
    bool validStyle = false;    // the style can be done; read only when responding
};

}  // namespace salon::rules
