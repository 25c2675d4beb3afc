/*
 * Turns the recogniser's gestures into zone selections: a tap or the start of a long press is
 * checked against the interface and the tutorial locks, then a ray finds the object. A long press
 * runs from OnLongTapStart through repeated OnLongTap calls to EndLongTap, reached by a lift, a
 * swipe's end or extra fingers. selectedObject_ is held only while a press awaits its success or
 * lift, and isInLongTap_ keeps simple taps out meanwhile. Gestures are heard between Initialize
 * and Dispose.
 */
#include "salon/rules/select/VeskoSelectService.h"

#include <limits>
#include <utility>

#include "core/ui/FilteredInputModule.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Secondary/ISelectServiceEventsListener.h"
#include "platform/camera/SceneCamera.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Clock.h"
#include "platform/ui/EventSystem.h"
#include "salon/rules/select/Secondary/IVeskoSelectServiceEventsListener.h"
#include "salon/rules/select/Secondary/IVeskoSelectSettings.h"
#include "salon/rules/select/Secondary/IVeskoSelectTutorialHelperService.h"

namespace salon::rules {

VeskoSelectService::VeskoSelectService(Ports ports) : ports_(std::move(ports)) {}

void VeskoSelectService::Initialize() {
    // The recogniser has to share this start delay, because Progress counts from the recognised
    // start and leaves the delay out of its span.
    if (ports_.gestures && ports_.settings)
        ports_.gestures->longTapTime = ports_.settings->LongTapStartTime();
    objectNameFilter_.clear();
    ClearClickableObject();
    SubscribeToEvents();
}

void VeskoSelectService::Dispose() { UnSubscribeToEvents(); }

// The filter and the module's clickable object change together: HitTest reads the first, the input
// module holds the second.
void VeskoSelectService::Lock(const std::string& objectName) {
    objectNameFilter_ = objectName;
    SetClickableObject(objectName);
}

void VeskoSelectService::Unlock() {
    objectNameFilter_.clear();
    ClearClickableObject();
}

void VeskoSelectService::ClearClickableObject() {
    if (const auto module = ports_.filteredInput.Get()) module->clickableObject.reset();
}

void VeskoSelectService::SetClickableObject(std::optional<std::string> value) {
    if (const auto module = ports_.filteredInput.Get()) module->clickableObject = std::move(value);
}

float VeskoSelectService::Now() const { return ports_.clock ? ports_.clock->time() : 0.0f; }

void VeskoSelectService::SubscribeToEvents() {
    // Dropping the old hooks first keeps a second Initialize from delivering each gesture twice.
    UnSubscribeToEvents();
    if (!ports_.gestures) return;
    auto& gestures = *ports_.gestures;
    // The service is the container's single, which outlives the hooks it owns.
    simpleTapHook_ = gestures.onSimpleTap.Subscribe([this](const platform::Gesture& g) { OnSimpleTap(g); });
    longTapStartHook_ =
        gestures.onLongTapStart.Subscribe([this](const platform::Gesture& g) { OnLongTapStart(g); });
    longTapHook_ = gestures.onLongTap.Subscribe([this](const platform::Gesture& g) { OnLongTap(g); });
    longTapEndHook_ =
        gestures.onLongTapEnd.Subscribe([this](const platform::Gesture& g) { OnLongTapEnd(g); });
    swipeEndHook_ = gestures.onSwipeEnd.Subscribe([this](const platform::Gesture& g) { OnSwipeEnd(g); });
    isSubscribedToEvents_ = true;
}

void VeskoSelectService::UnSubscribeToEvents() {
    if (!isSubscribedToEvents_) return;
    simpleTapHook_.Unsubscribe();
    longTapStartHook_.Unsubscribe();
    longTapHook_.Unsubscribe();
    longTapEndHook_.Unsubscribe();
    swipeEndHook_.Unsubscribe();
    isSubscribedToEvents_ = false;
}

// Without a camera the answer is false, but HitTest needs the same camera and then finds nothing.
bool VeskoSelectService::IsOverInterface(platform::Vector2 position) const {
    const auto camera = ports_.cameraService ? ports_.cameraService->Camera().Get() : nullptr;
    const auto* world = camera ? camera->GetWorld() : nullptr;
    return world && platform::ui::EventSystem::IsPointOverInterface(*world, position);
}

bool VeskoSelectService::IsSimpleTapLocked() const {
    return ports_.tutorialHelperService && ports_.tutorialHelperService->IsSimpleTapLocked();
}

bool VeskoSelectService::IsLongTapLocked() const {
    return ports_.tutorialHelperService && ports_.tutorialHelperService->IsLongTapLocked();
}

// Casts one ray and judges its one hit: when the name differs from the filter the result is none,
// and objects behind it are not tried.
platform::Ref<platform::GameObject> VeskoSelectService::HitTest(platform::Vector2 position) const {
    const auto camera = ports_.cameraService ? ports_.cameraService->Camera().Get() : nullptr;
    const auto physics = ports_.physics.lock();
    if (!camera || !physics) return {};
    const auto ray = camera->ScreenPointToRay({position.x, position.y, 0});
    const auto hit = physics->Raycast(ray, std::numeric_limits<float>::infinity(),
                                      physics->layers().GetMask({ZONE_SELECT_LAYER_NAME}),
                                      platform::physics::QueryTriggerInteraction::Collide);
    const auto collider = hit ? hit->collider.Get() : nullptr;
    if (!collider) return {};
    const auto object = collider->gameObject();
    const auto target = object.Get();
    if (!target) return {};
    if (IsFilterEnabled() && target->name() != objectNameFilter_) return {};
    return object;
}

void VeskoSelectService::OnSimpleTap(const platform::Gesture& gesture) {
    if (isInLongTap_ || IsOverInterface(gesture.position) || IsSimpleTapLocked()) return;
    const auto object = HitTest(gesture.position);
    if (object && ports_.listener) ports_.listener->OnSceneObjectSelected(object);
}

void VeskoSelectService::OnLongTapStart(const platform::Gesture& gesture) {
    if (gesture.touchCount > 1) return;
    // Set before the checks below, so a press that begins over the interface or under a tutorial
    // lock still suppresses simple taps until it ends.
    isInLongTap_ = true;
    longTapFinger_ = gesture.fingerIndex;
    if (IsOverInterface(gesture.position) || IsLongTapLocked()) return;
    inputWasLockedWhileLongTap_ = false;
    // With a filter on, the clickable object already names the locked zone and is left alone;
    // otherwise it is saved here for EndLongTap to restore.
    if (!IsFilterEnabled()) {
        inputWasLockedWhileLongTap_ = true;
        const auto module = ports_.filteredInput.Get();
        clickableObjectBeforeLongTap_ = module ? module->clickableObject : std::nullopt;
        objectNameFilter_.clear();
        SetClickableObject(std::string());
    }
    const auto object = HitTest(gesture.position);
    // A miss leaves the clickable object cleared until the press ends, and CheckProgress stays
    // idle because nothing is selected.
    if (!object) return;
    selectedObject_ = object;
    startLongTapTime_ = Now();
    if (ports_.eventsListener) ports_.eventsListener->OnSceneObjectLongTapStart(object, gesture.position);
}

void VeskoSelectService::OnLongTap(const platform::Gesture& gesture) {
    // A press starts with one finger and tolerates a second; a third touch ends it. While the
    // press runs, reports from another finger still advance it.
    if ((gesture.fingerIndex != longTapFinger_ && !isInLongTap_) || gesture.touchCount > 2) {
        // Ended once: the recogniser goes on reporting the hold while the extra fingers stay down.
        if (isInLongTap_) EndLongTap();
        return;
    }
    CheckProgress();
}

void VeskoSelectService::OnLongTapEnd(const platform::Gesture& gesture) {
    if (gesture.fingerIndex == longTapFinger_ || isInLongTap_) EndLongTap();
}

void VeskoSelectService::OnSwipeEnd(const platform::Gesture&) {
    if (isInLongTap_) EndLongTap();
}

// Measures from the recognised start, not from the touch. With a start time of 0.3 and a total of
// 1.0 the span is 0.7, so 0.35 seconds after the start gives 0.5.
float VeskoSelectService::Progress() const {
    const float span =
        ports_.settings ? ports_.settings->LongTapTotalTime() - ports_.settings->LongTapStartTime() : 0.0f;
    const float held = Now() - startLongTapTime_;
    // Equal or reversed times would mean dividing by zero or a negative span; the press then
    // counts as complete at its first check.
    if (span <= 0) return held >= 0 ? 1.0f : 0.0f;
    return held / span;
}

// The object is tested first, since startLongTapTime_ may belong to an earlier press when nothing
// is selected.
bool VeskoSelectService::LastedLongEnough() const { return selectedObject_ && Progress() >= 1.0f; }

void VeskoSelectService::CheckProgress() {
    if (!selectedObject_) return;
    if (ports_.eventsListener) ports_.eventsListener->OnSceneLongTapProcess(Progress());
    if (!LastedLongEnough()) return;
    // Emptied before the listener is called, so later reports of the same hold cannot announce
    // success again.
    const auto object = std::exchange(selectedObject_, {});
    if (ports_.eventsListener) ports_.eventsListener->OnSceneObjectLongTapSuccess(object);
}

// Ends the press in a fixed order: state and input are restored first, so listeners called
// afterwards already see the press as over.
void VeskoSelectService::EndLongTap() {
    isInLongTap_ = false;
    if (inputWasLockedWhileLongTap_) {
        const auto module = ports_.filteredInput.Get();
        // A value other than the one OnLongTapStart put there means that Lock, Unlock or another
        // owner changed it during the press, and that newer choice is kept.
        const bool stillCleared = !module || (module->clickableObject && module->clickableObject->empty());
        if (stillCleared) {
            objectNameFilter_ = clickableObjectBeforeLongTap_.value_or(std::string());
            SetClickableObject(clickableObjectBeforeLongTap_);
        }
        inputWasLockedWhileLongTap_ = false;
    }
    // The time may have run out since the last hold report, so the final progress and the success
    // are still sent instead of a lift.
    if (LastedLongEnough()) {
        CheckProgress();
        return;
    }
    // After a success during the hold the object is already taken, so this lift carries none.
    const auto object = std::exchange(selectedObject_, {});
    if (ports_.eventsListener) ports_.eventsListener->OnSceneObjectLongTapLifted(object);
}

}  // namespace salon::rules
