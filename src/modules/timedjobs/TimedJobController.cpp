#include "modules/timedjobs/TimedJobController.h"

#include <algorithm>
#include <utility>

namespace modules::timedjobs {

TimedJobController::TimedJobController(
    std::unique_ptr<TimedJobModel> model,
    std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
    std::weak_ptr<Secondary::ITimedJobEventsListener> listener,
    std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool)
    : _model(model ? std::move(model) : std::make_unique<TimedJobModel>(0, 0.0f, TimedJobEffects{})),
      _speedFactorService(std::move(speedFactorService)),
      _listener(std::move(listener)),
      _listenerTarget(_listener.lock().get()),
      _viewsPool(std::move(viewsPool)) {
    _ownState.flags.hasSpeedFactorService = _speedFactorService != nullptr;
    UpdateShowsProgress();
    ClearProgressRelay();
}

void TimedJobController::RelayProgressTo(std::weak_ptr<Secondary::ITimedJobEventsListener> target) {
    auto* relayTarget = target.lock().get();
    if (!relayTarget) {
        ClearProgressRelay();
        return;
    }
    _hot->progressTarget = relayTarget;
    _hot->progress = std::move(target);
}

void TimedJobController::ClearProgressRelay() {
    _hot->progressTarget = _listenerTarget;
    _hot->progress = _listener;
}

float TimedJobController::Progress() const {
    if (_model->duration <= 0) return 1.0f;
    return static_cast<float>(std::clamp(_model->timeElapsed / _model->duration, 0.0, 1.0));
}

void TimedJobController::Start() {
    _hot->flags.isWorking = true;
    _hot->flags.isFinished = false;
    _model->timeElapsed = 0;
    for (const auto& effect : _model->effects) effect->Start();
    if (_view) _view->ShowStart();
    if (auto listener = Listener()) listener->OnJobStarted(*this);
}

void TimedJobController::UpdateShowsProgress() {
    _hot->flags.showsProgress = _view != nullptr || !_model->effects.empty();
}

void TimedJobController::ShowProgress() {
    const float progress = Progress();
    ApplyEffects(progress);
    if (_view) _view->ShowProgress(progress);
}

void TimedJobController::Finish() {
    if (_hot->flags.isFinished) return;
    _hot->flags.isWorking = false;
    _hot->flags.isFinished = true;
    for (const auto& effect : _model->effects) effect->Finish();
    if (_view) _view->ShowFinish();
    if (auto listener = Listener()) listener->OnJobFinished(*this);
}

void TimedJobController::ApplyEffects(float progress) {
    for (const auto& effect : _model->effects) effect->Apply(progress);
}

TimedJobSaveModel TimedJobController::Save() const {
    return TimedJobSaveModel{_model->duration, static_cast<float>(_model->timeElapsed), _model->speedFactor};
}

void TimedJobController::Load(const TimedJobSaveModel& saveModel) {
    _model->timeElapsed = saveModel.timeElapsed;
    _model->speedFactor = saveModel.speedFactor;
    _hot->flags.isFinished = false;
    auto listener = Listener();
    if (_model->duration > _model->timeElapsed) {
        _hot->flags.isWorking = true;
        if (listener) listener->OnJobStarted(*this);
        if (listener) listener->OnJobProgress(*this);
    } else {
        _hot->flags.isWorking = false;
        if (listener) listener->OnJobFinished(*this);
    }
}

void TimedJobController::BindView(std::shared_ptr<Secondary::ITimedJobView> view) {
    _view = std::move(view);
    UpdateShowsProgress();
    if (_view && _hot->flags.isWorking) _view->ShowStart();
}

void TimedJobController::UnbindView() {
    _view.reset();
    UpdateShowsProgress();
}

std::shared_ptr<Secondary::ITimedJobView> TimedJobController::SpawnInWorld() {
    if (!_viewsPool) return nullptr;
    auto view = _viewsPool->Spawn();
    BindView(view);
    return view;
}

void TimedJobController::DespawnFromWorld() {
    auto view = std::move(_view);
    UnbindView();
    if (view && _viewsPool) _viewsPool->Despawn(view);
}

}  // namespace modules::timedjobs
