#pragma once

#include <memory>
#include <vector>

#include "modules/timedjobs/Primary/ITimedJobsSystem.h"
#include "modules/timedjobs/Secondary/ITimedJobEventsListener.h"
#include "modules/zones/Secondary/ITimedJobDurationProvider.h"
#include "modules/zones/Secondary/IZoneTimedJobEffectsService.h"
#include "modules/zones/ZoneSubController.h"

namespace modules::zones {

// The work done in a zone: creates timed jobs with the zone's duration and effects, mirrors their start
// and finish on the zone's view and relays every event to the job's creator.
class ZoneTimedJobsSubController : public ZoneSubController,
                                   public timedjobs::Secondary::ITimedJobEventsListener {
  public:
    using JobListener = std::weak_ptr<timedjobs::Secondary::ITimedJobEventsListener>;

    ZoneTimedJobsSubController(
        ZoneController& zone, std::shared_ptr<timedjobs::Primary::ITimedJobsSystem> jobsSystem,
        std::shared_ptr<Secondary::IZoneTimedJobEffectsService> effectsService,
        std::shared_ptr<Secondary::ITimedJobDurationProvider> optionalJobDurationProvider);

    // A job of the zone's duration at its current level. Jobs are created idle; the creator starts them.
    std::shared_ptr<timedjobs::TimedJobController> CreateJob(JobListener listener);
    // A job of the typed duration of the duration provider; the zone's duration without a provider.
    std::shared_ptr<timedjobs::TimedJobController> CreateJob(JobListener listener, int type);
    std::shared_ptr<timedjobs::TimedJobController> CreateJob(JobListener listener, float duration,
                                                             timedjobs::TimedJobEffects effects);

    [[nodiscard]] float GetZoneJobDuration() const;
    [[nodiscard]] timedjobs::TimedJobEffects CreateJobEffects();

    // A job of the registry that reports to this zone sends its progress straight to the creator
    // registered here, until it is unregistered or this zone's jobs are disposed.
    void RegisterJob(timedjobs::TimedJobController& job, JobListener listener);
    void UnregisterJob(timedjobs::TimedJobController& job);
    // The creator of the job, or null.
    [[nodiscard]] std::shared_ptr<timedjobs::Secondary::ITimedJobEventsListener> FindListener(
        int jobId) const;

    void OnJobStarted(timedjobs::TimedJobController& job) override;
    void OnJobProgress(timedjobs::TimedJobController& job) override;
    void OnJobFinished(timedjobs::TimedJobController& job) override;

    ~ZoneTimedJobsSubController() override;

    virtual void Initialize() {}
    // Forgets every job's creator.
    virtual void Dispose();

  private:
    // A job's creator, resolved once when the job is registered; `target` is valid while `listener` has not
    // expired. `relayed` is the job while it sends its progress to the creator directly.
    struct Creator {
        int jobId;
        JobListener listener;
        timedjobs::Secondary::ITimedJobEventsListener* target;
        std::weak_ptr<timedjobs::TimedJobController> relayed;
    };
    [[nodiscard]] const Creator* FindCreator(int jobId) const;
    // Sends the progress of the relayed jobs back through this zone: their ticks do not check it.
    void TakeBackRelays();

    std::vector<Creator> creators_;  // sorted by job id
    std::shared_ptr<timedjobs::Primary::ITimedJobsSystem> jobsSystem_;
    std::shared_ptr<Secondary::IZoneTimedJobEffectsService> effectsService_;
    std::shared_ptr<Secondary::ITimedJobDurationProvider> optionalJobDurationProvider_;
};

}  // namespace modules::zones
