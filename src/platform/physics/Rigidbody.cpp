/*
 * Reads a body's pose straight from its object's transform and writes queued moves there in
 * ApplyMoves, so a position asked for through MovePosition shows in position() only afterwards.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/objects/GameObject.h"

namespace platform::physics {

Vector3 Rigidbody::position() const {
    const auto owner = gameObject();
    return owner ? owner->transform().position() : Vector3{};
}

Quaternion Rigidbody::rotation() const {
    const auto owner = gameObject();
    return owner ? owner->transform().rotation() : Quaternion{};
}

void Rigidbody::ApplyMoves() {
    if (!pendingPosition_ && !pendingRotation_) return;
    Transform* const moved = transform();
    // Without a transform the moves stay queued for a later call.
    if (!moved) return;
    if (pendingPosition_) moved->SetPosition(*pendingPosition_);
    if (pendingRotation_) moved->SetRotation(*pendingRotation_);
    pendingPosition_.reset();
    pendingRotation_.reset();
}

}  // namespace platform::physics
