#pragma once

#include <memory>
#include <optional>

#include "modules/zones/BuildJobController.h"
#include "modules/zones/BuildJobSaveModel.h"
#include "modules/zones/Secondary/IBuildJobListener.h"
#include "modules/zones/Secondary/IZoneBuildJobView.h"
#include "modules/zones/Secondary/IZoneBuildJobViewsPool.h"
#include "modules/zones/Secondary/IZoneSettings.h"
#include "modules/zones/Secondary/IZonesEventsListenerProxy.h"
#include "modules/zones/ZoneSubController.h"

namespace modules::zones {

// A zone's level-ups: each runs as a build job with the settings' speed factors; a finished job raises the
// level by 1 (up to the maximum), shows it and tells the game.
class ZoneBuildSubController : public ZoneSubController, public Secondary::IBuildJobListener {
  public:
    ZoneBuildSubController(ZoneController& zone, std::shared_ptr<Secondary::IZoneSettings> settings,
                           std::shared_ptr<Secondary::IZoneBuildJobViewsPool> viewsPool,
                           std::shared_ptr<Secondary::IZonesEventsListenerProxy> listener);

    [[nodiscard]] bool CanLevelUp() const { return IsUnderMaxLevel(); }
    [[nodiscard]] bool IsUnderMaxLevel() const;
    [[nodiscard]] bool IsBuilding() const { return buildJob_ && buildJob_->IsWorking(); }
    // The job's progress while building, else 1.
    [[nodiscard]] float Progress() const { return IsBuilding() ? buildJob_->Progress() : 1.0f; }
    // The job's remaining real seconds while building, else 0.
    [[nodiscard]] float RemainingTime() const { return IsBuilding() ? buildJob_->RemainingDuration() : 0.0f; }
    [[nodiscard]] int SpeedLevel() const { return buildJob_ ? buildJob_->SpeedLevel() : 0; }
    [[nodiscard]] const std::shared_ptr<BuildJobController>& BuildJob() const { return buildJob_; }
    [[nodiscard]] const std::shared_ptr<Secondary::IZoneBuildJobView>& View() const { return view_; }

    virtual void Initialize() {}
    virtual void Dispose() {}
    // Ticks the running build; the job's finish drops `buildJob_` from inside the job's own call, which
    // holds the job. The job's progress comes straight here: this controller is its listener and is alive.
    // Defined with the zone (ZoneController.h), so the registry's walk runs it inline.
    inline void Tick(float deltaTime);
    // Resumes a saved unfinished build: a fresh job for the next level takes the saved work and speed.
    void Load(const std::optional<BuildJobSaveModel>& saveModel);
    [[nodiscard]] std::optional<BuildJobSaveModel> Save() const;

    // Starts building the next level; a level without build time is reached at once. Callers check
    // CanLevelUp.
    void LevelUp();
    // One level more at once: no cap, no job, no event.
    void LevelUpInstantly();
    // Completes the running build now.
    void FinishBuildingProcess();
    void SpeedUp();
    void SpeedDown();

    void OnBuildJobStarted() override;
    // Final: the tick calls it directly. Defined with the zone, like Tick.
    inline void OnBuildJobUpdated(float progress) final;
    void OnBuildJobSpeedChanged(int speedLevel) override;
    void OnBuildJobFinished() override;

  private:
    [[gnu::noinline]] void ShowProgressOnJobView(float progress);

    std::shared_ptr<BuildJobController> buildJob_;  // read on every tick: first
    bool viewShowsProgress_ = false;                // what view_ answered when it was taken
    std::shared_ptr<Secondary::IZoneSettings> settings_;
    std::shared_ptr<Secondary::IZoneBuildJobViewsPool> viewsPool_;
    std::shared_ptr<Secondary::IZonesEventsListenerProxy> listener_;
    std::shared_ptr<Secondary::IZoneBuildJobView> view_;
};

}  // namespace modules::zones
