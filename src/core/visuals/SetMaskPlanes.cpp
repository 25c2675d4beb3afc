/*
 * Publishes four mask planes as global shader vectors. Start triggers the write, so Inject has to
 * come before it, and plane fields changed later reach the shaders only through another
 * RefreshMaterialData call.
 */
#include "core/visuals/SetMaskPlanes.h"

#include "platform/di/DiContainer.h"
#include "platform/rendering/ShaderGlobals.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector4.h"

namespace core {

void SetMaskPlanes::Inject(platform::DiContainer& container) {
    shaderGlobals_ = container.TryResolve<platform::rendering::ShaderGlobals>();
}

void SetMaskPlanes::RefreshMaterialData() {
    if (!shaderGlobals_) return;
    const platform::Vector3 positions[] = {plane1Position, plane2Position, plane3Position, plane4Position};
    const platform::Vector3 rotations[] = {plane1Rotation, plane2Rotation, plane3Rotation, plane4Rotation};
    for (int i = 0; i < 4; ++i) {
        // Shader names count from 1, the arrays from 0: i = 0 writes "_Plane1Position" and
        // "_Plane1Normal".
        const std::string plane = "_Plane" + std::to_string(i + 1);
        shaderGlobals_->SetGlobalVector(plane + "Position", platform::Vector4(positions[i]));
        shaderGlobals_->SetGlobalVector(plane + "Normal",
                                        platform::Vector4(CalculatePlaneNormal(rotations[i])));
    }
}

// No rotation gives the normal (0, 1, 0); 180 degrees about x turns it to (0, -1, 0).
platform::Vector3 SetMaskPlanes::CalculatePlaneNormal(platform::Vector3 planeRotation) {
    return platform::Quaternion::Euler(planeRotation.x, planeRotation.y, planeRotation.z) *
           platform::Vector3::Up();
}

}  // namespace core
