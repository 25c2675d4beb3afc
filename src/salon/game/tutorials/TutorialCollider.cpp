/*
 * Switches a collider that is looked up on first use and then kept; while none is found, the call
 * does nothing and the next one looks again.
 */
#include "salon/game/tutorials/TutorialCollider.h"

#include "platform/objects/GameObject.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials {

void TutorialCollider::SetColliderEnabled(bool enabled) {
    if (!col_) {
        if (const auto* object = gameObject().Get())
            col_ = object->GetComponent<platform::physics::Collider>();
    }
    if (auto* collider = col_.Get()) collider->SetEnabled(enabled);
}

}  // namespace salon::game::tutorials
