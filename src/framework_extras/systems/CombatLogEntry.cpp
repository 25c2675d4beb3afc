/*
 * Reads the three maps of a combat log record: one method lists the keys of a map, its partner
 * returns the value for one key. The keys come out in ascending order, because std::map iterates
 * that way.
 */
#include "framework_extras/systems/CombatLogEntry.h"

#include <map>

#include "platform/log/Log.h"

namespace framework_extras::systems {
namespace {

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// An id without an entry gives 0, so callers cannot tell it from a recorded change of 0. Using
// find instead of operator[] keeps the lookup from adding keys to the record.
int AmountIn(const std::map<std::string, int>& deltas, const std::string& id) {
    const auto it = deltas.find(id);
    return it == deltas.end() ? 0 : it->second;
}

}  // namespace

std::vector<std::string> CombatLogEntry::OpponentClanVisualElements() const {
    return KeysOf(Data->opponentClanVisuals);
}
std::vector<std::string> CombatLogEntry::ResourceIds() const { return KeysOf(Data->resourceDeltas); }
std::vector<std::string> CombatLogEntry::ItemIds() const { return KeysOf(Data->itemDeltas); }

// Unlike the delta lookups, a miss here is logged, and the result is then an empty string.
std::string CombatLogEntry::GetOpponentClanVisual(const std::string& elementId) const {
    const auto it = Data->opponentClanVisuals.find(elementId);
    if (it != Data->opponentClanVisuals.end()) return it->second;
    platform::Log::Warning("No visual element " + elementId + " found in combat log entry " + Data->id +
                           " for the opponents clan.");
    return {};
}

int CombatLogEntry::GetResourceDelta(const std::string& resourceId) const {
    return AmountIn(Data->resourceDeltas, resourceId);
}
int CombatLogEntry::GetItemDelta(const std::string& itemId) const {
    return AmountIn(Data->itemDeltas, itemId);
}

}  // namespace framework_extras::systems
