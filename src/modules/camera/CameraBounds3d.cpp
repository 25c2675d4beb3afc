/*
 * Turns swipes and requested moves into camera positions over a plane. The swipe handlers and
 * ApplyMovement set a target and a status, and Tick then eases the camera toward the target or
 * lets it glide. MoveTween hands the path to a tween instead, so MoveCamera first unhooks the
 * swipes and stops Tick from moving the camera. SetCameraPosition restores the distance before
 * RepositionCamera applies the limits, because the distance changes what the view shows. Candidate
 * positions are tested by really placing the camera and reading its view, so a probing method must
 * put it back or leave it at its result.
 */
#include "modules/camera/CameraBounds3d.h"

#include <algorithm>
#include <utility>

#include "core/maths/MathExtra.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/SceneCamera.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"

namespace modules::camera {

using platform::Vector2;
using platform::Vector3;

CameraBounds3d::CameraBounds3d(const CameraBounds3d& other)
    : Cloneable(other),
      Axis(other.Axis),
      remoteAudioListener_(other.remoteAudioListener_),
      checkUIItself_(other.checkUIItself_),
      InertiaReductionForce(other.InertiaReductionForce),
      Distance(other.Distance),
      lowerBound(other.lowerBound),
      upperBound(other.upperBound),
      plane(other.plane),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      volumePlanes_(other.volumePlanes_) {}

// The camera has to be set before the target and the axes, which are both read from it.
// InitializeInternal comes last, so a subclass finds all of that ready. A second call does nothing
// until Dispose clears the flag.
void CameraBounds3d::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    SetCurrentCamera(GetComponent<platform::SceneCamera>());
    targetPosition_ = CameraPosition();
    RefreshCameraAxis();
    SubscribeToEvents();
    InitializeInternal();
}

void CameraBounds3d::Dispose() {
    isInitialized_ = false;
    DisposeInternal();
    UnsubscribeToEvents();
}

void CameraBounds3d::SubscribeToEvents() {
    if (listeningEvents_) return;
    auto* found = GetWorld() ? GetWorld()->gestures() : nullptr;
    // Without a gesture source the flag stays false, so a later call can still hook the swipes.
    if (!found) return;
    auto& gestures = *found;
    // The handlers hold a Ref and check it on each call instead of capturing a raw this.
    const auto self = platform::RefTo<CameraBounds3d>(*this);
    swipeHooks_[0] = gestures.onSwipeStart.Subscribe([self](const platform::Gesture& g) {
        if (const auto bounds = self.Get()) bounds->OnSwipeStart(g);
    });
    swipeHooks_[1] = gestures.onSwipe.Subscribe([self](const platform::Gesture& g) {
        if (const auto bounds = self.Get()) bounds->OnSwipe(g);
    });
    swipeHooks_[2] = gestures.onSwipeEnd.Subscribe([self](const platform::Gesture&) {
        if (const auto bounds = self.Get()) bounds->OnSwipeEnd();
    });
    listeningEvents_ = true;
}

// Only the hooks and the flag change. status_ stays as it is, so Tick goes on easing or gliding
// after the swipes are unhooked.
void CameraBounds3d::UnsubscribeToEvents() {
    for (auto& hook : swipeHooks_) hook.Unsubscribe();
    listeningEvents_ = false;
}

platform::Camera CameraBounds3d::View() const {
    const auto camera = currentCamera_.Get();
    return camera ? camera->View() : platform::Camera{};
}

Vector3 CameraBounds3d::CameraPosition() const {
    const auto camera = currentCamera_.Get();
    const auto* place = camera ? camera->transform() : nullptr;
    return place ? place->position() : Vector3{};
}

void CameraBounds3d::PlaceCamera(Vector3 position) {
    const auto camera = currentCamera_.Get();
    if (auto* place = camera ? camera->transform() : nullptr) place->SetPosition(position);
}

Vector3 CameraBounds3d::GetGroundCenter() const {
    const auto view = View();
    return core::MathExtra::GetPointInPlane(view, view.ScreenCenter(), plane);
}

Vector3 CameraBounds3d::ProjectScreenPoint(Vector2 screenPoint) const {
    return core::MathExtra::GetPointInPlane(View(), {screenPoint.x, screenPoint.y, 0}, plane);
}

Vector3 CameraBounds3d::GetProjectedViewportPoint(Vector2 viewportPoint) const {
    return core::MathExtra::GetPointInPlane(View().ViewportPointToRay({viewportPoint.x, viewportPoint.y, 0}),
                                            plane);
}

// The camera is placed at pos first because the ground centre is read through its view there. It
// then slides along the line from that ground point until Distance separates them: looking
// straight down from height 10 onto a plane at height 0, with Distance 7, it ends at height 7. The
// limits are not applied here.
Vector3 CameraBounds3d::SetCameraPosition(Vector3 pos) {
    PlaceCamera(pos);
    const Vector3 ground = GetGroundCenter();
    PlaceCamera(ground + (pos - ground).Normalized() * Distance);
    return CameraPosition();
}

