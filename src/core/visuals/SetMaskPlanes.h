#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::rendering {
class ShaderGlobals;
}

namespace core {

// Writes four clipping planes to the global shader values "_Plane1Position" .. "_Plane4Position" and
// "_Plane1Normal" .. "_Plane4Normal" once when it starts. A plane is its position and the up vector turned by
// its rotation (Euler angles in degrees).
class SetMaskPlanes : public platform::Cloneable<SetMaskPlanes> {
  public:
    static constexpr float GIZMO_SIZE = 5;

    platform::Vector3 plane1Position, plane2Position, plane3Position, plane4Position;
    platform::Vector3 plane1Rotation, plane2Rotation, plane3Rotation, plane4Rotation;

    void RefreshMaterialData();
    [[nodiscard]] static platform::Vector3 CalculatePlaneNormal(platform::Vector3 planeRotation);

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "SetMaskPlanes";

  protected:
    void Start() override { RefreshMaterialData(); }

  private:
    std::shared_ptr<platform::rendering::ShaderGlobals> shaderGlobals_;
};

}  // namespace core
