#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "salon/rules/zones/upgrades/UpgradeEnums.h"
#include "salon/rules/zones/upgrades/UpgradeStaticModel.h"

namespace salon::rules {

// Where a level stands among the thresholds t0 < t1 < ... : index 0 below t0, 1 from t0 up to t1 - 1, and
// so on, held to the last band; atThreshold on a threshold level itself.
struct ThresholdIndex {
    int index = 0;
    bool atThreshold = false;
};

// An upgrade's level and the price, band and bonus formulas over its record. Levels above the last
// threshold read as that threshold, and arrays shorter than the thresholds read their last entry (0 when
// empty), so broken game data never reads out of range.
class UpgradeModel {
  public:
    explicit UpgradeModel(std::shared_ptr<const UpgradeStaticModel> staticModel_)
        : staticModel(std::move(staticModel_)) {}

    std::shared_ptr<const UpgradeStaticModel> staticModel;  // never null
    int level = 0;

    [[nodiscard]] eUpgradeType Type() const;
    [[nodiscard]] eUpgradeSystemType UpgradeSystemType() const;
    [[nodiscard]] eUpgradeSubSystemType UpgradeSubSystemType() const;
    [[nodiscard]] eUpgradeResourceType UpgradeResourceType() const;
    [[nodiscard]] eUpgradeReachType UpgradeReachType() const;

    // One past the int range: what no int balance affords.
    static constexpr std::int64_t kPastIntRange = std::int64_t{std::numeric_limits<int>::max()} + 1;

    // The price of the next level at the current level, in 64 bits: data whose formula outgrows an int
    // gives a price past the int range, and one that outgrows 64 bits (or is not a number) kPastIntRange.
    [[nodiscard]] std::int64_t GetUpgradeCost() const;
    [[nodiscard]] ThresholdIndex GetCurrentThresholdIndex(int forLevel) const;
    // The bonus of bands 0 .. index at the current level, in percent.
    [[nodiscard]] float GetUpgradeFromThreshold(int index) const;
    // The bonus at a level as a fraction; 0 at level 0 or below.
    [[nodiscard]] float GetTotalUpgradePercentage(int forLevel) const;
    // Progress inside the current band at the current level.
    [[nodiscard]] float GetThresholdExperience(bool atMaxLevel) const;

    // The threshold of band `index`, held to the table; 0 without thresholds.
    [[nodiscard]] int Threshold(int index) const;
    [[nodiscard]] float BonusPerThreshold(int index) const;
    [[nodiscard]] float ExtraBonusOnThreshold(int index) const;
};

}  // namespace salon::rules
