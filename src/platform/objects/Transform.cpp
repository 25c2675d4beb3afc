/*
 * Derives world values from local ones by walking the parent chain on every call; no world value
 * is stored. World setters convert back through the parent and keep the local result. Each write
 * of a local value raises changes_, which ChainChanges sums along the chain.
 */
#include "platform/objects/Transform.h"

#include "platform/objects/GameObject.h"

namespace platform {

namespace {

// A zero scale has no inverse; answering 0 keeps infinity and NaN out of the converted point.
float SafeInverse(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

}  // namespace

Transform::WorldFrame Transform::World() const {
    const Transform* up = parent();
    if (!up) return {localPosition_, localRotation_, localScale_};
    const WorldFrame above = up->World();
    // A parent at x = 10 with scale 2 and no rotation puts local x = 1 at 12.
    return {above.Apply(localPosition_), above.rotation * localRotation_,
            Vector3::Scale(above.scale, localScale_)};
}

std::uint64_t Transform::ChainChanges() const {
    std::uint64_t sum = 0;
    for (const Transform* at = this; at; at = at->parent()) sum += at->changes_;
    return sum;
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(position) : position;
    ++changes_;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* up = parent();
    localRotation_ = up ? up->rotation().Inverse() * rotation : rotation;
    ++changes_;
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return World().Apply(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const WorldFrame world = World();
    const Vector3 scale = world.scale;
    // Undoes Apply in reverse order: offset, rotation, then scale. With the parent above, world x
    // = 14 gives (14 - 10) / 2 = 2.
    const Vector3 unrotated = world.rotation.Inverse() * (worldPoint - world.position);
    return Vector3::Scale(unrotated, {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)});
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    ++changes_;
}

}  // namespace platform
