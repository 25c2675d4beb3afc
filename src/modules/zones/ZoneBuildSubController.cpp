#include "modules/zones/ZoneBuildSubController.h"

#include <algorithm>
#include <utility>

#include "modules/zones/ZoneController.h"

namespace modules::zones {

ZoneBuildSubController::ZoneBuildSubController(ZoneController& zone,
                                               std::shared_ptr<Secondary::IZoneSettings> settings,
                                               std::shared_ptr<Secondary::IZoneBuildJobViewsPool> viewsPool,
                                               std::shared_ptr<Secondary::IZonesEventsListenerProxy> listener)
    : ZoneSubController(zone),
      settings_(std::move(settings)),
      viewsPool_(std::move(viewsPool)),
      listener_(std::move(listener)) {}

bool ZoneBuildSubController::IsUnderMaxLevel() const {
    return zone.model()->level < zone.model()->templateModel->maxLevel;
}

// Every call into the job holds its own reference: the job's finish drops `buildJob_` from inside the
// job's own call. The tick, run every frame, leaves that to the job's finish, which holds itself.

void ZoneBuildSubController::Load(const std::optional<BuildJobSaveModel>& saveModel) {
    if (!saveModel || saveModel->duration <= saveModel->timeElapsed) return;
    LevelUp();
    if (const auto job = buildJob_) job->Load(*saveModel);
}

std::optional<BuildJobSaveModel> ZoneBuildSubController::Save() const {
    if (!buildJob_) return std::nullopt;
    return buildJob_->Save();
}

void ZoneBuildSubController::LevelUp() {
    const float duration = zone.model()->GetBuildDuration(zone.model()->level + 1);
    if (duration <= 0) {
        OnBuildJobFinished();
        return;
    }
    static const std::vector<float> kNoFactors;
    const auto& factors = settings_ ? settings_->BuildSpeedFactors() : kNoFactors;
    const auto self = std::static_pointer_cast<ZoneBuildSubController>(weak_from_this().lock());
    buildJob_ = std::make_shared<BuildJobController>(factors, duration, self);
    zone.SetBuildRunning(true);
    if (const auto job = buildJob_) job->StartJob();
}

void ZoneBuildSubController::LevelUpInstantly() {
    zone.model()->level += 1;
    if (const auto& view = zone.baseView()) view->ShowLevel(zone.model()->level);
    if (zone.Slots()) zone.Slots()->RefreshSlots();
}

void ZoneBuildSubController::FinishBuildingProcess() {
    if (const auto job = buildJob_; job && job->IsWorking()) job->FinishJob();
}

void ZoneBuildSubController::SpeedUp() {
    if (const auto job = buildJob_) job->SpeedUp();
}

void ZoneBuildSubController::SpeedDown() {
    if (const auto job = buildJob_) job->SpeedDown();
}

void ZoneBuildSubController::OnBuildJobStarted() {
    if (!view_ && viewsPool_) view_ = viewsPool_->Spawn();
    viewShowsProgress_ = view_ && view_->ShowsProgress();
    if (view_) {
        view_->BindTo(zone);
        view_->ShowProgress(0.0f);
        view_->ShowRemainingTime(buildJob_ ? buildJob_->RemainingDuration() : 0.0f);
        view_->ShowSpeed(SpeedLevel());
        view_->Show();
    }
    if (const auto& view = zone.baseView()) view->ShowBuilding();
    if (listener_) listener_->OnZoneBuildStarted(zone);
}

void ZoneBuildSubController::ShowProgressOnJobView(float progress) {
    view_->ShowProgress(buildJob_ ? buildJob_->Progress() : progress);
    view_->ShowRemainingTime(buildJob_ ? buildJob_->RemainingDuration() : 0.0f);
}

void ZoneBuildSubController::OnBuildJobSpeedChanged(int speedLevel) {
    if (view_) view_->ShowSpeed(speedLevel);
}

void ZoneBuildSubController::OnBuildJobFinished() {
    // The listener may dispose the zone: both are held until the zone's own hook has run.
    const auto heldZone = zone.weak_from_this().lock();
    const auto self = weak_from_this().lock();
    buildJob_.reset();
    zone.SetBuildRunning(false);
    auto& model = *zone.model();
    // Held to the maximum, but never below a level already past it (LevelUpInstantly has no cap).
    model.level = std::max(model.level, std::min(model.level + 1, model.templateModel->maxLevel));
    viewShowsProgress_ = false;
    if (auto view = std::move(view_)) {
        view_.reset();
        if (viewsPool_) viewsPool_->Despawn(view);
    }
    zone.ShowViewCurrentLevel();
    if (listener_) listener_->OnZoneBuildFinished(zone);
    // The finished level is told first; then a derived zone may start its next one.
    if (zone.Build() == this) zone.OnBuildFinishedInternal();
}

}  // namespace modules::zones
