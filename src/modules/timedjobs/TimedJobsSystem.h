#pragma once

#include <memory>
#include <vector>

#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/timedjobs/Secondary/ITimedJobControllerFactory.h"
#include "modules/timedjobs/Secondary/ITimedJobModelFactory.h"

namespace modules::timedjobs {

// The registry of timed jobs. Ids start at 1 and are never reused, so the registry, kept in creation
// order, is also sorted by id.
class TimedJobsSystem : public Primary::ITimedJobsSystem {
  public:
    TimedJobsSystem(std::shared_ptr<Secondary::ITimedJobModelFactory> modelFactory,
                    std::shared_ptr<Secondary::ITimedJobControllerFactory> controllerFactory);
    ~TimedJobsSystem() override;
    TimedJobsSystem(const TimedJobsSystem&) = delete;
    TimedJobsSystem& operator=(const TimedJobsSystem&) = delete;

    void Initialize() override {}
    void Dispose() override;
    [[nodiscard]] const std::vector<std::shared_ptr<TimedJobController>>& CurrentJobs() const override {
        return jobs_;
    }
    // Ticks every job in registry order, then drops the jobs that were finished after their tick.
    void Tick(float deltaTime) override;
    std::shared_ptr<TimedJobController> Create(
        float duration, TimedJobEffects effects,
        std::weak_ptr<Secondary::ITimedJobEventsListener> listener) override;
    std::shared_ptr<TimedJobController> CreateWithSpeedFactor(
        float duration, TimedJobEffects effects,
        std::shared_ptr<Secondary::ITimedJobSpeedFactorService> speedFactorService,
        std::weak_ptr<Secondary::ITimedJobEventsListener> listener) override;
    [[nodiscard]] std::shared_ptr<TimedJobController> Find(int id) const override;
    [[nodiscard]] std::vector<std::shared_ptr<TimedJobController>> Find(
        const Predicate& predicate) const override;

    // Drops the job from the registry; nothing else happens to it.
    void Remove(int id);
    // The id the next job will get (not reserved).
    [[nodiscard]] int GenerateUniqueId() const { return lastGeneratedId_ + 1; }

  private:
    // What the walks and searches read of each job, in step with jobs_: its id, the job, its model and
    // its tick state, so a tick reads the entries in a row and each model, not the jobs themselves.
    struct Entry {
        TimedJobController::TickState state;  // the job reads and writes it here while registered
        TimedJobController* job;              // lives as long as it is registered
        TimedJobModel* model;                 // the job's own

        [[nodiscard]] int id() const { return state.registryId; }
    };

    // Points the jobs of the entries from `first` on at their entries' tick state (after entries moved).
    void Rebind(std::size_t first);
    // Hands the job of the entry its tick state back before the entry goes.
    static void Release(Entry& entry);

    std::vector<std::shared_ptr<TimedJobController>> jobs_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<TimedJobController>> removedDuringTick_;
    std::vector<int> finishedThisTick_;
    int tickDepth_ = 0;
    unsigned version_ = 0;  // changes whenever a job is registered or removed
    std::shared_ptr<Secondary::ITimedJobModelFactory> modelFactory_;
    std::shared_ptr<Secondary::ITimedJobControllerFactory> controllerFactory_;
    int lastGeneratedId_ = 0;
};

}  // namespace modules::timedjobs
