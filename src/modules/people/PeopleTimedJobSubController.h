#pragma once

#include <memory>

#include "modules/timedjobs/Secondary/ITimedJobEventsListener.h"

namespace platform::tween {
class TweenManager;
}

namespace modules::timedjobs {
class TimedJobController;
}

namespace modules::people {

class PeopleController;

// Holds the person's current timed job and keeps the job's floating view over the person. Whoever makes
// the job registers this as its events listener.
class PeopleTimedJobSubController : public timedjobs::Secondary::ITimedJobEventsListener,
                                    public std::enable_shared_from_this<PeopleTimedJobSubController> {
  public:
    // Seconds a finished job's view stays before it goes back to its pool.
    static constexpr float FINISHED_VIEW_SECONDS = 1;

    // Without tweens the finished view's stay is timed on the person view's world.
    explicit PeopleTimedJobSubController(PeopleController& person,
                                         std::shared_ptr<platform::tween::TweenManager> tweens = nullptr);

    void Initialize() {}
    // Forgets the current job (it is not finished).
    void Dispose() { CurrentJob.reset(); }
    void Tick(float deltaTime);
    void StartJob(std::shared_ptr<timedjobs::TimedJobController> job);
    void FinishJob();

    void OnJobStarted(timedjobs::TimedJobController& job) override;
    void OnJobProgress(timedjobs::TimedJobController& job) override;
    void OnJobFinished(timedjobs::TimedJobController& job) override;

    [[nodiscard]] bool IsWorkingOnJob() const;

    std::shared_ptr<timedjobs::TimedJobController> CurrentJob;

  private:
    std::weak_ptr<PeopleController> person_;
    // Engine-owned; bound without ownership.
    std::shared_ptr<platform::tween::TweenManager> tweens_;
};

}  // namespace modules::people
