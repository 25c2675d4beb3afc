#include "salon/game/tutorials/TutorialCollider.h"

#include "platform/objects/GameObject.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials {

void TutorialCollider::SetColliderEnabled(bool enabled) {
    if (!col) {
        if (const auto* object = gameObject().Get()) col = object->GetComponent<platform::physics::Collider>();
    }
    if (auto* collider = col.Get()) collider->SetEnabled(enabled);
}

}  // namespace salon::game::tutorials
