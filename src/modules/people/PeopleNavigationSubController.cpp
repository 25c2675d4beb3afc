/*
 * Drives the walker of the person's view and turns its events into rotations, a machine event and
 * listener calls. A move stores its target and any final rotation, then starts the walker;
 * finished segments turn the view towards the next point. With a final rotation pending, the first
 * completion only starts that turn, whose end calls OnNavigationCompleted again, and this second
 * pass stops and reports the arrival. The view is looked up through the person on each use, so it
 * is touched only while both exist.
 */
#include "modules/people/PeopleNavigationSubController.h"

#include <algorithm>
#include <cmath>

#include "core/fsm/IFsm.h"
#include "modules/people/PeopleController.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace modules::people {

namespace {

// Degrees between two rotations; 0 for rotations equal to rounding.
float TurnAngle(const platform::Quaternion& from, const platform::Quaternion& to) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from pushing acos outside its domain.
    const float d = std::min(std::fabs(platform::Quaternion::Dot(from, to)), 1.0f);
    // The dot product is the cosine of half the angle: 0.7071 gives acos 0.7854, doubled 1.5708
    // radians, so 90 degrees. Above the threshold, turns of less than about 0.16 degrees count as
    // none.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}

// The view interface is not itself a component, so the cast asks the concrete object; a null view
// or one that is no component gives null.
platform::GameObject* ObjectOf(Secondary::IPeopleView* view) {
    auto* component = dynamic_cast<platform::Component*>(view);
    return component ? component->gameObject().Get() : nullptr;
}

}  // namespace

// The id is copied so that errors can still be logged under it after the person is gone.
PeopleNavigationSubController::PeopleNavigationSubController(
    PeopleController& people, std::shared_ptr<platform::tween::TweenManager> tweens)
    : people_(people.weak_from_this()), peopleId_(people.Id()), tweens_(std::move(tweens)) {}

PeopleNavigationSubController::~PeopleNavigationSubController() {
    // Weak pointers to this object have expired by now, so the turn's callbacks return early
    // instead of reaching a half-destroyed object.
    if (currentRotationSequence_) currentRotationSequence_->Kill();
}

Secondary::IPeopleView* PeopleNavigationSubController::View() const {
    const auto person = people_.lock();
    return person ? person->BaseView().Get() : nullptr;
}

// A manager given to the constructor wins; otherwise the view's world supplies it, which gives
// null while the person has no view.
platform::tween::TweenManager* PeopleNavigationSubController::Tweens() const {
    if (tweens_) return tweens_.get();
    auto* object = ObjectOf(View());
    auto* world = object ? object->GetWorld() : nullptr;
    return world ? world->tweens() : nullptr;
}

void PeopleNavigationSubController::KillTransformTweens() {
    auto* view = View();
    auto* transform = view ? view->Transform() : nullptr;
    if (auto* tweens = Tweens(); tweens && transform) tweens->Kill(transform);
}

void PeopleNavigationSubController::Dispose() {
    if (currentRotationSequence_) currentRotationSequence_->Kill();
    currentRotationSequence_.reset();
    if (auto* view = View()) {
        if (const auto walk = view->Walk()) walk->Dispose();
    }
}

void PeopleNavigationSubController::BindView(const platform::Ref<Secondary::IPeopleView>& baseView) {
    if (auto* view = baseView.Get())
        view->ListenToNavigationEvents(
            platform::Ref<walk::Secondary::INavigationEventsListener>(shared_from_this()));
}

void PeopleNavigationSubController::UnbindView(const platform::Ref<Secondary::IPeopleView>& baseView) {
    if (auto* view = baseView.Get()) view->StopListeningToNavigationEvents();
}

void PeopleNavigationSubController::Walk(const std::vector<platform::Vector3>* path,
                                         platform::Vector3 worldPoint) {
    auto* view = View();
    if (!view) return;
    // Raised before the walker starts: if the walk ended at once, Stop would find the flag down
    // and return early, and raising it afterwards would leave it stuck.
    view->SetIsMoving(true);
    const auto walk = view->Walk();
    if (!walk) return;
    // Given points are walked as they are; a null path asks for path-finding from the view's
    // current position.
    if (path)
        walk->MoveWithPath(*path);
    else
        walk->MoveWithPathfinding(view->Position(), worldPoint, "", "");
}

void PeopleNavigationSubController::MoveTo(platform::Vector3 worldPoint) {
    finalPoint_ = worldPoint;
    // Drops a turn still pending from an earlier move, which would otherwise play at this target.
    hasToLookInDirection_ = false;
    finalRotation_ = platform::Quaternion::Identity();
    Walk(nullptr, worldPoint);
}

void PeopleNavigationSubController::MoveTo(platform::Vector3 worldPoint, platform::Quaternion rotation) {
    finalPoint_ = worldPoint;
    hasToLookInDirection_ = true;
    finalRotation_ = rotation;
    Walk(nullptr, worldPoint);
}

void PeopleNavigationSubController::MoveThrough(const std::vector<platform::Vector3>& path) {
    // back() on an empty vector is undefined; returning before any field changes leaves a move in
    // progress as it was.
    if (path.empty()) {
        platform::Log::Error("MoveThrough of people " + std::to_string(peopleId_) + " was given no points");
        return;
    }
    finalPoint_ = path.back();
    hasToLookInDirection_ = false;
    finalRotation_ = platform::Quaternion::Identity();
    Walk(&path, path.back());
}

