#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "salon/rules/zones/upgrades/UpgradeStaticModel.h"

namespace salon::rules {

// The prerequisites of one level: names (statistics of completed stories or upgrade ids of the same
// zone) and the value each must reach.
struct PrerequisitesSetup {
    std::vector<std::string> names;
    std::vector<float> values;
};

// Reads the bracketed groups of the game data's prerequisite texts.
struct UpgradePrerequisites {
    // The groups of "[A],[B,C]" in order, each trimmed of its brackets and split at "," (empty pieces and
    // spaces kept). A group is "[" (or "[[") followed by the text up to the next "]" holding no "[".
    // Read in one pass over the text, so its length is not bounded by a recursion depth.
    [[nodiscard]] static std::vector<std::vector<std::string>> ReadGroups(std::string_view text);
    // A piece that is not a number reads as 0.
    [[nodiscard]] static float ReadValue(std::string_view piece);
    // The prerequisites by level; none when a text or the levels are missing. A level without a group of
    // names and values, or listed twice, is left out with an error line.
    [[nodiscard]] static std::map<int, PrerequisitesSetup> ByLevel(const UpgradeStaticModel& record);
};

}  // namespace salon::rules
