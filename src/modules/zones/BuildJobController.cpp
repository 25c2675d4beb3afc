#include "modules/zones/BuildJobController.h"

#include <algorithm>
#include <utility>

namespace modules::zones {

BuildJobController::BuildJobController(std::vector<float> speedFactors, float duration,
                                       std::weak_ptr<Secondary::IBuildJobListener> listener,
                                       std::shared_ptr<Secondary::IBuildJobBonusProvider> bonusprovider)
    : _hasBonusProvider(bonusprovider != nullptr),
      _listener(std::move(listener)),
      _listenerTarget(_listener.lock().get()),
      _model(std::move(speedFactors), duration),
      _bonusprovider(std::move(bonusprovider)) {
    UpdateLevelFactor();
}

void BuildJobController::UpdateLevelFactor() {
    _levelFactor = _model.speedFactors.empty()
                       ? 1.0f
                       : _model.speedFactors[static_cast<std::size_t>(ClampSpeedLevel(_model.speedLevel))];
}

void BuildJobController::StartJob() {
    _model.timeElapsed = 0;
    _model.speedLevel = 0;
    UpdateLevelFactor();
    _isWorking = true;
    if (auto listener = Listener()) listener->OnBuildJobStarted();
}

void BuildJobController::FinishJob() {
    if (!_isWorking) return;
    // The listener's finish drops its hold on the job from inside this call.
    const auto self = weak_from_this().lock();
    if (auto listener = Listener()) listener->OnBuildJobFinished();
    _model.speedLevel = 0;
    UpdateLevelFactor();
    _listener.reset();
    _isWorking = false;
}

void BuildJobController::SetSpeedLevel(int speedLevel) {
    _model.speedLevel = ClampSpeedLevel(speedLevel);
    UpdateLevelFactor();
    if (auto listener = Listener()) listener->OnBuildJobSpeedChanged(_model.speedLevel);
}

void BuildJobController::Load(const BuildJobSaveModel& saveModel) {
    _model.speedLevel = ClampSpeedLevel(saveModel.speedLevel);
    UpdateLevelFactor();
    _model.timeElapsed = saveModel.timeElapsed;
    auto listener = Listener();
    if (_model.timeElapsed < _model.duration) {
        _isWorking = true;
        if (listener) listener->OnBuildJobStarted();
        if (listener) listener->OnBuildJobUpdated(Progress());
    } else {
        _isWorking = false;
        if (listener) listener->OnBuildJobFinished();
    }
}

BuildJobSaveModel BuildJobController::Save() const {
    return BuildJobSaveModel{_model.duration, static_cast<float>(_model.timeElapsed), _model.speedLevel};
}

int BuildJobController::ClampSpeedLevel(int speedLevel) const {
    const int highest = static_cast<int>(_model.speedFactors.size()) - 1;
    return std::max(0, std::min(speedLevel, highest));
}

}  // namespace modules::zones
