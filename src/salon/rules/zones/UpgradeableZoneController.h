#pragma once

#include <memory>

#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"

namespace salon::rules {

// A salon zone whose level follows its upgrades: 0 while unbuilt, else 1 + the threshold levels its
// upgrades have passed. The model's level catches up one build at a time.
class UpgradeableZoneController : public VeskoZoneController {
  public:
    using VeskoZoneController::VeskoZoneController;

    // Null before Initialize and after Dispose.
    [[nodiscard]] ZoneUpgradesSubController* Upgrades() const { return upgrades_.get(); }
    [[nodiscard]] const std::shared_ptr<VeskoZoneModel>& Model() const { return veskoModel(); }

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] bool IsSelectable() const override;

    [[nodiscard]] int Level() const;
    // The threshold levels modulo the leveling factor, over the factor; 0 for a factor of 0.
    [[nodiscard]] float GetLevelProgress() const;
    // Starts one level-up when the model's level is below Level, under its maximum, and no build is
    // running; each finished build checks again, so the model catches up one level at a time.
    void RefreshLevel();

  protected:
    [[nodiscard]] int ViewLevel() const override { return Level(); }
    void OnBuildFinishedInternal() override { RefreshLevel(); }

  private:
    std::shared_ptr<ZoneUpgradesSubController> upgrades_;
};

}  // namespace salon::rules
