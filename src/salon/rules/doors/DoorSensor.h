#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ITriggerListener.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/doors/DoorView.h"

namespace platform::physics {
class PhysicsWorld;
}

namespace salon::rules {

// On a door's trigger area: the door is open while at least one activator is listed inside. An activator
// stays listed until it leaves while able to open doors, or until it is removed; a destroyed one reads as
// gone but keeps the door open until removed.
class DoorSensor : public platform::Cloneable<DoorSensor>, public platform::physics::ITriggerListener {
  public:
    DoorSensor() = default;
    // The copy lists no activators.
    DoorSensor(const DoorSensor& other);

    platform::Ref<platform::physics::BoxCollider> areaCollider;
    platform::Ref<DoorView> view;

    void Awake() override { Initialize(); }
    // Forgets the activators; without a view takes the box and the door view of its own object; refreshes.
    void Initialize();
    void Refresh();
    void OnCharacterEnter(const platform::Ref<DoorActivator>& activator);
    void OnCharacterExit(const platform::Ref<DoorActivator>& activator);
    // Without refreshing.
    void RemoveActivator(const platform::Ref<DoorActivator>& activator);
    // Every collider within 1 unit of the sensor counts as entering.
    void ForceOverlap();
    // Forgets the activators without refreshing.
    void Dispose() { activators_.clear(); }
    // Makes the box a trigger (an authoring hook).
    void OnColliderChange(platform::physics::BoxCollider& boxCollider) { boxCollider.SetTrigger(true); }

    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;
    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] const std::vector<platform::Ref<DoorActivator>>& Activators() const { return activators_; }
    static constexpr std::string_view kTypeName = "DoorSensor";
    template <class V>
    void Describe(V& v) {
        v("areaCollider", areaCollider);
        v("view", view);
    }

  private:
    [[nodiscard]] static platform::Ref<DoorActivator> AbleActivatorOf(platform::physics::Collider& collider);

    std::vector<platform::Ref<DoorActivator>> activators_;
    std::weak_ptr<platform::physics::PhysicsWorld> physics_;
};

}  // namespace salon::rules
