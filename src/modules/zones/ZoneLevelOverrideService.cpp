/*
 * Maps a zone's level to the level its view shows. The Add overloads write through Insert and end
 * with Sort, because the range checks and FindPreviousOverride rely on ascending order.
 * FindFinalLevel is the reading side: it tries an exact pair, then the offset of the last pair,
 * then the level itself below the first pair, then the offset of the nearest lower pair.
 */
#include "modules/zones/ZoneLevelOverrideService.h"

#include <algorithm>

namespace modules::zones {

void ZoneLevelOverrideService::Insert(int originalLevel, int finalLevel) {
    // Dropping the old pair first keeps one pair per level. Insert appends at the end, so the
    // order is broken until the caller runs Sort.
    Remove(originalLevel);
    levelOverrides_.push_back({originalLevel, finalLevel});
}

void ZoneLevelOverrideService::Sort() {
    std::stable_sort(
        levelOverrides_.begin(), levelOverrides_.end(),
        [](const LevelSetup& a, const LevelSetup& b) { return a.originalLevel < b.originalLevel; });
}

void ZoneLevelOverrideService::Add(int originalLevel, int finalLevel) {
    Insert(originalLevel, finalLevel);
    Sort();
}

void ZoneLevelOverrideService::Add(const std::map<int, int>& overrides) {
    for (const auto& [original, final] : overrides) Insert(original, final);
    Sort();
}

// Given {1, 1, 2} this stores 1->1, 2->1 and 3->2. Pairs above the list's length stay from earlier
// calls.
void ZoneLevelOverrideService::Add(const std::vector<int>& overrideLevels) {
    for (std::size_t i = 0; i < overrideLevels.size(); ++i)
        Insert(static_cast<int>(i) + 1, overrideLevels[i]);
    Sort();
}

// Erasing keeps the order of the remaining pairs, so no Sort is needed here.
void ZoneLevelOverrideService::Remove(int originalLevel) {
    std::erase_if(levelOverrides_,
                  [&](const LevelSetup& pair) { return pair.originalLevel == originalLevel; });
}

std::optional<ZoneLevelOverrideService::LevelSetup> ZoneLevelOverrideService::FindOverride(
    int originalLevel) const {
    const auto it = std::find_if(levelOverrides_.begin(), levelOverrides_.end(),
                                 [&](const LevelSetup& pair) { return pair.originalLevel == originalLevel; });
    if (it == levelOverrides_.end()) return std::nullopt;
    return *it;
}

bool ZoneLevelOverrideService::IsBeyondRange(int originalLevel) const {
    return levelOverrides_.empty() || originalLevel > levelOverrides_.back().originalLevel;
}

int ZoneLevelOverrideService::ExtrapolateBeyondRange(int originalLevel) const {
    if (levelOverrides_.empty()) return originalLevel;
    const auto& last = levelOverrides_.back();
    return originalLevel + (last.finalLevel - last.originalLevel);
}

std::optional<ZoneLevelOverrideService::LevelSetup> ZoneLevelOverrideService::FindPreviousOverride(
    int originalLevel) const {
    std::optional<LevelSetup> previous;
    for (const auto& pair : levelOverrides_) {
        // Stopping at the first pair not below the level leaves the nearest lower one in previous;
        // this holds only while the pairs are sorted.
        if (pair.originalLevel >= originalLevel) break;
        previous = pair;
    }
    return previous;
}

int ZoneLevelOverrideService::InterpolateInsideRange(int originalLevel) const {
    const auto previous = FindPreviousOverride(originalLevel);
    return previous ? originalLevel + (previous->finalLevel - previous->originalLevel) : originalLevel;
}

// With pairs 2->1 and 5->3, level 5 gives 3, level 7 gives 7 + (3 - 5) = 5, level 1 stays 1 and
// level 4 gives 4 + (1 - 2) = 3.
int ZoneLevelOverrideService::FindFinalLevel(int originalLevel) const {
    if (levelOverrides_.empty()) return originalLevel;
    if (const auto pair = FindOverride(originalLevel)) return pair->finalLevel;
    if (IsBeyondRange(originalLevel)) return ExtrapolateBeyondRange(originalLevel);
    if (originalLevel < levelOverrides_.front().originalLevel) return originalLevel;
    return InterpolateInsideRange(originalLevel);
}

}  // namespace modules::zones
