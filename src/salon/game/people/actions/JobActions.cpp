#include "salon/game/people/actions/JobActions.h"

#include "modules/people/PeopleTimedJobSubController.h"
#include "modules/timedjobs/TimedJobController.h"
#include "modules/zones/ZoneTimedJobsSubController.h"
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
    if (!jobs || !worker) {
        SendToPerson(onJobErrorEvent);
        return;
    }
    auto job = jobs->CreateJob(worker, static_cast<int>(jobType));
    Finish();
    if (job) worker->StartJob(std::move(job));
}

void WaitForJobFinish::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("onFinishJobEvent"), onFinishJobEvent);
}

void WaitForJobFinish::OnEnterWith(rules::VeskoPeopleController& person) {
    _job = person.TimedJob() ? person.TimedJob()->CurrentJob : nullptr;
    if (!_job) SendToPerson(onFinishJobEvent.Value());
}

void WaitForJobFinish::OnUpdate() {
    if (_job && _job->IsFinished()) SendToPerson(onFinishJobEvent.Value());
}

}  // namespace salon::game::people::actions
