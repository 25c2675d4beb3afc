#pragma once

#include <string>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/BoxCollider.h"

namespace core::util {

// Marks a trigger box of the scene as an interior (a room, as opposed to the street).
class InteriorArea : public platform::Cloneable<InteriorArea> {
  public:
    platform::Ref<platform::physics::BoxCollider> areaCollider;

    // Makes the box a trigger (an authoring hook).
    void OnColliderChange(platform::physics::BoxCollider& boxCollider) { boxCollider.SetTrigger(true); }

    void RemapReferences(const platform::ObjectRemap& remap) override { remap.Remap(areaCollider); }
    [[nodiscard]] std::string TypeName() const override { return "InteriorArea"; }
};

}  // namespace core::util
