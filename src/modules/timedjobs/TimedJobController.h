#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "modules/timedjobs/Secondary/ITimedJobEventsListener.h"
#include "modules/timedjobs/Secondary/ITimedJobSpeedFactorService.h"
#include "modules/timedjobs/Secondary/ITimedJobView.h"
#include "modules/timedjobs/Secondary/ITimedJobViewsPool.h"
#include "modules/timedjobs/TimedJobModel.h"
#include "modules/timedjobs/TimedJobSaveModel.h"

namespace modules::timedjobs {

// One piece of work that takes real time. Created idle by the registry; its owner starts it. The job
// does not keep its listener alive: a listener that is gone is skipped.
class TimedJobController {
  public:
    TimedJobController(std::unique_ptr<TimedJobModel> model,
                       std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
                       std::weak_ptr<Secondary::ITimedJobEventsListener> listener,
                       std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool = nullptr);
    virtual ~TimedJobController() = default;
    TimedJobController(const TimedJobController&) = delete;
    TimedJobController& operator=(const TimedJobController&) = delete;

    [[nodiscard]] int Id() const { return model_->id; }
    [[nodiscard]] TimedJobModel& Model() { return *model_; }
    [[nodiscard]] const TimedJobModel& Model() const { return *model_; }
    [[nodiscard]] bool IsWorking() const { return hot_->flags.isWorking; }
    [[nodiscard]] bool IsFinished() const { return hot_->flags.isFinished; }
    // Work done over the duration, held to 0..1 (1 for a job without duration).
    [[nodiscard]] float Progress() const;
    [[nodiscard]] const std::shared_ptr<Secondary::ITimedJobView>& View() const { return view_; }

    void Start();
    // Adds speed factor x delta of work; finishing on the tick that reaches the duration, reporting
    // progress on the others.
    void Tick(float deltaTime) { Advance(*model_, *hot_, static_cast<double>(deltaTime)); }
    // Ends the job at once (also by its owner, to cut it short); a finished job ignores it.
    void Finish();
    void ApplyEffects(float progress);

    [[nodiscard]] TimedJobSaveModel Save() const;
    // Restores the work done: with time left the job works again and reports started and progress; a
    // complete record reports finished only and leaves the job idle (neither working nor finished).
    void Load(const TimedJobSaveModel& saveModel);

    // Sends the progress of every tick straight to `target` instead of the listener: for a listener that
    // only passes progress on (to the job's creator). The ticks check the target alone, so the listener
    // clears the relay (ClearProgressRelay) before it goes. An empty target restores the listener.
    [[nodiscard]] bool ReportsTo(const Secondary::ITimedJobEventsListener& listener) const {
        return listenerTarget_ == &listener && !listener_.expired();
    }
    // Whether `listener` is the job's listener, alive or not: for a listener taking its relay back as it
    // ends.
    [[nodiscard]] bool ListensThrough(const Secondary::ITimedJobEventsListener& listener) const {
        return listenerTarget_ == &listener;
    }
    void RelayProgressTo(std::weak_ptr<Secondary::ITimedJobEventsListener> target);
    void ClearProgressRelay();

    void BindView(std::shared_ptr<Secondary::ITimedJobView> view);
    void UnbindView();
    // Takes a view from the pool and binds it; null without a pool.
    virtual std::shared_ptr<Secondary::ITimedJobView> SpawnInWorld();
    // Unbinds the view and hands it back to the pool.
    virtual void DespawnFromWorld();

  private:
    friend class TimedJobsSystem;  // ticks each job with the model and state it keeps beside it

    // What every tick reads of the job. While the job is registered it lives in the registry's entry, so a
    // tick walks the entries and the models and reaches the job object only when something happens.
    struct TickState {
        struct Flags {
            bool isWorking = false;
            bool isFinished = false;
            bool hasSpeedFactorService = false;
            // A view is bound, or the model has effects (fixed when the model is made): ticks show progress.
            bool showsProgress = false;
        };
        // A working job at the factor of 1 that shows no progress: the tick of most jobs, told by one
        // compare.
        static constexpr auto kPlainWork = std::bit_cast<std::uint32_t>(Flags{true, false, false, false});
        [[nodiscard]] bool IsPlainWork() const { return std::bit_cast<std::uint32_t>(flags) == kPlainWork; }

        int registryId = 0;  // the registry's key for the job, in the room beside the flags
        Flags flags;
        // Where the progress of each tick goes: the listener, or the relay while one is set. Valid while
        // `progress` lives.
        Secondary::ITimedJobEventsListener* progressTarget = nullptr;
        std::weak_ptr<Secondary::ITimedJobEventsListener> progress;
    };

    // One tick over the job's model and tick state as the registry hands them in. Anything called from here
    // may move the registry's entries, so after an outside call the state is read through hot_ again. The
    // common tick (working, factor 1, nothing to show) runs straight through.
    void Advance(TimedJobModel& model, const TickState& state, double deltaTime) {
        const TickState* now = &state;
        double work = deltaTime;  // at the default factor of 1
        const bool plain = state.IsPlainWork();
        if (!plain) [[unlikely]] {
            if (!state.flags.isWorking || state.flags.isFinished) return;
            if (state.flags.hasSpeedFactorService) {
                work *= static_cast<double>(speedFactorService_->GetSpeedFactor());
                now = hot_;
            }
        }
        model.timeElapsed += work;
        if (model.timeElapsed >= model.duration) [[unlikely]] {
            Finish();
            return;
        }
        // Only effects and the view take the progress; the listener asks for it when it wants it.
        if (!plain && now->flags.showsProgress) [[unlikely]] {
            ShowProgress();
            now = hot_;
        }
        ReportProgress(*now);
    }
    // Every frame: a liveness check instead of a lock.
    void ReportProgress(const TickState& state) {
        if (!state.progress.expired()) [[likely]]
            state.progressTarget->OnJobProgress(*this);
    }
    std::shared_ptr<Secondary::ITimedJobEventsListener> Listener() const { return listener_.lock(); }
    // Hands the progress to the effects and the view.
    void ShowProgress();
    // Sets the tick state's showsProgress from the view and the model's effects.
    void UpdateShowsProgress();

    // The tick state: the registry's copy while the job is registered, the job's own otherwise.
    TickState* hot_ = &ownState_;
    TickState ownState_;
    std::unique_ptr<TimedJobModel> model_;

    std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService_;
    std::shared_ptr<Secondary::ITimedJobView> view_;
    std::weak_ptr<Secondary::ITimedJobEventsListener> listener_;
    // Resolved once; valid while listener_ has not expired.
    Secondary::ITimedJobEventsListener* listenerTarget_;
    std::shared_ptr<Secondary::ITimedJobViewsPool> viewsPool_;
};

}  // namespace modules::timedjobs
