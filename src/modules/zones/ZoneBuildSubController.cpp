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
      _settings(std::move(settings)),
      _viewsPool(std::move(viewsPool)),
      _listener(std::move(listener)) {}

bool ZoneBuildSubController::IsUnderMaxLevel() const {
    return zone.model()->level < zone.model()->templateModel->maxLevel;
}

// Every call into the job holds its own reference: the job's finish drops `_buildJob` from inside the
// job's own call. The tick, run every frame, leaves that to the job's finish, which holds itself.

void ZoneBuildSubController::Load(const std::optional<BuildJobSaveModel>& saveModel) {
    if (!saveModel || saveModel->duration <= saveModel->timeElapsed) return;
    LevelUp();
    if (const auto job = _buildJob) job->Load(*saveModel);
}

std::optional<BuildJobSaveModel> ZoneBuildSubController::Save() const {
    if (!_buildJob) return std::nullopt;
    return _buildJob->Save();
}

void ZoneBuildSubController::LevelUp() {
    const float duration = zone.model()->GetBuildDuration(zone.model()->level + 1);
    if (duration <= 0) {
        OnBuildJobFinished();
        return;
    }
    static const std::vector<float> kNoFactors;
    const auto& factors = _settings ? _settings->BuildSpeedFactors() : kNoFactors;
    const auto self = std::static_pointer_cast<ZoneBuildSubController>(weak_from_this().lock());
    _buildJob = std::make_shared<BuildJobController>(factors, duration, self);
    zone.SetBuildRunning(true);
    if (const auto job = _buildJob) job->StartJob();
}

void ZoneBuildSubController::LevelUpInstantly() {
    zone.model()->level += 1;
    if (const auto& view = zone.baseView()) view->ShowLevel(zone.model()->level);
    if (zone.Slots()) zone.Slots()->RefreshSlots();
}

void ZoneBuildSubController::FinishBuildingProcess() {
    if (const auto job = _buildJob; job && job->IsWorking()) job->FinishJob();
}

void ZoneBuildSubController::SpeedUp() {
    if (const auto job = _buildJob) job->SpeedUp();
}

void ZoneBuildSubController::SpeedDown() {
    if (const auto job = _buildJob) job->SpeedDown();
}

void ZoneBuildSubController::OnBuildJobStarted() {
    if (!_view && _viewsPool) _view = _viewsPool->Spawn();
    _viewShowsProgress = _view && _view->ShowsProgress();
    if (_view) {
        _view->BindTo(zone);
        _view->ShowProgress(0.0f);
        _view->ShowRemainingTime(_buildJob ? _buildJob->RemainingDuration() : 0.0f);
        _view->ShowSpeed(SpeedLevel());
        _view->Show();
    }
    if (const auto& view = zone.baseView()) view->ShowBuilding();
    if (_listener) _listener->OnZoneBuildStarted(zone);
}

void ZoneBuildSubController::ShowProgressOnJobView(float progress) {
    _view->ShowProgress(_buildJob ? _buildJob->Progress() : progress);
    _view->ShowRemainingTime(_buildJob ? _buildJob->RemainingDuration() : 0.0f);
}

void ZoneBuildSubController::OnBuildJobSpeedChanged(int speedLevel) {
    if (_view) _view->ShowSpeed(speedLevel);
}

void ZoneBuildSubController::OnBuildJobFinished() {
    // The listener may dispose the zone: both are held until the zone's own hook has run.
    const auto heldZone = zone.weak_from_this().lock();
    const auto self = weak_from_this().lock();
    _buildJob.reset();
    zone.SetBuildRunning(false);
    auto& model = *zone.model();
    // Held to the maximum, but never below a level already past it (LevelUpInstantly has no cap).
    model.level = std::max(model.level, std::min(model.level + 1, model.templateModel->maxLevel));
    _viewShowsProgress = false;
    if (auto view = std::move(_view)) {
        _view.reset();
        if (_viewsPool) _viewsPool->Despawn(view);
    }
    zone.ShowViewCurrentLevel();
    if (_listener) _listener->OnZoneBuildFinished(zone);
    // The finished level is told first; then a derived zone may start its next one.
    if (zone.Build() == this) zone.OnBuildFinishedInternal();
}

}  // namespace modules::zones
