#pragma once

#include <memory>
#include <string_view>

#include "modules/walk/Secondary/INavigationUnit.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/rendering/MeshRenderer.h"

namespace platform {
class Random;
}

namespace devtools::demos::walk {

// The body of a demo walker: its transform, speeds and seeker, and a mesh it colours at random.
class WalkTestUnit : public platform::Cloneable<WalkTestUnit>,
                     public modules::walk::Secondary::INavigationUnit {
  public:
    float movementSpeed = 1.0f;
    float rotationSpeed = 90.0f;  // degrees per second
    platform::Ref<platform::rendering::MeshRenderer> meshRenderer;

    // To the world origin, with its seeker found and a random opaque colour on its own material.
    void Initialize(platform::Random& random);
    void Dispose() {}

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    [[nodiscard]] platform::Quaternion Rotation() const override;
    void SetRotation(platform::Quaternion rotation) override;
    [[nodiscard]] float Speed() const override { return movementSpeed; }
    void SetSpeed(float speed) override { movementSpeed = speed; }
    [[nodiscard]] float RotationSpeed() const override { return rotationSpeed; }
    [[nodiscard]] bool IsMoving() const override { return isMoving_; }
    void SetIsMoving(bool moving) override { isMoving_ = moving; }
    [[nodiscard]] platform::Transform* Transform() const override { return transform(); }
    // The remembered seeker, looked up on the object when none is remembered.
    [[nodiscard]] platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const override;

    static constexpr std::string_view kTypeName = "WalkTestUnit";
    template <class V>
    void Describe(V& v) {
        v("movementSpeed", movementSpeed);
        v("rotationSpeed", rotationSpeed);
        v("_meshRenderer", meshRenderer);
    }

  private:
    bool isMoving_ = false;
    mutable platform::Ref<platform::pathfinding::Seeker> pathfinderSeeker_;
};

}  // namespace devtools::demos::walk
