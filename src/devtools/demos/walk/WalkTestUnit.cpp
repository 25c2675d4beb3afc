/*
 * Exposes a walker's transform through the navigation interface, so that code moving it needs no
 * knowledge of the scene object. Without a transform, reads give default values and writes are
 * ignored. Initialize places and colours the body and looks up its seeker.
 */
#include "devtools/demos/walk/WalkTestUnit.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Material.h"
#include "platform/values/Random.h"

namespace devtools::demos::walk {

void WalkTestUnit::Initialize(platform::Random& random) {
    SetPosition({0.0f, 0.0f, 0.0f});
    pathfinderSeeker_ = GetComponent<platform::pathfinding::Seeker>();
    if (meshRenderer) {
        // Colouring the renderer's own material keeps the random colour to this walker.
        const auto& material = meshRenderer->OwnMaterial();
        material->SetFloat("_ColorR", random.Value());
        material->SetFloat("_ColorG", random.Value());
        material->SetFloat("_ColorB", random.Value());
        material->SetFloat("_ColorA", 1.0f);
    }
}

platform::Vector3 WalkTestUnit::Position() const {
    const auto* t = transform();
    return t ? t->position() : platform::Vector3{};
}

void WalkTestUnit::SetPosition(platform::Vector3 position) {
    if (auto* t = transform()) t->SetPosition(position);
}

platform::Quaternion WalkTestUnit::Rotation() const {
    const auto* t = transform();
    return t ? t->rotation() : platform::Quaternion{};
}

void WalkTestUnit::SetRotation(platform::Quaternion rotation) {
    if (auto* t = transform()) t->SetRotation(rotation);
}

platform::Ref<platform::pathfinding::Seeker> WalkTestUnit::PathfindingSeeker() const {
    // The lookup repeats for as long as none is found, so a seeker added after Initialize is still
    // picked up. The member is mutable so that this const getter can store it.
    if (!pathfinderSeeker_) pathfinderSeeker_ = GetComponent<platform::pathfinding::Seeker>();
    return pathfinderSeeker_;
}

}  // namespace devtools::demos::walk
