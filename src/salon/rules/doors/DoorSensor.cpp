/*
 * Decides whether a door stands open from a list of the openers inside its trigger area. Physics
 * callbacks and ForceOverlap share one path: AbleActivatorOf filters the collider, the enter or
 * exit handler edits the list, and Refresh plays the matching door state. Refresh does nothing
 * until a door view is set, which Initialize takes care of when none was assigned.
 */
#include "salon/rules/doors/DoorSensor.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace salon::rules {

namespace {

constexpr float kOverlapRadius = 1.0f;

}  // namespace

DoorSensor::DoorSensor(const DoorSensor& other)
    : Cloneable(other), ITriggerListener(other), areaCollider(other.areaCollider), view(other.view) {}

void DoorSensor::Inject(platform::DiContainer& container) {
    physics_ = container.TryResolve<platform::physics::PhysicsWorld>();
}

void DoorSensor::Initialize() {
    activators_.clear();
    // A view set beforehand, for instance by the copy constructor, is kept along with its box, so
    // a sensor may drive a door on another object.
    if (!view) {
        areaCollider = GetComponent<platform::physics::BoxCollider>();
        view = GetComponent<DoorView>();
    }
    Refresh();
}

void DoorSensor::Refresh() {
    const auto door = view.Get();
    if (!door) return;
    if (activators_.empty())
        door->Close();
    else
        door->Open();
}

void DoorSensor::OnCharacterEnter(const platform::Ref<DoorActivator>& activator) {
    // ForceOverlap can report someone the trigger already listed. Listing each activator once lets
    // a single exit empty the list and close the door.
    if (activator && std::find(activators_.begin(), activators_.end(), activator) == activators_.end())
        activators_.push_back(activator);
    Refresh();
}

void DoorSensor::OnCharacterExit(const platform::Ref<DoorActivator>& activator) {
    RemoveActivator(activator);
    Refresh();
}

void DoorSensor::RemoveActivator(const platform::Ref<DoorActivator>& activator) {
    const auto it = std::find(activators_.begin(), activators_.end(), activator);
    if (it != activators_.end()) activators_.erase(it);
}

void DoorSensor::ForceOverlap() {
    const auto owner = gameObject();
    if (!owner) return;
    const auto physics = physics_.lock();
    if (!physics) {
        platform::Log::Warning("#Doors# No physics world to test the overlap of '" + owner->name() + "'");
        return;
    }
    // This adds to the list and removes nobody, so activators listed earlier stay even when they
    // are now outside the radius.
    for (const auto& ref : physics->OverlapSphere(owner->transform().position(), kOverlapRadius)) {
        if (const auto collider = ref.Get()) OnTriggerEnter(*collider);
    }
}

platform::Ref<DoorActivator> DoorSensor::AbleActivatorOf(platform::physics::Collider& collider) {
    const platform::Ref<DoorActivator> activator = collider.GetComponent<DoorActivator>();
    const auto live = activator.Get();
    return live && live->canActivateDoors ? activator : platform::Ref<DoorActivator>{};
}

void DoorSensor::OnTriggerEnter(platform::physics::Collider& other) {
    if (const auto activator = AbleActivatorOf(other)) OnCharacterEnter(activator);
}

void DoorSensor::OnTriggerExit(platform::physics::Collider& other) {
    if (const auto activator = AbleActivatorOf(other)) OnCharacterExit(activator);
}

}  // namespace salon::rules