void PeopleNavigationSubController::Stop() {
    finalPoint_ = platform::Vector3::Zero();
    finalRotation_ = platform::Quaternion::Identity();
    auto* view = View();
    // The targets above are reset in any case, but for a view that is not moving the walker and
    // tweens are left alone.
    if (!view || !view->IsMoving()) return;
    view->SetIsMoving(false);
    if (const auto walk = view->Walk()) walk->ForceStopWalk();
    KillTransformTweens();
}

void PeopleNavigationSubController::Teleport(platform::Vector3 worldPoint, platform::Quaternion rotation) {
    // Stops first, so a walk in progress does not carry the person on from the new place.
    Stop();
    if (auto* view = View()) {
        view->SetPosition(worldPoint);
        view->SetRotation(rotation);
    }
}

std::shared_ptr<platform::tween::Tween> PeopleNavigationSubController::Rotate(platform::Quaternion rotation) {
    if (currentRotationSequence_) currentRotationSequence_->Kill();
    currentRotationSequence_.reset();
    auto* view = View();
    auto* object = ObjectOf(view);
    auto* tweens = Tweens();
    if (!view || !object || !tweens) return nullptr;

    // Degrees over degrees per second: a 90 degree turn at a speed of 360 takes 0.25 seconds.
    const float speed = view->RotationSpeed();
    // Without a turning speed the turn is instant rather than endless.
    const float duration = speed > 0 ? TurnAngle(view->Rotation(), rotation) / speed : 0.0f;
    auto tween = platform::tween::TweenRotation(*tweens, *object, rotation, duration);
    tween->SetEase(platform::tween::Ease::Linear);
    // This object owns the tween through currentRotationSequence_, so strong captures in its
    // callbacks would form a cycle that keeps both alive.
    const std::weak_ptr<PeopleNavigationSubController> weakSelf = weak_from_this();
    const std::weak_ptr<platform::tween::Tween> weakTween = tween;
    tween->OnComplete([weakSelf] {
        const auto self = weakSelf.lock();
        if (!self) return;
        const auto person = self->people_.lock();
        if (const auto listener = self->externalListener_.lock(); listener && person)
            listener->OnLookDirectionReached(*person);
    });
    // A turn killed (or completed) after a newer one began must not forget the newer one.
    tween->OnKill([weakSelf, weakTween] {
        const auto self = weakSelf.lock();
        if (self && self->currentRotationSequence_ == weakTween.lock())
            self->currentRotationSequence_.reset();
    });
    currentRotationSequence_ = tween;
    return tween;
}

void PeopleNavigationSubController::Look(platform::Quaternion rotation) {
    const auto tween = Rotate(rotation);
    // Without a view, scene object or tween manager no turn starts, and no completion is reported
    // either.
    if (!tween) return;
    const std::weak_ptr<PeopleNavigationSubController> weakSelf = weak_from_this();
    tween->OnComplete([weakSelf] {
        if (const auto self = weakSelf.lock()) self->OnNavigationCompleted();
    });
}

void PeopleNavigationSubController::Look(platform::Vector3 forward) {
    finalRotation_ = platform::Quaternion::LookRotation(forward, platform::Vector3::Up());
    // With the flag set, the end of this turn makes OnNavigationCompleted start a second one to
    // the same rotation, which has practically no angle left; its end then reports the arrival.
    hasToLookInDirection_ = true;
    Look(finalRotation_);
}

void PeopleNavigationSubController::OnNavigationCompleted() {
    // The person's machine may despawn the person while it hears the event: keep both alive until done.
    const auto self = shared_from_this();
    const auto person = people_.lock();
    if (hasToLookInDirection_) {
        // Cleared before the turn, because the turn's end comes back to this method; left set, it
        // would start turn after turn.
        hasToLookInDirection_ = false;
        Look(finalRotation_);
        return;
    }
    // Runs before anyone is told, so the machine and the listener see a person at rest, with
    // FinalPoint already reset to zero, and may start a new move from their callbacks without it
    // being stopped here.
    Stop();
    if (auto* view = View()) {
        if (auto* fsm = view->Fsm()) fsm->SendEvent(NAVIGATION_COMPLETED_EVENT);
    }
    // Uses the pointer locked at the top, so the listener hears of the arrival even if the machine
    // has just despawned the person.
    if (const auto listener = externalListener_.lock(); listener && person)
        listener->OnTargetPointReached(*person);
}

void PeopleNavigationSubController::OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) {
    const auto self = shared_from_this();
    const auto person = people_.lock();
    KillTransformTweens();
    // The height difference is dropped so that the person turns about the vertical axis and stays
    // upright on slopes.
    const platform::Vector3 flat{directionNextPoint.x, 0, directionNextPoint.z};
    // A direction needs some length to give a rotation: the squared limit 1e-10 means 0.00001
    // units, and shorter steps keep the current facing.
    if (auto* view = View();
        view && flat.SqrMagnitude() >= 1e-10f && (view->Position() + flat).SqrMagnitude() > 0.1f)
        Rotate(platform::Quaternion::LookRotation(flat, platform::Vector3::Up()));
    // Told even when no turn was started, and given the flattened direction rather than the
    // walker's own.
    if (const auto listener = externalListener_.lock(); listener && person)
        listener->OnPathNodeReached(*person, flat);
}

void PeopleNavigationSubController::OnNavigationError(const std::string& errorMessage) {
    const auto self = shared_from_this();
    platform::Log::Error("Failed to perform navigation operation for people with ID " +
                         std::to_string(peopleId_) + "\nError:" + errorMessage);
    // Needs only the message, so unlike the other events it is passed on even when the person no
    // longer exists.
    if (const auto listener = externalListener_.lock()) listener->OnNavigationError(errorMessage);
}

}  // namespace modules::people
