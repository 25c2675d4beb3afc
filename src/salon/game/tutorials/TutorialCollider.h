#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Collider.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials {

// A collider that tutorial states switch on and off; the collider of its own object, fetched once.
class TutorialCollider : public platform::Cloneable<TutorialCollider> {
  public:
    void Enable() { SetColliderEnabled(true); }
    void Disable() { SetColliderEnabled(false); }

    static constexpr std::string_view kTypeName = "TutorialCollider";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  private:
    void SetColliderEnabled(bool enabled);
    platform::Ref<platform::physics::Collider> col_;
};

// A tutorial collider that belongs to a zone's view.
class ZoneTutorialCollider : public platform::Cloneable<ZoneTutorialCollider, TutorialCollider> {
  public:
    platform::Ref<rules::VeskoZoneView> associatedZoneView;

    static constexpr std::string_view kTypeName = "ZoneTutorialCollider";
    template <class V>
    void Describe(V& v) {
        v("associatedZoneView", associatedZoneView);
    }
};

}  // namespace salon::game::tutorials
