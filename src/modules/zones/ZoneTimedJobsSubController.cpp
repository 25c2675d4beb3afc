/*
 * Creates a zone's timed jobs and passes their events to whoever asked for them. The CreateJob
 * overloads settle duration and effects and meet in the last one, which names this object as the
 * job's listener and records the creator. Start and finish events come through here to reach the
 * view and then the creator, while progress may be relayed to the creator directly. Such relays
 * must be taken back before this object forgets its jobs.
 */
#include "modules/zones/ZoneTimedJobsSubController.h"

#include <algorithm>
#include <utility>

#include "modules/zones/ZoneController.h"
#include "platform/log/Log.h"

namespace modules::zones {

ZoneTimedJobsSubController::ZoneTimedJobsSubController(
    ZoneController& zone, std::shared_ptr<timedjobs::Primary::ITimedJobsSystem> jobsSystem,
    std::shared_ptr<Secondary::IZoneTimedJobEffectsService> effectsService,
    std::shared_ptr<Secondary::ITimedJobDurationProvider> optionalJobDurationProvider)
    : ZoneSubController(zone),
      jobsSystem_(std::move(jobsSystem)),
      effectsService_(std::move(effectsService)),
      optionalJobDurationProvider_(std::move(optionalJobDurationProvider)) {}

std::shared_ptr<timedjobs::TimedJobController> ZoneTimedJobsSubController::CreateJob(JobListener listener) {
    return CreateJob(std::move(listener), GetZoneJobDuration(), CreateJobEffects());
}

std::shared_ptr<timedjobs::TimedJobController> ZoneTimedJobsSubController::CreateJob(JobListener listener,
                                                                                     int type) {
    if (!optionalJobDurationProvider_) {
        platform::Log::Error(
            "The optionalJobDurationProvider hasn't been injected. Using the default job creator.");
        // This picks the overload without a type, so the job gets the zone's own duration and the
        // type is dropped.
        return CreateJob(std::move(listener));
    }
    const float duration = optionalJobDurationProvider_->GetJobDuration(zone, type);
    return CreateJob(std::move(listener), duration, CreateJobEffects());
}

std::shared_ptr<timedjobs::TimedJobController> ZoneTimedJobsSubController::CreateJob(
    JobListener listener, float duration, timedjobs::TimedJobEffects effects) {
    if (!jobsSystem_) return nullptr;
    // The shared pointer comes from the base class and has to be cast to this type. The job
    // receives only a weak reference, so it does not keep the zone's sub-controller alive.
    const auto self = std::dynamic_pointer_cast<ZoneTimedJobsSubController>(weak_from_this().lock());
    auto job = jobsSystem_->Create(duration, std::move(effects),
                                   std::weak_ptr<timedjobs::Secondary::ITimedJobEventsListener>(self));
    if (job) RegisterJob(*job, std::move(listener));
    return job;
}

// With jobDuration {5, 8}, level 2 gives 8, level 4 is held to the last entry and also gives 8,
// and level 0 gives 0.
float ZoneTimedJobsSubController::GetZoneJobDuration() const {
    return zone.model()->GetJobDuration(zone.model()->level);
}

timedjobs::TimedJobEffects ZoneTimedJobsSubController::CreateJobEffects() {
    return effectsService_ ? effectsService_->CreateEffects(zone) : timedjobs::TimedJobEffects{};
}

void ZoneTimedJobsSubController::RegisterJob(timedjobs::TimedJobController& job, JobListener listener) {
    const int id = job.Id();
    // Taken before listener is moved into the entry below. It is null for an empty or expired
    // listener.
    auto* target = listener.lock().get();
    // Only a job this zone can find again relays: the relay goes back when the zone's jobs end.
    std::weak_ptr<timedjobs::TimedJobController> relayed;
    if (job.ReportsTo(*this)) {
        // The job arrives as a plain reference, so the registry supplies the shared pointer that
        // relayed needs. Comparing addresses rejects another job registered under the same id.
        if (auto registered = jobsSystem_ ? jobsSystem_->Find(id) : nullptr; registered.get() == &job) {
            job.RelayProgressTo(listener);
            relayed = registered;
        } else {
            job.ClearProgressRelay();
        }
    }
    // The lower bound is both the lookup and the insertion point: with ids 3 and 8, id 5 lands
    // before 8. Keeping this order is what lets FindCreator search by halving.
    const auto found = std::ranges::lower_bound(creators_, id, {}, &Creator::jobId);
    // Registering the same id again replaces the creator, so one entry per job remains.
    if (found != creators_.end() && found->jobId == id) {
        *found = Creator{id, std::move(listener), target, std::move(relayed)};
    } else {
        creators_.insert(found, Creator{id, std::move(listener), target, std::move(relayed)});
    }
}

void ZoneTimedJobsSubController::UnregisterJob(timedjobs::TimedJobController& job) {
    // A relay is cleared only if the job listens through this object; the entry is erased either
    // way.
    if (job.ListensThrough(*this)) job.ClearProgressRelay();
    const auto found = std::ranges::lower_bound(creators_, job.Id(), {}, &Creator::jobId);
    if (found != creators_.end() && found->jobId == job.Id()) creators_.erase(found);
}

const ZoneTimedJobsSubController::Creator* ZoneTimedJobsSubController::FindCreator(int jobId) const {
    const auto found = std::ranges::lower_bound(creators_, jobId, {}, &Creator::jobId);
    return found != creators_.end() && found->jobId == jobId ? &*found : nullptr;
}

std::shared_ptr<timedjobs::Secondary::ITimedJobEventsListener> ZoneTimedJobsSubController::FindListener(
    int jobId) const {
    const auto* creator = FindCreator(jobId);
    return creator ? creator->listener.lock() : nullptr;
}

void ZoneTimedJobsSubController::OnJobStarted(timedjobs::TimedJobController& job) {
    if (const auto& view = zone.baseView()) view->OnUseStarted();
    if (const auto listener = FindListener(job.Id())) listener->OnJobStarted(job);
}

// Jobs that report here send their progress to the creator directly (RegisterJob); this is the path of
// the others and of a job's load. Nothing of this object is read after the relay, which may end the zone.
void ZoneTimedJobsSubController::OnJobProgress(timedjobs::TimedJobController& job) {
    const auto* creator = FindCreator(job.Id());
    // An entry with an empty listener counts as expired, so its null target is never called.
    if (creator && !creator->listener.expired()) creator->target->OnJobProgress(job);
}

void ZoneTimedJobsSubController::OnJobFinished(timedjobs::TimedJobController& job) {
    if (const auto& view = zone.baseView()) view->OnUseFinished();
    // The creator must be told before UnregisterJob, which erases the entry FindListener looks up.
    if (const auto listener = FindListener(job.Id())) listener->OnJobFinished(job);
    UnregisterJob(job);
}

// Covers an object destroyed without Dispose; after Dispose the list is empty and this does
// nothing.
ZoneTimedJobsSubController::~ZoneTimedJobsSubController() { TakeBackRelays(); }

void ZoneTimedJobsSubController::TakeBackRelays() {
    for (const auto& creator : creators_) {
        // The reference is weak, so jobs that are already gone are skipped, as are entries that
        // never relayed.
        if (const auto job = creator.relayed.lock(); job && job->ListensThrough(*this))
            job->ClearProgressRelay();
    }
}

void ZoneTimedJobsSubController::Dispose() {
    // Must come before the clear, because the entries hold the only references here to the relayed
    // jobs.
    TakeBackRelays();
    creators_.clear();
}

}  // namespace modules::zones
