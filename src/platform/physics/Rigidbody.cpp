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
    const auto owner = gameObject();
    if (!owner) return;
    if (pendingPosition_) owner->transform().SetPosition(*pendingPosition_);
    if (pendingRotation_) owner->transform().SetRotation(*pendingRotation_);
    pendingPosition_.reset();
    pendingRotation_.reset();
}

}  // namespace platform::physics
