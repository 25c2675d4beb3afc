/*
 * Starts a timed job for a person in the associated zone and watches for its end. The two steps
 * are linked through the person's timed job part: one starts the job there, the other reads the
 * current job from it. Results reach the graph as events on the person's machine.
 */
#include "salon/game/people/actions/JobActions.h"

#include <string>

#include "modules/people/PeopleTimedJobSubController.h"
#include "modules/timedjobs/TimedJobController.h"
#include "modules/zones/ZoneTimedJobsSubController.h"
#include "platform/log/Log.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::people::actions {

void StartJobInAssociatedZone::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("jobType"), jobType);
    v("onJobErrorEvent", onJobErrorEvent);
}

void StartJobInAssociatedZone::OnEnterWith(rules::VeskoPeopleController& person) {
    const auto zone = person.ZoneAssociated() ? person.ZoneAssociated()->AssociatedZone() : nullptr;
    auto* jobs = zone ? zone->TimedJobs() : nullptr;
    const auto& worker = person.TimedJob();
    // A missing zone, job part or worker all end as a null job, so the single check below covers
    // them together with a refusal by the zone.
    auto job = jobs && worker ? jobs->CreateJob(worker, static_cast<int>(jobType)) : nullptr;
    if (!job) {
        // A zone that makes no job is an error too: the graph would wait for a job that never runs.
        if (zone)
            platform::Log::Error("#People# Zone " + zone->model()->id + " made no job for people " +
                                 std::to_string(person.Id()));
        SendToPerson(onJobErrorEvent);
        return;
    }
    Finish();
    worker->StartJob(std::move(job));
}

void WaitForJobFinish::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("onFinishJobEvent"), onFinishJobEvent);
}

void WaitForJobFinish::OnEnterWith(rules::VeskoPeopleController& person) {
    // The shared pointer keeps this job alive and watched even if the person's current job changes
    // later.
    job_ = person.TimedJob() ? person.TimedJob()->CurrentJob : nullptr;
    // With no job the event goes out once, because the update below skips a null job.
    if (!job_) SendToPerson(onFinishJobEvent.Value());
}

void WaitForJobFinish::OnUpdate() {
    if (job_ && job_->IsFinished()) SendToPerson(onFinishJobEvent.Value());
}

}  // namespace salon::game::people::actions
