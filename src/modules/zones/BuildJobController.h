#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "modules/zones/BuildJobModel.h"
#include "modules/zones/BuildJobSaveModel.h"
#include "modules/zones/Secondary/IBuildJobBonusProvider.h"
#include "modules/zones/Secondary/IBuildJobListener.h"

namespace modules::zones {

// The timer of one construction: work advances by the frame time times the speed factor of the current
// speed level (times the bonus, when there is a provider). The job does not keep its listener alive.
class alignas(64) BuildJobController : public std::enable_shared_from_this<BuildJobController> {
  public:
    BuildJobController(std::vector<float> speedFactors, float duration,
                       std::weak_ptr<Secondary::IBuildJobListener> listener,
                       std::shared_ptr<Secondary::IBuildJobBonusProvider> bonusprovider = nullptr);

    [[nodiscard]] bool IsWorking() const { return isWorking_; }
    [[nodiscard]] int SpeedLevel() const { return model_.speedLevel; }
    // Sets the level as given: no clamp, nobody is told.
    void SetSpeedLevelSilently(int speedLevel) {
        model_.speedLevel = speedLevel;
        UpdateLevelFactor();
    }
    // Bonus x the factor of the speed level. A level outside the table reads the nearest entry and an
    // empty table reads 1, so a misconfigured table never stalls or crashes a build.
    [[nodiscard]] float SpeedFactor() const {
        return hasBonusProvider_ ? bonusprovider_->Bonus() * levelFactor_ : levelFactor_;
    }
    [[nodiscard]] float OriginalDuration() const { return model_.duration; }
    // Real seconds the whole job takes at the current speed (the work duration when the factor is 0).
    [[nodiscard]] float Duration() const {
        const float factor = SpeedFactor();
        return factor > 0 ? model_.duration / factor : model_.duration;
    }
    [[nodiscard]] float RemainingDuration() const { return Duration() * (1.0f - Progress()); }
    [[nodiscard]] float Progress() const {
        if (model_.duration <= 0) return 1.0f;
        return static_cast<float>(std::clamp(model_.timeElapsed / model_.duration, 0.0, 1.0));
    }
    [[nodiscard]] double TimeElapsed() const { return model_.timeElapsed; }

    void StartJob();
    void Tick(float deltaTime) {
        if (Advance(deltaTime)) ReportProgress();
    }
    // A tick without the progress report: true when the job works on and its listener is due the progress.
    // A finish on this tick is reported here (and may end the job's owner's hold on the job).
    bool Advance(float deltaTime) {
        if (!isWorking_) [[unlikely]]
            return false;
        model_.timeElapsed += static_cast<double>(SpeedFactor()) * deltaTime;
        if (model_.timeElapsed >= model_.duration) [[unlikely]] {
            FinishJob();
            return false;
        }
        return true;
    }
    // Hands the progress to the listener, when it is still there: a liveness check instead of a lock.
    void ReportProgress() const {
        if (!listener_.expired()) [[likely]]
            listenerTarget_->OnBuildJobUpdated(Progress());
    }
    // Whether `listener` is the one the job was made for (alive or not): a listener that ticks its own job
    // takes the progress itself.
    [[nodiscard]] bool ReportsTo(const Secondary::IBuildJobListener& listener) const {
        return listenerTarget_ == &listener;
    }
    // Completes the job at once: the listener hears it first, then the job stops and drops it.
    void FinishJob();
    void SpeedUp() { SetSpeedLevel(model_.speedLevel + 1); }
    void SpeedDown() { SetSpeedLevel(model_.speedLevel - 1); }
    // Holds the level to the table and reports it, running or not.
    void SetSpeedLevel(int speedLevel);

    // Takes the saved work and speed level; the job's own duration stays.
    void Load(const BuildJobSaveModel& saveModel);
    [[nodiscard]] BuildJobSaveModel Save() const;

  private:
    [[nodiscard]] int ClampSpeedLevel(int speedLevel) const;
    // Reads the factor of the speed level into levelFactor_: done when the level changes, not per tick.
    void UpdateLevelFactor();
    [[nodiscard]] std::shared_ptr<Secondary::IBuildJobListener> Listener() const { return listener_.lock(); }

    // What a tick reads first, in one cache line.
    bool isWorking_ = false;
    bool hasBonusProvider_;
    float levelFactor_ = 1.0f;  // the table's factor of the speed level; 1 for an empty table
    std::weak_ptr<Secondary::IBuildJobListener> listener_;
    // Resolved once; valid while listener_ has not expired.
    Secondary::IBuildJobListener* listenerTarget_;
    BuildJobModel model_;
    std::shared_ptr<Secondary::IBuildJobBonusProvider> bonusprovider_;
};

}  // namespace modules::zones
