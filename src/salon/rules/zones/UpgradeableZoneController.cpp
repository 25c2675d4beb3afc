/*
 * Derives a zone's level from its upgrades and lets the model's stored level follow through
 * builds. Level gives the target, RefreshLevel starts a build while the model lags behind, and
 * each finished build calls RefreshLevel again.
 */
#include "salon/rules/zones/UpgradeableZoneController.h"

#include <cmath>

namespace salon::rules {

void UpgradeableZoneController::Initialize() {
    VeskoZoneController::Initialize();
    upgrades_ = std::make_shared<ZoneUpgradesSubController>(*this, services_->upgradesService,
                                                            services_->upgradesListener);
    upgrades_->Initialize();
}

void UpgradeableZoneController::Dispose() {
    VeskoZoneController::Dispose();
    if (upgrades_) upgrades_->Dispose();
    upgrades_.reset();
}

bool UpgradeableZoneController::IsSelectable() const {
    return Level() >= StaticModel().minLevelForSelect && IsUnlocked();
}

int UpgradeableZoneController::Level() const {
    if (!IsBuilt()) return 0;
    // A built zone whose upgrades have passed 3 threshold levels is at level 4; without the
    // upgrades object it is at 1.
    return 1 + (upgrades_ ? upgrades_->SumOfThresholdLevels() : 0);
}

float UpgradeableZoneController::GetLevelProgress() const {
    const int factor = StaticModel().levelingUpgradeFactor;
    if (factor == 0) return 0.0f;
    const float sum = static_cast<float>(upgrades_ ? upgrades_->SumOfThresholdLevels() : 0);
    // With a factor of 5 and a sum of 7 the remainder is 2 and the progress 0.4; at a sum of 10 it
    // starts again from 0.
    return std::fmod(sum, static_cast<float>(factor)) / static_cast<float>(factor);
}

void UpgradeableZoneController::RefreshLevel() {
    // A second level-up would replace the running build and lose its progress; the maximum holds the
    // model's level however far the upgrades went.
    if (!Build() || Build()->IsBuilding() || !Build()->CanLevelUp()) return;
    if (model()->level < Level()) Build()->LevelUp();
}

}  // namespace salon::rules
