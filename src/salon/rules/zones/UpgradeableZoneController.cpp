#include "salon/rules/zones/UpgradeableZoneController.h"

#include <cmath>

namespace salon::rules {

void UpgradeableZoneController::Initialize() {
    VeskoZoneController::Initialize();
    _upgrades = std::make_shared<ZoneUpgradesSubController>(*this, _services->upgradesService,
                                                            _services->upgradesListener);
    _upgrades->Initialize();
}

void UpgradeableZoneController::Dispose() {
    VeskoZoneController::Dispose();
    if (_upgrades) _upgrades->Dispose();
    _upgrades.reset();
}

bool UpgradeableZoneController::IsSelectable() const {
    return Level() >= StaticModel().minLevelForSelect && IsUnlocked();
}

int UpgradeableZoneController::Level() const {
    if (!IsBuilt()) return 0;
    return 1 + (_upgrades ? _upgrades->SumOfThresholdLevels() : 0);
}

float UpgradeableZoneController::GetLevelProgress() const {
    const int factor = StaticModel().levelingUpgradeFactor;
    if (factor == 0) return 0.0f;
    const float sum = static_cast<float>(_upgrades ? _upgrades->SumOfThresholdLevels() : 0);
    return std::fmod(sum, static_cast<float>(factor)) / static_cast<float>(factor);
}

void UpgradeableZoneController::RefreshLevel() {
    // A second level-up would replace the running build and lose its progress; the maximum holds the
    // model's level however far the upgrades went.
    if (!Build() || Build()->IsBuilding() || !Build()->CanLevelUp()) return;
    if (model()->level < Level()) Build()->LevelUp();
}

}  // namespace salon::rules
