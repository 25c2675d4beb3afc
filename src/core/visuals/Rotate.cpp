#include "core/visuals/Rotate.h"

#include "platform/objects/GameObject.h"
#include "platform/values/Quaternion.h"

namespace core {

void Rotate::Awake() { body_ = GetComponent<platform::physics::Rigidbody>(); }

void Rotate::FixedUpdate(float fixedDeltaTime) {
    const auto body = body_.Get();
    if (!body) return;
    const platform::Vector3 turn = Axis * (RotationSpeed * fixedDeltaTime);
    // Applied after the current rotation: a turn about the body's own axes.
    body->MoveRotation(body->rotation() * platform::Quaternion::Euler(turn.x, turn.y, turn.z));
}

}  // namespace core
