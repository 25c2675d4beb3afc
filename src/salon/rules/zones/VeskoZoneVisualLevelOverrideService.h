#pragma once

#include <vector>

namespace salon::rules {

// Maps a zone's logical levels to visual levels: entry i of the override array is the lowest level that
// shows visual level i.
class VeskoZoneVisualLevelOverrideService {
  public:
    struct LevelSetup {
        int originalLevel = 0;
        int finalLevel = 0;
    };

    void Initialize() { levelOverrides_.clear(); }
    // Appends the entries; earlier ones stay.
    void SetLevelsOverride(const std::vector<int>& visualLevels);
    [[nodiscard]] int FindFinalVisualLevel(int originalLevel) const;
    void Clear() { levelOverrides_.clear(); }
    void Dispose() { Clear(); }

  private:
    std::vector<LevelSetup> levelOverrides_;
};

}  // namespace salon::rules
