/*
 * Keeps a demo walker wandering: it picks a random point, asks the walk controller for a path
 * there, and picks another when the listener reports arrival or an error. The listener also passes
 * on segment directions, which turn the body. Initialize creates the listener and the walk
 * controller if they do not exist, then starts the first walk. After Dispose, requests for a new
 * point, a pause or a speed do nothing until Initialize runs again.
 */
#include "devtools/demos/walk/WalkTestUnitController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "devtools/demos/walk/WalkTestUnit.h"
#include "modules/walk/UnitWalkController.h"
#include "modules/walk/UnitWalkSystem.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

namespace devtools::demos::walk {

void WalkTestEventListener::OnNavigationCompleted() { owner_.GoToRandomPoint(); }

void WalkTestEventListener::OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) {
    owner_.LookAt(directionNextPoint);
}

// An error is logged and then treated like an arrival, so one unreachable point does not end the
// wandering.
void WalkTestEventListener::OnNavigationError(const std::string& errorMessage) {
    platform::Log::Error("Navigation error -> " + errorMessage);
    owner_.GoToRandomPoint();
}

// Copies the settings only. The listener refers to its owner, so a shared one would steer the
// original; the copy gets its own listener and walk controller in Initialize.
WalkTestUnitController::WalkTestUnitController(const WalkTestUnitController& other)
    : Cloneable(other),
      faceSegmentSmoothed(other.faceSegmentSmoothed),
      useCurves(other.useCurves),
      widthMovement(other.widthMovement),
      heightMovement(other.heightMovement),
      unit(other.unit) {}

void WalkTestUnitController::Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem) {
    if (!unit) {
        platform::Log::Error("#WalkDemo# " + name() + " has no walker body");
        return;
    }
    // Seeded before the body is initialised, because its colour and the later destinations draw
    // from this one generator.
    random_.Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    unit->Initialize(random_);
    // The listener has to exist first, as the walk controller's constructor takes it.
    if (!eventListener_) eventListener_ = std::make_shared<WalkTestEventListener>(*this);
    if (!walkController_) {
        walkController_ = std::make_shared<modules::walk::UnitWalkController>(
            unit->PathfindingSeeker(), platform::Ref<modules::walk::Secondary::INavigationUnit>(unit),
            platform::Ref<modules::walk::Secondary::INavigationEventsListener>(eventListener_), useCurves);
    }
    walkController_->Initialize(walkSystem);
    GoToRandomPoint();
}

void WalkTestUnitController::GoToRandomPoint() {
    if (!walkController_ || !unit) return;
    StopMoving();
    // Set after StopMoving, which clears the flag.
    unit->SetIsMoving(true);
    // The area is centred on the world origin, not on the walker: a widthMovement of 10 gives x
    // between -10 and 10.
    const float x = random_.Range(-widthMovement, widthMovement);
    const float z = random_.Range(-heightMovement, heightMovement);
    destination_ = {x, 0.0f, z};
    // No point names: no cached path is used.
    walkController_->MoveWithPathfinding(unit->Position(), destination_, "", "");
}

void WalkTestUnitController::StopMoving() {
    if (unit) unit->SetIsMoving(false);
    if (walkController_) walkController_->ForceStopWalk();
}

void WalkTestUnitController::Toggle() {
    if (!walkController_) return;
    if (walkController_->IsPaused())
        walkController_->Resume();
    else
        walkController_->Pause();
}

void WalkTestUnitController::ApplySpeed(float speed) {
    if (walkController_) walkController_->ApplyNewSpeed(speed);
}

void WalkTestUnitController::LookAt(platform::Vector3 d) {
    auto* body = unit ? unit->Transform() : nullptr;
    auto object = unit ? unit->gameObject().Get() : nullptr;
    if (!body || !object) return;
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    // A turn still running is stopped before anything else, so that it cannot compete with the new
    // one for the rotation.
    if (tweens) tweens->Kill(body, false);
    const platform::Vector3 flat{d.x, 0.0f, d.z};
    // A direction that is straight up or down, or nearly zero, has no heading on the ground, so
    // the body keeps its rotation.
    if (flat.x * flat.x + flat.z * flat.z < 1e-10f) return;
    const auto position = unit->Position() + flat;
    if (position.x * position.x + position.y * position.y + position.z * position.z <= 0.1f) return;
    const auto target = platform::Quaternion::LookRotation(flat);
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // way round. The cap at 1 keeps rounding from pushing acos out of its domain.
    const float dot = std::min(std::fabs(platform::Quaternion::Dot(target, unit->Rotation())), 1.0f);
    // The angle is in degrees: a dot of about 0.7071 gives 90, which at a rotation speed of 90
    // takes one second.
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * 57.29578f;
    // A rotation speed of zero would divide by zero below, so the body then snaps to the target.
    if (faceSegmentSmoothed && tweens && unit->RotationSpeed() > 0.0f) {
        platform::tween::TweenRotation(*tweens, *object, target, angle / unit->RotationSpeed())
            ->SetEase(platform::tween::Ease::Linear);
    } else {
        unit->SetRotation(target);
    }
}

// Both pointers end up null, so a second call is harmless and a later Initialize builds a new
// pair.
void WalkTestUnitController::Dispose() {
    eventListener_.reset();
    if (walkController_) walkController_->Dispose();
    walkController_.reset();
}

}  // namespace devtools::demos::walk