// The camera really moves for the calculation and is put back before returning, so callers can
// work out a target without a visible jump.
Vector3 CameraBounds3d::GetCorrectedCameraPosition(Vector3 posCamera) {
    const Vector3 was = CameraPosition();
    const Vector3 corrected = SetCameraPosition(posCamera);
    PlaceCamera(was);
    return corrected;
}

void CameraBounds3d::SetNewDistance(float distance) {
    Distance = distance;
    SetCameraPosition(CameraPosition());
    RepositionCamera();
}

// Right and forward lose their height and are scaled back to length 1, so a tilted camera still
// moves along the ground at full speed. A camera turned later keeps the old axes until this runs
// again.
void CameraBounds3d::RefreshCameraAxis() {
    const auto camera = currentCamera_.Get();
    const auto* place = camera ? camera->transform() : transform();
    if (!place) return;
    const auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}.Normalized(); };
    horizontalAxis = flat(place->rotation() * Vector3::Right());
    verticalAxis = flat(place->rotation() * Vector3::Forward());
}

bool CameraBounds3d::IsPointerOverUIObject(Vector2 position) const {
    const auto* world = GetWorld();
    return world && platform::ui::EventSystem::IsPointOverInterface(*world, position);
}

// The side planes come in the order left, right, down, up. A positive distance means the marker
// lies on the inner side of that plane, so the view reaches past it. The lower marker is tested
// against left and down, the upper one against right and up: a lower marker inside both gives 1 |
// 8 = 9. If either marker is missing there are no limits.
int CameraBounds3d::RefreshBounds() {
    const auto lower = lowerBound.Get();
    const auto upper = upperBound.Get();
    if (!lower || !upper) return eSide::None;
    const auto sides = View().SidePlanes();
    volumePlanes_.assign(sides.begin(), sides.end());
    const Vector3 low = lower->transform().position();
    const Vector3 high = upper->transform().position();
    int bits = eSide::None;
    if (sides[0].GetDistanceToPoint(low) > 0) bits |= eSide::Left;
    if (sides[2].GetDistanceToPoint(low) > 0) bits |= eSide::Down;
    if (sides[1].GetDistanceToPoint(high) > 0) bits |= eSide::Right;
    if (sides[3].GetDistanceToPoint(high) > 0) bits |= eSide::Up;
    return bits;
}

// RefreshBounds is virtual, so a subclass changes what counts as valid here and in the searches.
bool CameraBounds3d::IsValidPosition(bool testX, bool testY) {
    const int bits = RefreshBounds();
    if (testX && (bits & (eSide::Left | eSide::Right)) != 0) return false;
    if (testY && (bits & (eSide::Up | eSide::Down)) != 0) return false;
    return true;
}

void CameraBounds3d::RepositionCamera() {
    // The bits are read once, so an overshoot on both axes is corrected horizontally, then vertically.
    const int bits = RefreshBounds();
    if (Axis == enumAxis::BOTH || Axis == enumAxis::HORIZONTAL) {
        // A view past the left limit is pushed right, so Right is the side the search moves
        // toward. The other three calls mirror this, and each starts from wherever the previous
        // one left the camera.
        if (bits & eSide::Left) IteratePosition(CameraPosition(), horizontalAxis, true, false, eSide::Right);
        if (bits & eSide::Right) IteratePosition(CameraPosition(), -horizontalAxis, true, false, eSide::Left);
    }
    if (Axis == enumAxis::BOTH || Axis == enumAxis::VERTICAL) {
        if (bits & eSide::Down) IteratePosition(CameraPosition(), verticalAxis, false, true, eSide::Up);
        if (bits & eSide::Up) IteratePosition(CameraPosition(), -verticalAxis, false, true, eSide::Down);
    }
}

