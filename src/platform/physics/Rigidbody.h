#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform::physics {

// A body the physics world moves. No forces are simulated: a body moves only through its kinematic moves,
// which the next physics step applies to its object's transform. Trigger contacts need a body on at least
// one of the two colliders.
class Rigidbody : public Cloneable<Rigidbody> {
  public:
    bool isKinematic = true;

    [[nodiscard]] Vector3 position() const;
    [[nodiscard]] Quaternion rotation() const;
    // Kinematic moves: the latest one of each kind wins; applied by the next physics step.
    void MovePosition(Vector3 position) { pendingPosition_ = position; }
    void MoveRotation(Quaternion rotation) { pendingRotation_ = rotation; }

    // Physics world side: puts the pending moves on the transform.
    void ApplyMoves();

    static constexpr std::string_view kTypeName = "Rigidbody";
    template <class V>
    void Describe(V& v) {
        v("isKinematic", isKinematic);
    }

  private:
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
};

}  // namespace platform::physics
