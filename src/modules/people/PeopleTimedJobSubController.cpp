/*
 * Runs one timed job for a person and makes the job's view follow that person. StartJob, Tick and
 * FinishJob drive the job, while the listener callbacks handle its view: the start spawns and
 * binds it, progress moves it, and the finish shows the end and gives it back after a delay. The
 * person is held weakly, so the callbacks check that the person and its view still exist.
 */
#include "modules/people/PeopleTimedJobSubController.h"

#include "modules/people/PeopleController.h"
#include "modules/timedjobs/TimedJobController.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"

namespace modules::people {

namespace {

// Null when the person is gone or has no view. The result is a raw pointer and nothing here keeps
// the person alive after the return, so use it at once and don't store it.
Secondary::IPeopleView* ViewOf(const std::weak_ptr<PeopleController>& person) {
    const auto live = person.lock();
    return live ? live->BaseView().Get() : nullptr;
}

// Goes from the view to its component, object, world and tweens. A missing link, or a view that is
// not a component, gives null.
platform::tween::TweenManager* TweensOf(Secondary::IPeopleView* view) {
    auto* component = dynamic_cast<platform::Component*>(view);
    auto* object = component ? component->gameObject().Get() : nullptr;
    auto* world = object ? object->GetWorld() : nullptr;
    return world ? world->tweens() : nullptr;
}

}  // namespace

// A shared pointer must already own the person; otherwise weak_from_this is empty and the job's
// view is never placed.
PeopleTimedJobSubController::PeopleTimedJobSubController(
    PeopleController& person, std::shared_ptr<platform::tween::TweenManager> tweens)
    : person_(person.weak_from_this()), tweens_(std::move(tweens)) {}

void PeopleTimedJobSubController::Tick(float deltaTime) {
    if (CurrentJob) CurrentJob->Tick(deltaTime);
}

void PeopleTimedJobSubController::StartJob(std::shared_ptr<timedjobs::TimedJobController> job) {
    CurrentJob = std::move(job);
    if (CurrentJob) CurrentJob->Start();
}

void PeopleTimedJobSubController::FinishJob() {
    if (CurrentJob) CurrentJob->Finish();
}

bool PeopleTimedJobSubController::IsWorkingOnJob() const { return CurrentJob && !CurrentJob->IsFinished(); }

void PeopleTimedJobSubController::OnJobStarted(timedjobs::TimedJobController& job) {
    const auto view = job.SpawnInWorld();
    if (!view) {
        platform::Log::Error("No view for the timed job " + std::to_string(job.Id()) + " of a person");
        return;
    }
    job.BindView(view);
    if (auto* person = ViewOf(person_)) view->SetPosition(person->Position());
    view->ShowStart();
}

void PeopleTimedJobSubController::OnJobProgress(timedjobs::TimedJobController& job) {
    // A job whose view could not be spawned still runs, just without anything to move.
    if (!job.View()) return;
    if (auto* person = ViewOf(person_)) job.View()->SetPosition(person->Position());
}

void PeopleTimedJobSubController::OnJobFinished(timedjobs::TimedJobController& job) {
    if (!job.View()) return;
    job.View()->ShowFinish();
    // The view goes back to its pool a moment later; the job is kept alive for that.
    std::shared_ptr<timedjobs::TimedJobController> kept = CurrentJob.get() == &job ? CurrentJob : nullptr;
    // Cleared only when it is this job, so the end of an older job leaves a newer one in place.
    if (CurrentJob.get() == &job) CurrentJob.reset();
    auto* tweens = tweens_ ? tweens_.get() : TweensOf(ViewOf(person_));
    // Without tweens there is nothing to time the delay, and without ownership the job might not
    // outlive it, so the view goes back immediately.
    if (!tweens || !kept) {
        job.DespawnFromWorld();
        return;
    }
    auto sequence = tweens->CreateSequence();
    sequence->AppendInterval(FINISHED_VIEW_SECONDS);
    sequence->AppendCallback([kept] { kept->DespawnFromWorld(); });
}

}  // namespace modules::people
