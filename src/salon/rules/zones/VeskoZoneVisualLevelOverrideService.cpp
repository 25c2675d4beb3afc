#include "salon/rules/zones/VeskoZoneVisualLevelOverrideService.h"

namespace salon::rules {

void VeskoZoneVisualLevelOverrideService::SetLevelsOverride(const std::vector<int>& visualLevels) {
    for (std::size_t i = 0; i < visualLevels.size(); ++i)
        levelOverrides_.push_back({visualLevels[i], static_cast<int>(i)});
}

int VeskoZoneVisualLevelOverrideService::FindFinalVisualLevel(int originalLevel) const {
    if (levelOverrides_.empty()) return originalLevel;
    for (const auto& entry : levelOverrides_) {
        if (entry.originalLevel == originalLevel) return entry.finalLevel;
    }
    const auto& last = levelOverrides_.back();
    if (last.originalLevel < originalLevel) return originalLevel + last.finalLevel - last.originalLevel;
    // The entry before the first one at or above the level (the first entry when that is the first).
    const LevelSetup* preceding = &levelOverrides_.front();
    for (const auto& entry : levelOverrides_) {
        if (entry.originalLevel >= originalLevel) break;
        preceding = &entry;
    }
    return preceding->finalLevel;
}

}  // namespace salon::rules
