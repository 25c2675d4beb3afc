#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/objects/Transform.h"
#include "platform/values/Color.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Rect.h"
#include "platform/window/DrawItem.h"
#include "platform/window/DrawListWriter.h"

namespace platform::rendering {
class MeshRenderer;
}

namespace platform::window {

// The shapes that draw mesh renderers seen through one camera, in screen pixels: a box's faces turned to
// the camera (the top lightest), a plane's rectangle, a figure's body and head, a bar's frame and its lit
// part. What lies nearer than the camera's near plane is cut away; shapes wholly outside `shown` are left
// out. The camera's view is worked out once for all the renderers drawn with it; made for one drawing, as
// it keeps the last parent's place.
class MeshShapes {
  public:
    MeshShapes(const Camera& camera, const Rect& shown);

    // From a renderer's local space into the camera's view space (x right, y up, z the depth ahead).
    struct ToView {
        Vector3 column[3];  // the local axes, rotated and scaled
        Vector3 origin;
        Vector3 Apply(Vector3 local) const {
            return origin + column[0] * local.x + column[1] * local.y + column[2] * local.z;
        }
    };
    // Where a renderer stands in the camera's view. `depth` is the distance of its centre along the view,
    // `height` the centre's height in the world.
    struct Placed {
        Transform::WorldFrame frame;
        ToView view;  // a figure or a bar drawn at its centre: its origin alone
        float depth = 0;
        float height = 0;
        // A figure's or a bar's centre on the screen and the pixels of a unit across at its depth.
        Vector2 at;
        float pixelsPerUnit = 0;
    };

    // Places a renderer; false when it has no shape to draw, or it is a figure or a bar wholly off the
    // screen. Renderers are placed in hierarchy order (the frames of the parents they share are kept), then
    // drawn in any order.
    bool Place(const rendering::MeshRenderer& renderer, Placed& placed) const;
    // Appends a placed renderer's shapes to `out`; false when nothing of it shows.
    bool Draw(const rendering::MeshRenderer& renderer, const Placed& placed, Color color,
              DrawListWriter& out) const;
    // The transform's world frame, the same as its World(), the frames of the parents it shares with the
    // last one asked for kept.
    Transform::WorldFrame WorldOf(const Transform& transform) const;

  private:
    ToView ViewOf(const Transform::WorldFrame& frame) const;
    Vector2 Screen(Vector3 view) const;
    bool Polygon(const Vector3* viewCorners, int count, Color color, DrawListWriter& out) const;
    bool Facing(Vector2 center, float pixelsPerUnit, const Vector2* corners, int count, Color color,
                DrawListWriter& out) const;
    bool Push(DrawListWriter& out) const;
    // Whether a placed figure or bar is sure to show nothing on the screen.
    bool OffScreen(const rendering::MeshRenderer& renderer, const Placed& placed) const;
    void CutToScreen(DrawItem& item) const;
    bool AddBox(const Transform::WorldFrame& frame, const ToView& view, Vector3 center, Vector3 size,
                Color color, DrawListWriter& out) const;
    bool AddFigure(Vector2 at, float pixelsPerUnit, float width, float height, Color color,
                   DrawListWriter& out) const;
    bool AddBar(Vector2 at, float pixelsPerUnit, float width, float height, float fill, Color color,
                DrawListWriter& out) const;

    Camera camera_;
    Rect shown_;
    Quaternion toView_;  // the camera's rotation undone
    float halfHeight_;   // of the view at one unit's depth (perspective) or in all (orthographic)
    float aspect_;
    // The frames of the last renderer's parents, the root first: renderers come in hierarchy order, so
    // the next one shares most of them. Valid while nothing moves: a MeshShapes lives for one drawing.
    struct Ancestor {
        const Transform* transform;
        Transform::WorldFrame frame;
    };
    mutable std::vector<Ancestor> ancestors_;
    mutable std::vector<const Transform*> chain_;  // nearest first
};

}  // namespace platform::window
