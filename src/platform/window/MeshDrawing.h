#pragma once

#include "platform/camera/Camera.h"
#include "platform/values/Color.h"
#include "platform/values/Rect.h"
#include "platform/window/DrawItem.h"

namespace platform::rendering {
class MeshRenderer;
}

namespace platform::window {

// The shapes that draw a mesh renderer seen through a camera, in screen pixels: a box's faces turned to
// the camera (the top lightest), a plane's rectangle, a figure's body and head, a bar's frame and its lit
// part. What lies nearer than the camera's near plane is cut away; shapes wholly outside `shown` are left
// out. Appends to `out`; false when nothing of the renderer shows. `depth` is the distance of its centre
// along the camera's view, `height` the centre's height in the world.
bool AddMeshShapes(const rendering::MeshRenderer& renderer, const Camera& camera, const Rect& shown,
                   Color color, DrawList& out, float& depth, float& height);

}  // namespace platform::window
