#pragma once

#include <map>
#include <optional>
#include <vector>

namespace modules::zones {

// The visual level a zone view shows for each zone level: pairs (originalLevel -> finalLevel), kept sorted
// by originalLevel, at most one per level. Levels above the last pair keep its offset; levels below the
// first, and every level while there are no pairs, show themselves.
class ZoneLevelOverrideService {
  public:
    struct LevelSetup {
        int originalLevel = 0;
        int finalLevel = 0;
        bool operator==(const LevelSetup&) const = default;
    };

    // Replaces the pair of that level.
    void Add(int originalLevel, int finalLevel);
    void Add(const std::map<int, int>& overrides);
    // Pairs (i + 1 -> overrideLevels[i]).
    void Add(const std::vector<int>& overrideLevels);
    void Remove(int originalLevel);
    void Clear() { levelOverrides_.clear(); }

    [[nodiscard]] int FindFinalLevel(int originalLevel) const;
    [[nodiscard]] std::optional<LevelSetup> FindOverride(int originalLevel) const;
    // Above the highest pair; true without pairs.
    [[nodiscard]] bool IsBeyondRange(int originalLevel) const;
    // The level plus the offset of the highest pair.
    [[nodiscard]] int ExtrapolateBeyondRange(int originalLevel) const;
    // The level plus the offset of the nearest pair below it; the level itself without one.
    [[nodiscard]] int InterpolateInsideRange(int originalLevel) const;
    [[nodiscard]] std::optional<LevelSetup> FindPreviousOverride(int originalLevel) const;

    [[nodiscard]] const std::vector<LevelSetup>& levelOverrides() const { return levelOverrides_; }

  private:
    void Insert(int originalLevel, int finalLevel);
    void Sort();

    std::vector<LevelSetup> levelOverrides_;
};

}  // namespace modules::zones
