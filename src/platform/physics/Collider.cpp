/*
 * Finds the body by a fresh lookup on each call; the collider itself stores none.
 */
#include "platform/physics/Collider.h"

#include "platform/objects/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

Ref<Rigidbody> Collider::attachedRigidbody() const {
    const Ref<Rigidbody> body = GetComponentInParent<Rigidbody>(true);
    return body;
}

}  // namespace platform::physics
