/*
 * Computes an upgrade's price, threshold band and bonus from its level and its read-only record.
 * The array readers go through Clamped, and the band found by GetCurrentThresholdIndex drives both
 * the bonus sum and the progress value. Nothing is cached, so a changed level shows in the next
 * call.
 */
#include "salon/rules/zones/upgrades/UpgradeModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {
namespace {

template <class T>
T Clamped(const std::vector<T>& array, int index) {
    // Has to come before the clamp: an empty array would make the upper bound -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (array.empty()) return T{};
    return array[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(array.size()) - 1))];
}

// A whole price in 64 bits; what does not fit (or is not a number) reads as one past the int range.
std::int64_t WholePrice(double price) {
    constexpr double kLimit = 9.0e18;  // below the 64-bit maximum, with room for the double's rounding
    // The negated test also catches NaN, for which every ordered comparison is false. Casting such
    // a value, or one too large, to an integer would be undefined.
    if (!(std::abs(price) < kLimit)) return UpgradeModel::kPastIntRange;
    return static_cast<std::int64_t>(price);
}

}  // namespace

// The text is converted on each call, here and in the four accessors below.
eUpgradeType UpgradeModel::Type() const {
    return StringExtensions::ToEnumType<eUpgradeType>(staticModel->type);
}
eUpgradeSystemType UpgradeModel::UpgradeSystemType() const {
    return StringExtensions::ToEnumType<eUpgradeSystemType>(staticModel->systemType);
}
eUpgradeSubSystemType UpgradeModel::UpgradeSubSystemType() const {
    return StringExtensions::ToEnumType<eUpgradeSubSystemType>(staticModel->subsystemType);
}
eUpgradeResourceType UpgradeModel::UpgradeResourceType() const {
    return StringExtensions::ToEnumType<eUpgradeResourceType>(staticModel->resourceType);
}
eUpgradeReachType UpgradeModel::UpgradeReachType() const {
    return StringExtensions::ToEnumType<eUpgradeReachType>(staticModel->reachType);
}

int UpgradeModel::Threshold(int index) const { return Clamped(staticModel->levelsThresholds, index); }
float UpgradeModel::BonusPerThreshold(int index) const {
    return Clamped(staticModel->bonusPerThreshold, index);
}
float UpgradeModel::ExtraBonusOnThreshold(int index) const {
    return Clamped(staticModel->extraBonusOnThreshold, index);
}

std::int64_t UpgradeModel::GetUpgradeCost() const {
    const auto& record = *staticModel;
    // The base price loses its fraction in the cast, so 12.7 gives 12, while prices above level 0
    // are rounded up.
    if (level <= 0) return WholePrice(record.baseCost);
    // The growth is single precision; the sum is double, narrowed to float before its ceiling.
    const double growth = static_cast<double>(
        std::pow(static_cast<float>(record.multiplierFactor), static_cast<float>(level - 1)));
    // With base 10, level factor 2, multiplier 1.5 and level 3, growth is 1.5^2 = 2.25 and the
    // price 10 + 2 * 3 * 2.25 = 23.5, charged as 24.
    const double price = record.baseCost + record.costLevelFactor * level * growth;
    // Narrowing first drops tiny excesses: 5.0000001 becomes 5.0f and costs 5, where a double
    // ceiling would give 6.
    return WholePrice(std::ceil(static_cast<float>(price)));
}

// Counts the thresholds at or below the level. With 10, 25, 50: level 7 gives 0, level 10 gives 1
// and atThreshold, level 30 gives 2.
ThresholdIndex UpgradeModel::GetCurrentThresholdIndex(int forLevel) const {
    const auto& thresholds = staticModel->levelsThresholds;
    // The empty check also guards the back() call below.
    if (forLevel <= 0 || thresholds.empty()) return {};
    // A level beyond the last threshold reads as that threshold.
    forLevel = std::min(forLevel, thresholds.back());
    ThresholdIndex result;
    for (const int threshold : thresholds) {
        if (threshold > forLevel) break;
        ++result.index;
        if (threshold == forLevel) {
            result.atThreshold = true;
            break;
        }
    }
    // On the last threshold the count equals the table size (3 for level 50 above), so it is held
    // to index 2.
    result.index = std::min(result.index, static_cast<int>(thresholds.size()) - 1);
    return result;
}

// A threshold level earns the extra bonus instead of the per-level one, hence the - 1. With
// thresholds 10 and 25, bonuses 1 and 2, extras 5 and 10, level 12 and index 1: band 0 gives 9 * 1
// + 5, band 1 gives 2 * 2, in total 18.
float UpgradeModel::GetUpgradeFromThreshold(int index) const {
    const int current = level;
    float bonus = 0.0f;
    for (int band = 0; band <= index; ++band) {
        const int threshold = Threshold(band);
        const int previous = band == 0 ? 0 : Threshold(band - 1);
        const int levelsInBand = current < threshold ? current - previous : threshold - previous - 1;
        bonus += BonusPerThreshold(band) * static_cast<float>(levelsInBand);
        if (current >= threshold) bonus += ExtraBonusOnThreshold(band);
    }
    return bonus;
}

float UpgradeModel::GetTotalUpgradePercentage(int forLevel) const {
    if (forLevel <= 0) return 0.0f;
    return GetUpgradeFromThreshold(GetCurrentThresholdIndex(forLevel).index) / 100.0f;
}

float UpgradeModel::GetThresholdExperience(bool atMaxLevel) const {
    const auto [index, atThreshold] = GetCurrentThresholdIndex(level);
    // A threshold level starts the next band at 0; the caller's flag turns that into a full bar at
    // the maximum level.
    if (atThreshold) return atMaxLevel ? 1.0f : 0.0f;
    if (level > Threshold(index)) return atMaxLevel ? 1.0f : 0.0f;  // beyond every threshold
    const int previous = index == 0 ? 0 : Threshold(index - 1);
    const int span = Threshold(index) - previous;
    if (span <= 0) return 0.0f;
    // With thresholds 10 and 25, level 16 lies in band 1 and gives 6 / 15 = 0.4.
    return static_cast<float>(level - previous) / static_cast<float>(span);
}

}  // namespace salon::rules
