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

VeskoSelectService::VeskoSelectService(Ports ports) : _ports(std::move(ports)) {}

void VeskoSelectService::Initialize() {
    if (_ports.gestures && _ports.settings)
        _ports.gestures->longTapTime = _ports.settings->LongTapStartTime();
    _objectNameFilter.clear();
    ClearClickableObject();
    SubscribeToEvents();
}

void VeskoSelectService::Dispose() { UnSubscribeToEvents(); }

void VeskoSelectService::Lock(const std::string& objectName) {
    _objectNameFilter = objectName;
    SetClickableObject(objectName);
}

void VeskoSelectService::Unlock() {
    _objectNameFilter.clear();
    ClearClickableObject();
}

void VeskoSelectService::ClearClickableObject() {
    if (const auto module = _ports.filteredInput.Get()) module->clickableObject.reset();
}

void VeskoSelectService::SetClickableObject(std::optional<std::string> value) {
    if (const auto module = _ports.filteredInput.Get()) module->clickableObject = std::move(value);
}

float VeskoSelectService::Now() const { return _ports.clock ? _ports.clock->time() : 0.0f; }

void VeskoSelectService::SubscribeToEvents() {
    UnSubscribeToEvents();
    if (!_ports.gestures) return;
    auto& gestures = *_ports.gestures;
    // The service is the container's single, which outlives the hooks it owns.
    _simpleTapHook = gestures.onSimpleTap.Subscribe([this](const platform::Gesture& g) { OnSimpleTap(g); });
    _longTapStartHook =
        gestures.onLongTapStart.Subscribe([this](const platform::Gesture& g) { OnLongTapStart(g); });
    _longTapHook = gestures.onLongTap.Subscribe([this](const platform::Gesture& g) { OnLongTap(g); });
    _longTapEndHook =
        gestures.onLongTapEnd.Subscribe([this](const platform::Gesture& g) { OnLongTapEnd(g); });
    _swipeEndHook = gestures.onSwipeEnd.Subscribe([this](const platform::Gesture& g) { OnSwipeEnd(g); });
    _isSubscribedToEvents = true;
}

void VeskoSelectService::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents) return;
    _simpleTapHook.Unsubscribe();
    _longTapStartHook.Unsubscribe();
    _longTapHook.Unsubscribe();
    _longTapEndHook.Unsubscribe();
    _swipeEndHook.Unsubscribe();
    _isSubscribedToEvents = false;
}

bool VeskoSelectService::IsOverInterface(platform::Vector2 position) const {
    const auto camera = _ports.cameraService ? _ports.cameraService->Camera().Get() : nullptr;
    const auto* world = camera ? camera->GetWorld() : nullptr;
    return world && platform::ui::EventSystem::IsPointOverInterface(*world, position);
}

bool VeskoSelectService::IsSimpleTapLocked() const {
    return _ports.tutorialHelperService && _ports.tutorialHelperService->IsSimpleTapLocked();
}

bool VeskoSelectService::IsLongTapLocked() const {
    return _ports.tutorialHelperService && _ports.tutorialHelperService->IsLongTapLocked();
}

platform::Ref<platform::GameObject> VeskoSelectService::HitTest(platform::Vector2 position) const {
    const auto camera = _ports.cameraService ? _ports.cameraService->Camera().Get() : nullptr;
    const auto physics = _ports.physics.lock();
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
    if (IsFilterEnabled() && target->name() != _objectNameFilter) return {};
    return object;
}

void VeskoSelectService::OnSimpleTap(const platform::Gesture& gesture) {
    if (_isInLongTap || IsOverInterface(gesture.position) || IsSimpleTapLocked()) return;
    const auto object = HitTest(gesture.position);
    if (object && _ports.listener) _ports.listener->OnSceneObjectSelected(object);
}

void VeskoSelectService::OnLongTapStart(const platform::Gesture& gesture) {
    if (gesture.touchCount > 1) return;
    _isInLongTap = true;
    _longTapFinger = gesture.fingerIndex;
    if (IsOverInterface(gesture.position) || IsLongTapLocked()) return;
    _inputWasLockedWhileLongTap = false;
    if (!IsFilterEnabled()) {
        _inputWasLockedWhileLongTap = true;
        const auto module = _ports.filteredInput.Get();
        _clickableObjectBeforeLongTap = module ? module->clickableObject : std::nullopt;
        _objectNameFilter.clear();
        SetClickableObject(std::string());
    }
    const auto object = HitTest(gesture.position);
    if (!object) return;
    _selectedObject = object;
    _startLongTapTime = Now();
    if (_ports.eventsListener) _ports.eventsListener->OnSceneObjectLongTapStart(object, gesture.position);
}

void VeskoSelectService::OnLongTap(const platform::Gesture& gesture) {
    if ((gesture.fingerIndex != _longTapFinger && !_isInLongTap) || gesture.touchCount > 2) {
        // Ended once: the recogniser goes on reporting the hold while the extra fingers stay down.
        if (_isInLongTap) EndLongTap();
        return;
    }
    CheckProgress();
}

void VeskoSelectService::OnLongTapEnd(const platform::Gesture& gesture) {
    if (gesture.fingerIndex == _longTapFinger || _isInLongTap) EndLongTap();
}

void VeskoSelectService::OnSwipeEnd(const platform::Gesture&) {
    if (_isInLongTap) EndLongTap();
}

float VeskoSelectService::Progress() const {
    const float span =
        _ports.settings ? _ports.settings->LongTapTotalTime() - _ports.settings->LongTapStartTime() : 0.0f;
    const float held = Now() - _startLongTapTime;
    if (span <= 0) return held >= 0 ? 1.0f : 0.0f;
    return held / span;
}

bool VeskoSelectService::LastedLongEnough() const { return _selectedObject && Progress() >= 1.0f; }

void VeskoSelectService::CheckProgress() {
    if (!_selectedObject) return;
    if (_ports.eventsListener) _ports.eventsListener->OnSceneLongTapProcess(Progress());
    if (!LastedLongEnough()) return;
    const auto object = std::exchange(_selectedObject, {});
    if (_ports.eventsListener) _ports.eventsListener->OnSceneObjectLongTapSuccess(object);
}

void VeskoSelectService::EndLongTap() {
    _isInLongTap = false;
    if (_inputWasLockedWhileLongTap) {
        const auto module = _ports.filteredInput.Get();
        const bool stillCleared = !module || (module->clickableObject && module->clickableObject->empty());
        if (stillCleared) {
            _objectNameFilter = _clickableObjectBeforeLongTap.value_or(std::string());
            SetClickableObject(_clickableObjectBeforeLongTap);
        }
        _inputWasLockedWhileLongTap = false;
    }
    if (LastedLongEnough()) {
        CheckProgress();
        return;
    }
    const auto object = std::exchange(_selectedObject, {});
    if (_ports.eventsListener) _ports.eventsListener->OnSceneObjectLongTapLifted(object);
}

}  // namespace salon::rules
