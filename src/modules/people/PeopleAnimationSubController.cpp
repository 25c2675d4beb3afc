/*
 * Forwards animation requests to the animator of the bound view and routes the end of an animation
 * back to whoever asked last. A request overwrites the single listener slot before it touches the
 * animator, so a newer request replaces an earlier waiter without telling it. Without a live view
 * or animator the listener is still stored, but nothing plays.
 */
#include "modules/people/PeopleAnimationSubController.h"

#include "modules/people/PeopleController.h"
#include "platform/animation/Animator.h"

namespace modules::people {

// weak_from_this gives an empty pointer until a shared pointer owns the person, so this cannot
// usefully run inside the person's own constructor.
PeopleAnimationSubController::PeopleAnimationSubController(PeopleController& people)
    : people_(people.weak_from_this()) {}

void PeopleAnimationSubController::BindView(const platform::Ref<Secondary::IPeopleView>& view) {
    view_ = view;
    // Registered weakly, so a pooled view does not keep the sub-controller alive.
    if (auto* live = view_.Get()) live->ListenToAnimationEvents(weak_from_this());
}

void PeopleAnimationSubController::UnbindView() {
    if (auto* live = view_.Get()) live->StopListeningToAnimationEvents();
    view_ = nullptr;
}

platform::animation::Animator* PeopleAnimationSubController::BoundAnimator() const {
    auto* view = view_.Get();
    return view ? view->Animator() : nullptr;
}

// Leaves the listener slot alone: a speed change does not disturb a request that is still waiting
// for its end.
void PeopleAnimationSubController::SetMovementSpeed(float movementSpeed) {
    if (auto* animator = BoundAnimator()) animator->SetFloat("walk_speed", movementSpeed);
}

void PeopleAnimationSubController::PlayAnimation(const std::string& animationName, Listener listener) {
    listener_ = std::move(listener);
    if (auto* animator = BoundAnimator()) animator->Play(animationName, 0, 0);
}

void PeopleAnimationSubController::PlayOneShotAnimation(const std::string& triggerName, Listener listener) {
    listener_ = std::move(listener);
    if (auto* animator = BoundAnimator()) animator->SetTrigger(triggerName);
}

void PeopleAnimationSubController::EnableState(const std::string& parameterName, Listener listener) {
    listener_ = std::move(listener);
    if (auto* animator = BoundAnimator()) animator->SetBool(parameterName, true);
}

void PeopleAnimationSubController::DisableState(const std::string& parameterName, Listener listener) {
    listener_ = std::move(listener);
    if (auto* animator = BoundAnimator()) animator->SetBool(parameterName, false);
}

void PeopleAnimationSubController::OnAnimationFinished() {
    // Cleared before the call, so one finish reaches one listener once even if it asks for more.
    const auto listener = listener_.lock();
    // The locked pointer above keeps the listener alive through the call although the slot is
    // already empty.
    listener_.reset();
    if (listener) listener->OnAnimationFinished();
}

}  // namespace modules::people
