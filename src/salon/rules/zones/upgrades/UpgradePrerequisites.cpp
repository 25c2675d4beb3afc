/*
 * Turns the bracketed prerequisite texts of an upgrade record into a map from level to names and
 * values. ByLevel reads both texts with ReadGroups and matches them to the level list by position;
 * ReadGroups finds each group with GroupEnd and cuts it with Split. Malformed text does not stop
 * the reading: brackets that form no group are stepped over and unreadable numbers become 0.
 */
#include "salon/rules/zones/upgrades/UpgradePrerequisites.h"

#include <charconv>

#include "platform/log/Log.h"

namespace salon::rules {
namespace {

// The end (the "]") of a group body starting at `from`: the first "]" with no "[" before it; npos when a
// "[" or the end of the text comes first.
std::size_t GroupEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == ']') return i;
        if (text[i] == '[') return std::string_view::npos;
    }
    return std::string_view::npos;
}

// Strips every bracket at both ends, so "[[B,C]" gives "B" and "C".
std::vector<std::string> Split(std::string_view group) {
    while (!group.empty() && (group.front() == '[' || group.front() == ']')) group.remove_prefix(1);
    while (!group.empty() && (group.back() == '[' || group.back() == ']')) group.remove_suffix(1);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t comma = group.find(','); comma != std::string_view::npos;
         comma = group.find(',', start)) {
        pieces.emplace_back(group.substr(start, comma - start));
        start = comma + 1;
    }
    // The rest after the last comma is added even when empty: "[]" gives one empty piece, and
    // "[A,]" gives "A" and an empty one.
    pieces.emplace_back(group.substr(start));
    return pieces;
}

}  // namespace

std::vector<std::vector<std::string>> UpgradePrerequisites::ReadGroups(std::string_view text) {
    std::vector<std::vector<std::string>> groups;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        std::size_t end = GroupEnd(text, i + 1);
        // A second "[" may open the group.
        if (end == std::string_view::npos && i + 1 < text.size() && text[i + 1] == '[')
            end = GroupEnd(text, i + 2);
        if (end == std::string_view::npos) {
            // Steps over this bracket only, so a later one can still open a group: "[x[A]" yields
            // the group "A".
            ++i;
            continue;
        }
        groups.push_back(Split(text.substr(i, end - i + 1)));
        // Continues behind the closing bracket. In "[[A],[B]]" the comma and the final "]" are
        // then skipped as text outside a group.
        i = end + 1;
    }
    return groups;
}

float UpgradePrerequisites::ReadValue(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so "+5" needs it removed.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    float value = 0;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The whole piece must be consumed: "12" reads as 12, but "12abc" stops early and reads as 0.
    // A number outside the float range also gives 0.
    if (piece.empty() || ec != std::errc() || ptr != end) return 0.0f;
    return value;
}

std::map<int, PrerequisitesSetup> UpgradePrerequisites::ByLevel(const UpgradeStaticModel& record) {
    std::map<int, PrerequisitesSetup> byLevel;
    if (record.prerequisitesRaw.empty() || record.prerequisitesValuesRaw.empty() ||
        record.prerequisitesLevels.empty())
        return byLevel;
    // Levels 5 and 10 with names "[A],[B,C]" and values "[1],[2,3]" give level 5 A = 1, and level
    // 10 B = 2 and C = 3.
    const auto names = ReadGroups(record.prerequisitesRaw);
    const auto values = ReadGroups(record.prerequisitesValuesRaw);
    for (std::size_t i = 0; i < record.prerequisitesLevels.size(); ++i) {
        const int level = record.prerequisitesLevels[i];
        // Groups beyond the end of the level list are never looked at.
        if (i >= names.size() || i >= values.size()) {
            platform::Log::Error("#Upgrades# Upgrade " + record.id +
                                 " has no prerequisites group for level " + std::to_string(level) +
                                 "; that level has none.");
            continue;
        }
        // A repeated level still uses up its position, so the levels after it keep their own
        // groups.
        if (byLevel.contains(level)) {
            platform::Log::Error("#Upgrades# Upgrade " + record.id + " lists the prerequisites of level " +
                                 std::to_string(level) + " twice; the first is kept.");
            continue;
        }
        PrerequisitesSetup setup;
        setup.names = names[i];
        for (const auto& piece : values[i]) setup.values.push_back(ReadValue(piece));
        byLevel.emplace(level, std::move(setup));
    }
    return byLevel;
}

}  // namespace salon::rules
