/*
 * Runs one booster's cycle: Tick adds up the time waited, and once the delay has passed and the
 * subclass agrees, the booster is offered through SetAsAvailable. Claim and Dismiss end an offer
 * and restart the delay, after which ticking counts toward the next one. All state lives in the
 * shared model, and view and listener may both be null.
 */
#include "salon/rules/offers/boosters/VideoBoosterController.h"

#include <utility>

namespace salon::rules {

using eStatus = VideoBoosterModel::eStatus;

VideoBoosterController::VideoBoosterController(
    std::shared_ptr<VideoBoosterModel> model,
    std::shared_ptr<Secondary::IVideoBoosterEventsListener> eventsListener)
    : model_(std::move(model)), eventsListener_(std::move(eventsListener)) {}

void VideoBoosterController::Initialize() {
    Restart();
    InitializeInternal();
}

void VideoBoosterController::Restart() {
    // The delay is renewed before the subclass hook runs, so RestartInternal already sees the new
    // wait, a NONE status and no elapsed time.
    model_->RestartDelay();
    model_->status = eStatus::NONE;
    model_->timeElapsed = 0;
    RestartInternal();
}

void VideoBoosterController::Dispose() {
    model_->status = eStatus::NONE;
    model_->timeElapsed = 0;
    DisposeInternal();
}

void VideoBoosterController::Tick(float deltaTime) {
    // Only AVAILABLE stops the clock: a claimed or dismissed booster counts on, which is how it
    // comes to be offered again.
    if (model_->status == eStatus::AVAILABLE) return;
    model_->timeElapsed += deltaTime;
    if (CanBecomeAvailable()) SetAsAvailable();
}

bool VideoBoosterController::CanBecomeAvailable() const {
    // The comparison includes equality, so a delay of 0 passes on the first tick on which the
    // subclass condition holds.
    return CanBecomeAvailableInternal() && model_->timeElapsed >= model_->Delay;
}

void VideoBoosterController::SetAsAvailable() {
    // Without this guard a repeated call would show the view and notify the listener again. The
    // delay is not checked here, so a direct call offers the booster at once.
    if (model_->status == eStatus::AVAILABLE) return;
    model_->status = eStatus::AVAILABLE;
    if (view_) view_->Show();
    if (eventsListener_) eventsListener_->OnVideoBoosterAvailable(*this);
}

void VideoBoosterController::Claim() {
    if (model_->status != eStatus::AVAILABLE) return;
    model_->status = eStatus::CLAIMED;
    model_->RestartDelay();
    ClaimInternal();
    if (view_) view_->Hide();
    if (eventsListener_) eventsListener_->OnVideoBoosterClaimed(*this);
}

void VideoBoosterController::Dismiss() {
    if (model_->status == eStatus::DISMISSED) return;
    model_->status = eStatus::DISMISSED;
    model_->RestartDelay();
    if (view_) view_->Hide();
    if (eventsListener_) eventsListener_->OnVideoBoosterDismissed(*this);
}

}  // namespace salon::rules
