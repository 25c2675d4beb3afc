#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/BoxCollider.h"

namespace core {

// Marks a trigger box of the scene as an interior (a room, as opposed to the street).
class InteriorArea : public platform::Cloneable<InteriorArea> {
  public:
    platform::Ref<platform::physics::BoxCollider> areaCollider;

    // Makes the box a trigger (an authoring hook).
    void OnColliderChange(platform::physics::BoxCollider& boxCollider) { boxCollider.SetTrigger(true); }

    static constexpr std::string_view kTypeName = "InteriorArea";
    template <class V>
    void Describe(V& v) {
        v("areaCollider", areaCollider);
    }
};

}  // namespace core
