/*
 * Reads back the per-key delta table: keys come out in the map's ascending order, and a key that
 * was never added reads as 0 without being inserted.
 */
#include "salon/game/away/SimulationResult.h"

namespace salon::game::away {

std::vector<std::string> SimulationResult::DeltaKeys() const {
    std::vector<std::string> keys;
    keys.reserve(deltas_.size());
    for (const auto& [key, delta] : deltas_) keys.push_back(key);
    return keys;
}

int SimulationResult::GetAmountDelta(const std::string& key) const {
    const auto found = deltas_.find(key);
    return found == deltas_.end() ? 0 : found->second;
}

}  // namespace salon::game::away
