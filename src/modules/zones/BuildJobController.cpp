/*
 * Holds the state changes of a build job; the per-frame advance is inline in the header and calls
 * FinishJob once the work reaches the duration. Each change of speed level is followed by
 * UpdateLevelFactor, because ticks read the cached factor and not the table.
 */
#include "modules/zones/BuildJobController.h"

#include <algorithm>
#include <utility>

namespace modules::zones {

// Members are initialised in declaration order: hasBonusProvider_ must stay ahead of
// bonusprovider_, which moves the argument away, and listenerTarget_ behind the listener_ it
// locks.
BuildJobController::BuildJobController(std::vector<float> speedFactors, float duration,
                                       std::weak_ptr<Secondary::IBuildJobListener> listener,
                                       std::shared_ptr<Secondary::IBuildJobBonusProvider> bonusprovider)
    : hasBonusProvider_(bonusprovider != nullptr),
      listener_(std::move(listener)),
      listenerTarget_(listener_.lock().get()),
      model_(std::move(speedFactors), duration),
      bonusprovider_(std::move(bonusprovider)) {
    UpdateLevelFactor();
}

// With factors {0, 1} and a level of 5 set silently, entry 1 is read while speedLevel stays 5.
void BuildJobController::UpdateLevelFactor() {
    levelFactor_ = model_.speedFactors.empty()
                       ? 1.0f
                       : model_.speedFactors[static_cast<std::size_t>(ClampSpeedLevel(model_.speedLevel))];
}

void BuildJobController::StartJob() {
    model_.timeElapsed = 0;
    model_.speedLevel = 0;
    UpdateLevelFactor();
    isWorking_ = true;
    if (auto listener = Listener()) listener->OnBuildJobStarted();
}

void BuildJobController::FinishJob() {
    if (!isWorking_) return;
    // The listener's finish drops its hold on the job from inside this call.
    const auto self = weak_from_this().lock();
    if (auto listener = Listener()) listener->OnBuildJobFinished();
    model_.speedLevel = 0;
    UpdateLevelFactor();
    listener_.reset();
    isWorking_ = false;
}

void BuildJobController::SetSpeedLevel(int speedLevel) {
    model_.speedLevel = ClampSpeedLevel(speedLevel);
    UpdateLevelFactor();
    if (auto listener = Listener()) listener->OnBuildJobSpeedChanged(model_.speedLevel);
}

void BuildJobController::Load(const BuildJobSaveModel& saveModel) {
    model_.speedLevel = ClampSpeedLevel(saveModel.speedLevel);
    UpdateLevelFactor();
    model_.timeElapsed = saveModel.timeElapsed;
    auto listener = Listener();
    // Saved work at or past the job's own duration, say 12 against 10, reports the finish alone,
    // without a start.
    if (model_.timeElapsed < model_.duration) {
        isWorking_ = true;
        if (listener) listener->OnBuildJobStarted();
        if (listener) listener->OnBuildJobUpdated(Progress());
    } else {
        isWorking_ = false;
        if (listener) listener->OnBuildJobFinished();
    }
}

BuildJobSaveModel BuildJobController::Save() const {
    return BuildJobSaveModel{model_.duration, static_cast<float>(model_.timeElapsed), model_.speedLevel};
}

// The lower bound is applied last for the sake of an empty table: highest is -1, min(3, -1) gives
// -1, and max lifts it to 0.
int BuildJobController::ClampSpeedLevel(int speedLevel) const {
    const int highest = static_cast<int>(model_.speedFactors.size()) - 1;
    return std::max(0, std::min(speedLevel, highest));
}

}  // namespace modules::zones
