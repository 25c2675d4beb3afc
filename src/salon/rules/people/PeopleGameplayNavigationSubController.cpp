#include "salon/rules/people/PeopleGameplayNavigationSubController.h"

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/walk/UnitWalkController.h"
#include "salon/rules/people/VeskoPeopleConstants.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

PeopleGameplayNavigationSubController::PeopleGameplayNavigationSubController(VeskoPeopleController& people)
    : _people(people.weak_from_this()) {}

std::shared_ptr<VeskoPeopleController> PeopleGameplayNavigationSubController::People() const {
    return std::static_pointer_cast<VeskoPeopleController>(_people.lock());
}

void PeopleGameplayNavigationSubController::Initialize() {
    if (const auto people = People(); people && people->Navigation())
        people->Navigation()->AddExternalEventsListener(weak_from_this());
    _mustSendEventOnResume = false;
}

void PeopleGameplayNavigationSubController::Dispose() {
    RestoreSpeed();
    if (const auto people = People(); people && people->Navigation())
        people->Navigation()->RemoveExternalEventsListener();
}

void PeopleGameplayNavigationSubController::SendCompleted() const {
    if (const auto people = People())
        people->SendEvent(VeskoPeopleConstants::GAMEPLAY_NAVIGATION_COMPLETED_EVENT);
}

void PeopleGameplayNavigationSubController::OnTargetPointReached(modules::people::PeopleController&) {
    if (_isGameplayActive)
        SendCompleted();
    else
        _mustSendEventOnResume = true;
}

void PeopleGameplayNavigationSubController::SetGameplayActiveState(bool active) {
    _isGameplayActive = active;
    if (active && _mustSendEventOnResume) {
        _mustSendEventOnResume = false;
        SendCompleted();
    }
}

void PeopleGameplayNavigationSubController::ApplyNewSpeed(float finalSpeed) {
    const auto people = People();
    auto* view = people ? people->View().Get() : nullptr;
    _hasSpeedBeenModified = true;
    if (!view) return;
    _originalSpeed = view->Speed();
    if (const auto walk = view->Walk()) walk->ApplyNewSpeed(finalSpeed);
    view->PlayBoostEffect();
}

void PeopleGameplayNavigationSubController::RestoreSpeed() {
    if (!_hasSpeedBeenModified) return;
    const auto people = People();
    auto* view = people ? people->View().Get() : nullptr;
    if (!view) return;
    if (const auto walk = view->Walk()) walk->ApplyNewSpeed(_originalSpeed);
}

}  // namespace salon::rules
