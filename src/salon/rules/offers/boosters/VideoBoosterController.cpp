#include "salon/rules/offers/boosters/VideoBoosterController.h"

#include <utility>

namespace salon::rules {

using eStatus = VideoBoosterModel::eStatus;

VideoBoosterController::VideoBoosterController(
    std::shared_ptr<VideoBoosterModel> model,
    std::shared_ptr<Secondary::IVideoBoosterEventsListener> eventsListener)
    : _model(std::move(model)), _eventsListener(std::move(eventsListener)) {}

void VideoBoosterController::Initialize() {
    Restart();
    InitializeInternal();
}

void VideoBoosterController::Restart() {
    _model->RestartDelay();
    _model->status = eStatus::NONE;
    _model->timeElapsed = 0;
    RestartInternal();
}

void VideoBoosterController::Dispose() {
    _model->status = eStatus::NONE;
    _model->timeElapsed = 0;
    DisposeInternal();
}

void VideoBoosterController::Tick(float deltaTime) {
    if (_model->status == eStatus::AVAILABLE) return;
    _model->timeElapsed += deltaTime;
    if (CanBecomeAvailable()) SetAsAvailable();
}

bool VideoBoosterController::CanBecomeAvailable() const {
    return CanBecomeAvailableInternal() && _model->timeElapsed >= _model->Delay;
}

void VideoBoosterController::SetAsAvailable() {
    if (_model->status == eStatus::AVAILABLE) return;
    _model->status = eStatus::AVAILABLE;
    if (_view) _view->Show();
    if (_eventsListener) _eventsListener->OnVideoBoosterAvailable(*this);
}

void VideoBoosterController::Claim() {
    if (_model->status != eStatus::AVAILABLE) return;
    _model->status = eStatus::CLAIMED;
    _model->RestartDelay();
    ClaimInternal();
    if (_view) _view->Hide();
    if (_eventsListener) _eventsListener->OnVideoBoosterClaimed(*this);
}

void VideoBoosterController::Dismiss() {
    if (_model->status == eStatus::DISMISSED) return;
    _model->status = eStatus::DISMISSED;
    _model->RestartDelay();
    if (_view) _view->Hide();
    if (_eventsListener) _eventsListener->OnVideoBoosterDismissed(*this);
}

}  // namespace salon::rules
