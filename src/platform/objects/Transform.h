#pragma once

#include <cstdint>

#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {

class GameObject;

// Position, rotation and scale of one GameObject, local to its parent; world values follow the parent
// chain (world = parent position + parent rotation x (parent scale . local position)). Part of its object.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    // The parent object's transform, or null for a root.
    Transform* parent() const { return parent_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        ++changes_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = rotation;
        ++changes_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        ++changes_;
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    // World scale as the product of the local scales (no shear).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Copies the local values of another transform.
    void CopyLocalFrom(const Transform& other);

    // World position, rotation and scale, found in one walk up the chain (the same values position(),
    // rotation() and lossyScale() give one by one).
    struct WorldFrame {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
    };
    WorldFrame World() const;

    // The changes of this transform's local values and of every parent's, summed: while the parent chain
    // stays the same, an unchanged sum means an unchanged world frame.
    std::uint64_t ChainChanges() const;

  private:
    friend class GameObject;
    GameObject* owner_;  // the transform is a member of its owner, so this never outlives it
    // The parent object's transform, kept by the owner as its parent changes (read on every world frame).
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    std::uint64_t changes_ = 0;  // grows with every write of the local values
};

}  // namespace platform