// Works in two stages: whole-unit steps from start find a first passing position, then halving
// between it and start finds the edge closely. If the edge is 4.3 units away, step 5 passes, then
// 2.5 and 3.75 fail and 4.375 passes, and so on.
void CameraBounds3d::IteratePosition(Vector3 start, Vector3 direction, bool testX, bool testY,
                                     int oppositeSide) {
    // Only the tested axis counts: testX alone gives 1 | 2 = 3, testY alone gives 4 | 8 = 12. An
    // overshoot on the other axis cannot stop this search.
    const int tested = (testX ? eSide::Left | eSide::Right : 0) | (testY ? eSide::Up | eSide::Down : 0);
    Vector3 valid;
    bool found = false;
    for (int i = 0; i < kSearchSteps && !found; ++i) {
        valid = SetCameraPosition(start + direction * static_cast<float>(i));
        const int bits = RefreshBounds();
        found = (bits & tested) == 0;
        // The view's opposite edge only runs further past its marker along the search: a view that
        // shows beyond both sides is larger than the limits there, and no later position passes.
        if (!found && (bits & oppositeSide) != 0) break;
    }
    if (!found) {
        // The failed search left the camera at its last probe, so it goes back to start before the
        // ground centre is held.
        PlaceCamera(start);
        KeepGroundCenterBetweenMarkers(testX ? horizontalAxis : verticalAxis);
        return;
    }
    // The found position passes, so the result never falls back to the failing start.
    Vector3 invalid = start;
    Vector3 result = valid;
    // The gap is at most 149 units, and 20 halvings bring it down to about 0.00014.
    for (int i = 0; i < kBisections; ++i) {
        const Vector3 middle = SetCameraPosition((valid + invalid) * 0.5f);
        if (IsValidPosition(testX, testY)) {
            valid = middle;
            result = middle;
        } else {
            invalid = middle;
        }
    }
    // The last midpoint tried may have failed, so the camera is set to the last one that passed.
    PlaceCamera(result);
}

void CameraBounds3d::KeepGroundCenterBetweenMarkers(Vector3 axis) {
    const auto lower = lowerBound.Get();
    const auto upper = upperBound.Get();
    if (!lower || !upper) return;
    const Vector3 low = lower->transform().position();
    const Vector3 high = upper->transform().position();
    // Markers that span no box in the view's directions (the wrong way round) give nothing to keep to.
    const auto spans = [&](Vector3 direction) {
        return Vector3::Dot(low, direction) < Vector3::Dot(high, direction);
    };
    // Besides catching swapped markers, this keeps the lower bound of std::clamp below the upper
    // one, which that function requires.
    if (!spans(horizontalAxis) || !spans(verticalAxis)) return;
    // Positions are compared as lengths along the axis. With markers at 0 and 10 and the ground
    // centre at 12, kept is 10 and the camera moves back by 2.
    const float ground = Vector3::Dot(GetGroundCenter(), axis);
    const float kept = std::clamp(ground, Vector3::Dot(low, axis), Vector3::Dot(high, axis));
    // Moving along the ground keeps the view's angle and its distance to the ground centre.
    if (kept != ground) PlaceCamera(CameraPosition() + axis * (kept - ground));
}

// Covers a share of the remaining gap on each tick: at 1/60 s the share is 0.25, so a gap of 4
// units gives a move of 1. The clamp stops a long frame from overshooting the target. lastMove_ is
// taken before the distance and the limits are applied, and the glide later starts from it.
void CameraBounds3d::Step(float deltaTime) {
    const Vector3 current = CameraPosition();
    const float t = std::clamp(deltaTime * 15.0f, 0.0f, 1.0f);
    const Vector3 next = current + (targetPosition_ - current) * t;
    lastMove_ = next - current;
    SetCameraPosition(next);
    RepositionCamera();
}

void CameraBounds3d::Tick(float deltaTime) {
    switch (status_) {
        case enumStatus::SWIPE:
            Step(deltaTime);
            break;
        case enumStatus::AUTOMOVE:
            Step(deltaTime);
            // Close to the target the move becomes a glide, which fades out what is left of
            // lastMove_.
            if (Vector3::Distance(CameraPosition(), targetPosition_) < 0.1f) status_ = enumStatus::INTERTIA;
            break;
        case enumStatus::INTERTIA:
            // lastMove_ is a distance per tick, not a speed. With a force of 2.5 at 1/60 s it
            // loses about 4% each time, so a move of 1 unit takes some 160 ticks to fall below
            // 0.001.
            SetCameraPosition(CameraPosition() + lastMove_);
            lastMove_ = lastMove_ +
                        (Vector3{} - lastMove_) * std::clamp(InertiaReductionForce * deltaTime, 0.0f, 1.0f);
            if (lastMove_.Magnitude() < 0.001f) status_ = enumStatus::NONE;
            RepositionCamera();
            break;
        case enumStatus::NONE:
            break;
    }
    // Runs in every status, including NONE, so the listener also follows a camera that a tween is
    // moving.
    if (const auto listener = remoteAudioListener_.Get()) {
        if (auto* place = listener->transform()) place->SetPosition(GetProjectedViewportPoint({0.5f, 0.5f}));
    }
}

void CameraBounds3d::OnSwipeStart(const platform::Gesture& gesture) {
    if (!currentCamera_) return;
    if (checkUIItself_ && IsPointerOverUIObject(gesture.position)) {
        // The refusal lasts for the whole swipe: OnSwipe ignores its events until a new start is
        // accepted.
        lastSwipeStartOk_ = false;
        return;
    }
    lastSwipeStartOk_ = true;
    // Starting from where the camera is drops whatever remained of an earlier target.
    targetPosition_ = CameraPosition();
    status_ = enumStatus::SWIPE;
    // Starting at the touch-down point and passing the same event on counts the travel made before
    // the swipe was recognised.
    touch2D_[0] = gesture.startPosition;
    OnSwipe(gesture);
}

