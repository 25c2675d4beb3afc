/*
 * Turns scene taps into selection reports, with an optional lock on a single object name.
 * Initialize hooks OnSimpleTap to the gesture recognizer; from then on each tap runs through a
 * chain of early exits, and one that passes them all ends in a listener call. Lock and Unlock
 * write the same restriction to two places, the name kept here for scene hits and clickableObject
 * on the input module, so the two must change together. Dispose stops the taps.
 */
#include "modules/select/SelectService.h"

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
#include "platform/ui/EventSystem.h"

namespace modules::select {

SelectService::SelectService(std::shared_ptr<Secondary::ISelectServiceEventsListener> listener,
                             std::shared_ptr<camera::Primary::ICameraService> cameraService,
                             platform::Ref<core::ui::FilteredInputModule> filteredInputModule,
                             std::weak_ptr<platform::physics::PhysicsWorld> physics,
                             platform::GestureRecognizer* gestures)
    : listener_(std::move(listener)),
      cameraService_(std::move(cameraService)),
      filteredInputModule_(std::move(filteredInputModule)),
      physics_(std::move(physics)),
      gestures_(gestures) {}

// Clears any earlier lock in both places, so a Lock made before this call does not survive it.
void SelectService::Initialize() {
    objectNameFilter_.clear();
    if (const auto module = filteredInputModule_.Get()) module->clickableObject.reset();
    SubscribeToEvents();
}

// Only the tap hook ends here; a name set by Lock stays until Unlock or the next Initialize.
void SelectService::Dispose() { tapHook_.Unsubscribe(); }

void SelectService::Lock(const std::string& objectName) {
    objectNameFilter_ = objectName;
    if (const auto module = filteredInputModule_.Get()) module->clickableObject = objectName;
}

void SelectService::Unlock() {
    objectNameFilter_.clear();
    if (const auto module = filteredInputModule_.Get()) module->clickableObject.reset();
}

void SelectService::SubscribeToEvents() {
    // The old hook goes first, so a repeated Initialize leaves one subscription and a tap is not
    // reported twice.
    tapHook_.Unsubscribe();
    if (!gestures_) return;
    // The service is the container's single, which outlives the hook it owns.
    tapHook_ = gestures_->onSimpleTap.Subscribe([this](const platform::Gesture& g) { OnSimpleTap(g); });
}

void SelectService::OnSimpleTap(const platform::Gesture& gesture) {
    const auto camera = cameraService_ ? cameraService_->Camera().Get() : nullptr;
    const auto physics = physics_.lock();
    const auto* world = camera ? camera->GetWorld() : nullptr;
    // Camera, physics world and scene world are looked up afresh on every tap, and a tap that
    // finds one of them gone is dropped.
    if (!camera || !physics || !world) return;
    // Tested before the ray is cast, so a tap on the interface cannot select an object behind it.
    if (platform::ui::EventSystem::IsPointOverInterface(*world, gesture.position)) return;
    const auto ray = camera->ScreenPointToRay({gesture.position.x, gesture.position.y, 0});
    const auto hit = physics->Raycast(ray, std::numeric_limits<float>::infinity(),
                                      physics->layers().GetMask({LAYER_MASK_NAME}),
                                      platform::physics::QueryTriggerInteraction::Collide);
    const auto collider = hit ? hit->collider.Get() : nullptr;
    if (!collider) return;
    const auto object = collider->gameObject();
    const auto target = object.Get();
    if (!target) return;
    // The match is exact, and the ray is not continued past a refused object: with "Door" locked,
    // a hit on "Door2" reports nothing even if "Door" stands behind it.
    if (IsFilterEnabled() && target->name() != objectNameFilter_) return;
    if (listener_) listener_->OnSceneObjectSelected(object);
}

}  // namespace modules::select
