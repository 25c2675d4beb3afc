/*
 * Links a person's navigation to its state machine and handles the speed boost. An arrival during
 * active gameplay is sent on at once; during a pause it only sets a flag, which
 * SetGameplayActiveState turns into the event on resume. ApplyNewSpeed remembers the walking speed
 * that RestoreSpeed puts back. The person is held weakly, so calls made after it is gone reach
 * nobody.
 */
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/walk/UnitWalkController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

PeopleGameplayNavigationSubController::PeopleGameplayNavigationSubController(VeskoPeopleController& people)
    : people_(people.weak_from_this()) {}

std::shared_ptr<VeskoPeopleController> PeopleGameplayNavigationSubController::People() const {
    // The downcast is sound because the constructor accepts no other type of person. The result is
    // null once the person is gone, so callers test it.
    return std::static_pointer_cast<VeskoPeopleController>(people_.lock());
}

void PeopleGameplayNavigationSubController::Initialize() {
    // The navigation must exist by now, or no arrival will be heard. This object must itself be
    // owned by a shared_ptr for the listener link to work.
    if (const auto people = People(); people && people->Navigation())
        people->Navigation()->AddExternalEventsListener(weak_from_this());
    // An arrival held back from earlier use must not be sent on the next resume.
    mustSendEventOnResume_ = false;
}

void PeopleGameplayNavigationSubController::Dispose() {
    // Done while the person and its view may still be reachable, since the speed is restored
    // through them.
    RestoreSpeed();
    if (const auto people = People(); people && people->Navigation())
        people->Navigation()->RemoveExternalEventsListener();
}

void PeopleGameplayNavigationSubController::SendCompleted() const {
    if (const auto people = People())
        people->SendEvent(VeskoPeopleConstants::GAMEPLAY_NAVIGATION_COMPLETED_EVENT);
}

void PeopleGameplayNavigationSubController::OnTargetPointReached(modules::people::PeopleController&) {
    if (isGameplayActive_)
        SendCompleted();
    else
        mustSendEventOnResume_ = true;
}

void PeopleGameplayNavigationSubController::SetGameplayActiveState(bool active) {
    isGameplayActive_ = active;
    if (active && mustSendEventOnResume_) {
        // Cleared before sending, so a reaction that sets the active state again does not send the
        // event twice.
        mustSendEventOnResume_ = false;
        SendCompleted();
    }
}

void PeopleGameplayNavigationSubController::ApplyNewSpeed(float finalSpeed) {
    const auto people = People();
    auto* view = people ? people->View().Get() : nullptr;
    hasSpeedBeenModified_ = true;
    if (!view) return;
    // Read before the walk takes the new speed, or RestoreSpeed would put back the boosted one.
    // Walking at 2 and boosted to 3, the value kept is 2.
    originalSpeed_ = view->Speed();
    if (const auto walk = view->Walk()) walk->ApplyNewSpeed(finalSpeed);
    view->PlayBoostEffect();
}

void PeopleGameplayNavigationSubController::RestoreSpeed() {
    // Without an earlier ApplyNewSpeed there is no remembered speed, and the walk is left alone.
    if (!hasSpeedBeenModified_) return;
    const auto people = People();
    auto* view = people ? people->View().Get() : nullptr;
    if (!view) return;
    if (const auto walk = view->Walk()) walk->ApplyNewSpeed(originalSpeed_);
}

}  // namespace salon::rules