void CameraBounds3d::OnSwipe(const platform::Gesture& gesture) {
    if (!lastSwipeStartOk_ || !currentCamera_ || gesture.touchCount > 1) return;
    touch2D_[1] = gesture.position;
    // Both points are projected through the present view, because the camera may have moved since
    // the last event and an old ground point would no longer match the finger.
    touch3D_[0] = ProjectScreenPoint(touch2D_[0]);
    touch3D_[1] = ProjectScreenPoint(touch2D_[1]);
    Vector3 delta = touch3D_[1] - touch3D_[0];
    if (Axis == enumAxis::HORIZONTAL) delta.y = 0;
    if (Axis == enumAxis::VERTICAL) delta.x = 0;
    touch2D_[0] = touch2D_[1];
    // The target moves against the finger so that the ground follows it: a drag from ground x 2 to
    // x 5 moves the target by -3.
    targetPosition_ = targetPosition_ - delta;
}

// The glide uses the last Step's move. That shrinks while the finger rests, so lifting after a
// pause hardly glides.
void CameraBounds3d::OnSwipeEnd() { status_ = enumStatus::INTERTIA; }

// The signs match a drag: a positive delta.x moves the camera against horizontalAxis. The target
// gets its distance here, while the limits follow in Step.
void CameraBounds3d::ApplyMovement(Vector2 delta) {
    targetPosition_ =
        GetCorrectedCameraPosition(CameraPosition() - horizontalAxis * delta.x - verticalAxis * delta.y);
    status_ = enumStatus::AUTOMOVE;
}

void CameraBounds3d::MoveCamera(Vector3 target, float timeTransition,
                                std::function<void()> onFinishMovement) {
    status_ = enumStatus::NONE;
    // Read before unhooking, which clears the flag. Swipes that were already off, as under a lock,
    // stay off after the move.
    const bool wasListening = listeningEvents_;
    UnsubscribeToEvents();
    const auto self = platform::RefTo<CameraBounds3d>(*this);
    MoveTween(target, timeTransition, true, [self, wasListening, finish = std::move(onFinishMovement)] {
        if (const auto bounds = self.Get(); bounds && wasListening) bounds->SubscribeToEvents();
        // The caller's callback runs even if the camera object is gone by then.
        if (finish) finish();
    });
}

void CameraBounds3d::MoveTween(Vector3 target, float timeTransition, bool applyAxisLimitation,
                               std::function<void()> onFinishMovement) {
    // Shifts the camera by the gap between the ground centre and the point: with the centre at the
    // origin and the camera at (0, 5, -5), a point at (3, 0, 0) gives (3, 5, -5) before the
    // distance is applied. The camera itself stays put, so a second call starts from the same
    // view.
    const auto aim = [this](Vector3 point) {
        targetPosition_ = GetCorrectedCameraPosition(point - GetGroundCenter() + CameraPosition());
    };
    aim(target);
    if (applyAxisLimitation && Axis != enumAxis::BOTH) {
        // Only the free axis follows the target: the other keeps the screen centre's line.
        const auto view = View();
        Vector3 screen = view.WorldToScreenPoint(target);
        if (Axis == enumAxis::VERTICAL) screen.x = static_cast<float>(view.pixelWidth / 2);
        if (Axis == enumAxis::HORIZONTAL) screen.y = static_cast<float>(view.pixelHeight / 2);
        aim(core::MathExtra::GetPointInPlane(view, screen, plane));
    }
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (timeTransition <= 0 || !tweens) {
        SetCameraPosition(targetPosition_);
        RepositionCamera();
        if (onFinishMovement) onFinishMovement();
        return;
    }
    const auto self = platform::RefTo<CameraBounds3d>(*this);
    auto tween = tweens->To<Vector3>([self] { return self ? self->CameraPosition() : Vector3{}; },
                                     [self](const Vector3& position) {
                                         // The tween writes the raw position. OnUpdate then
                                         // restores the distance and the limits, which a straight
                                         // path between two points need not keep.
                                         if (const auto bounds = self.Get()) bounds->PlaceCamera(position);
                                     },
                                     targetPosition_, timeTransition);
    tween->SetEase(platform::tween::Ease::OutQuad);
    tween->SetTarget(this, weak_from_this());
    tween->OnUpdate([self] {
        if (const auto bounds = self.Get()) {
            bounds->SetCameraPosition(bounds->CameraPosition());
            bounds->RepositionCamera();
        }
    });
    tween->OnComplete([finish = std::move(onFinishMovement)] {
        if (finish) finish();
    });
}

}  // namespace modules::camera
