/*
 * Handles the turns in a job's life around the inline tick: start, finish, save and load, the
 * progress relay and the bound view. Flags are reached through hot_, since the state moves when
 * the job enters or leaves the registry. Starting and finishing reach the effects first, then the
 * view, then the listener.
 */
#include "modules/timedjobs/TimedJobController.h"

#include <algorithm>
#include <utility>

namespace modules::timedjobs {

// A null model becomes an empty one with id 0 and no duration, so the other methods use model_
// unchecked. listenerTarget_ is resolved from listener_, which must therefore stay declared before
// it.
TimedJobController::TimedJobController(
    std::unique_ptr<TimedJobModel> model,
    std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
    std::weak_ptr<Secondary::ITimedJobEventsListener> listener,
    std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool)
    : model_(model ? std::move(model) : std::make_unique<TimedJobModel>(0, 0.0f, TimedJobEffects{})),
      speedFactorService_(std::move(speedFactorService)),
      listener_(std::move(listener)),
      listenerTarget_(listener_.lock().get()),
      viewsPool_(std::move(viewsPool)) {
    ownState_.flags.hasSpeedFactorService = speedFactorService_ != nullptr;
    UpdateShowsProgress();
    ClearProgressRelay();
}

void TimedJobController::RelayProgressTo(std::weak_ptr<Secondary::ITimedJobEventsListener> target) {
    auto* relayTarget = target.lock().get();
    if (!relayTarget) {
        ClearProgressRelay();
        return;
    }
    // The raw pointer and the weak reference change as a pair: ticks test the second before they
    // use the first.
    hot_->progressTarget = relayTarget;
    hot_->progress = std::move(target);
}

void TimedJobController::ClearProgressRelay() {
    hot_->progressTarget = listenerTarget_;
    hot_->progress = listener_;
}

float TimedJobController::Progress() const {
    // Keeps a zero or negative duration out of the division below. Otherwise 30 of 120 seconds
    // gives 0.25, and 150 of 120 is held at 1.
    if (model_->duration <= 0) return 1.0f;
    return static_cast<float>(std::clamp(model_->timeElapsed / model_->duration, 0.0, 1.0));
}

void TimedJobController::Start() {
    hot_->flags.isWorking = true;
    hot_->flags.isFinished = false;
    // Starting again repeats the whole duration.
    model_->timeElapsed = 0;
    for (const auto& effect : model_->effects) effect->Start();
    if (view_) view_->ShowStart();
    if (auto listener = Listener()) listener->OnJobStarted(*this);
}

void TimedJobController::UpdateShowsProgress() {
    hot_->flags.showsProgress = view_ != nullptr || !model_->effects.empty();
}

void TimedJobController::ShowProgress() {
    const float progress = Progress();
    ApplyEffects(progress);
    if (view_) view_->ShowProgress(progress);
}

void TimedJobController::Finish() {
    if (hot_->flags.isFinished) return;
    // The flags change before any callback, so an effect or listener that calls Finish again
    // returns at the check above.
    hot_->flags.isWorking = false;
    hot_->flags.isFinished = true;
    for (const auto& effect : model_->effects) effect->Finish();
    if (view_) view_->ShowFinish();
    if (auto listener = Listener()) listener->OnJobFinished(*this);
}

void TimedJobController::ApplyEffects(float progress) {
    for (const auto& effect : model_->effects) effect->Apply(progress);
}

TimedJobSaveModel TimedJobController::Save() const {
    return TimedJobSaveModel{model_->duration, static_cast<float>(model_->timeElapsed), model_->speedFactor};
}

// The saved duration is not applied; the model's own decides. With 100 there, a saved 40 resumes
// at 0.4 and a saved 100 reports finished. Effects and view are not called from here.
void TimedJobController::Load(const TimedJobSaveModel& saveModel) {
    model_->timeElapsed = saveModel.timeElapsed;
    model_->speedFactor = saveModel.speedFactor;
    hot_->flags.isFinished = false;
    // Held locked for the whole method, so the listener outlives both calls below.
    auto listener = Listener();
    if (model_->duration > model_->timeElapsed) {
        hot_->flags.isWorking = true;
        if (listener) listener->OnJobStarted(*this);
        if (listener) listener->OnJobProgress(*this);
    } else {
        hot_->flags.isWorking = false;
        if (listener) listener->OnJobFinished(*this);
    }
}

void TimedJobController::BindView(std::shared_ptr<Secondary::ITimedJobView> view) {
    view_ = std::move(view);
    UpdateShowsProgress();
    // A view bound to a running job missed the call in Start, so it gets it now.
    if (view_ && hot_->flags.isWorking) view_->ShowStart();
}

void TimedJobController::UnbindView() {
    view_.reset();
    UpdateShowsProgress();
}

std::shared_ptr<Secondary::ITimedJobView> TimedJobController::SpawnInWorld() {
    if (!viewsPool_) return nullptr;
    auto view = viewsPool_->Spawn();
    BindView(view);
    return view;
}

void TimedJobController::DespawnFromWorld() {
    // Taken out first: this reference keeps the view alive past the unbinding, until the pool has
    // it.
    auto view = std::move(view_);
    UnbindView();
    if (view && viewsPool_) viewsPool_->Despawn(view);
}

}  // namespace modules::timedjobs
