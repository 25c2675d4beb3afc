#include "platform/window/MeshDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>

#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"

namespace platform::window {
namespace {

using rendering::MeshShape;

// A quad cut at the near plane keeps at most five corners, and cut again at the screen's edges nine.
constexpr int kMaxCorners = 8;
// Shapes are cut at the screen's edges: a floor running under the camera projects its near edge thousands
// of pixels away, and the painter needs only what is on the screen.
// A figure: the body three quarters of its height, the head a lighter tone above it.
constexpr float kBodyShare = 0.75f;
constexpr Color kSkin{0.96f, 0.80f, 0.68f, 1};
// A bar: its frame in a darker tone, the lit part inside it by this share of its height.
constexpr float kFrameShade = 0.3f;
constexpr float kBarMargin = 0.15f;

Color Shaded(Color color, float light) {
    return {color.r * light, color.g * light, color.b * light, color.a};
}

// The light on a face by the way it turns: the top lightest, the bottom darkest, the sides between and
// unlike each other so that the edges of a box read.
float FaceLight(Vector3 normal) { return std::clamp(0.7f + 0.3f * normal.y + 0.1f * normal.x, 0.3f, 1.0f); }

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

MeshShapes::MeshShapes(const Camera& camera, const Rect& shown)
    : camera_(camera),
      shown_(shown),
      toView_(camera.rotation.Inverse()),
      halfHeight_(camera.orthographic
                      ? camera.orthographicSize
                      : std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f)),
      aspect_(camera.aspect()) {}

// Renderers of one object, and parts of one piece, come one after another: the frames of the parents
// they share with the last renderer are kept rather than worked out again for each, the same way as the
// transform's own World does. The walk up stops at the nearest kept parent (most often the last
// renderer's own), as the kept ones above it are its own parents.
Transform::WorldFrame MeshShapes::WorldOf(const Transform& transform) const {
    const Transform* up = transform.parent();
    if (!up) return {transform.localPosition(), transform.localRotation(), transform.localScale()};
    chain_.clear();
    std::size_t kept = 0;
    for (; up; up = up->parent()) {
        const auto found = std::find_if(ancestors_.rbegin(), ancestors_.rend(),
                                        [up](const Ancestor& ancestor) { return ancestor.transform == up; });
        if (found != ancestors_.rend()) {
            kept = static_cast<std::size_t>(ancestors_.rend() - found);
            break;
        }
        chain_.push_back(up);
    }
    ancestors_.resize(kept);
    for (auto at = chain_.rbegin(); at != chain_.rend(); ++at) {
        const Transform* next = *at;
        if (ancestors_.empty()) {
            ancestors_.push_back({next, {next->localPosition(), next->localRotation(), next->localScale()}});
            continue;
        }
        const Transform::WorldFrame& above = ancestors_.back().frame;
        ancestors_.push_back({next,
                              {above.Apply(next->localPosition()), above.rotation * next->localRotation(),
                               Vector3::Scale(above.scale, next->localScale())}});
    }
    const Transform::WorldFrame& above = ancestors_.back().frame;
    return {above.Apply(transform.localPosition()), above.rotation * transform.localRotation(),
            Vector3::Scale(above.scale, transform.localScale())};
}

MeshShapes::ToView MeshShapes::ViewOf(const Transform::WorldFrame& frame) const {
    const Quaternion rotation = toView_ * frame.rotation;
    return {{rotation * Vector3{frame.scale.x, 0, 0}, rotation * Vector3{0, frame.scale.y, 0},
             rotation * Vector3{0, 0, frame.scale.z}},
            toView_ * (frame.position - camera_.position)};
}

// The camera's WorldToScreenPoint from a point in its view space.
Vector2 MeshShapes::Screen(Vector3 view) const {
    const float scale = camera_.orthographic ? 1.0f : view.z;
    Vector2 viewport{0.5f, 0.5f};
    if (scale != 0) {
        viewport.x = (view.x / (scale * halfHeight_ * aspect_) + 1) * 0.5f;
        viewport.y = (view.y / (scale * halfHeight_) + 1) * 0.5f;
    }
    return {viewport.x * static_cast<float>(camera_.pixelWidth),
            viewport.y * static_cast<float>(camera_.pixelHeight)};
}

// A convex polygon of corners in view space, cut at the near plane; false when nothing of it is left on
// the screen.
bool MeshShapes::Polygon(const Vector3* corners, int count, Color color, DrawListWriter& out) const {
    std::array<Vector3, kMaxCorners> kept{};
    int keptCount = 0;
    const float nearPlane = camera_.nearClipPlane;
    for (int i = 0; i < count && keptCount < kMaxCorners; ++i) {
        const Vector3 a = corners[i];
        const Vector3 b = corners[(i + 1) % count];
        const float da = a.z - nearPlane;
        const float db = b.z - nearPlane;
        if (da >= 0) kept[static_cast<std::size_t>(keptCount++)] = a;
        if ((da >= 0) != (db >= 0) && keptCount < kMaxCorners)
            kept[static_cast<std::size_t>(keptCount++)] = a + (b - a) * (da / (da - db));
    }
    if (keptCount < 3) return false;
    DrawItem& item = out.Add();
    item.kind = DrawKind::Polygon;
    item.color = color;
    for (int i = 0; i < keptCount; ++i)
        item.points[static_cast<std::size_t>(i)] = Screen(kept[static_cast<std::size_t>(i)]);
    item.pointCount = static_cast<std::uint8_t>(keptCount);
    CutToScreen(item);
    return Push(out);
}

// A flat shape facing the camera around a screen point, its corners in world units across (x) and up (y)
// at `pixelsPerUnit`.
bool MeshShapes::Facing(Vector2 center, float pixelsPerUnit, const Vector2* corners, int count, Color color,
                        DrawListWriter& out) const {
    DrawItem& item = out.Add();
    item.kind = DrawKind::Polygon;
    item.color = color;
    for (int i = 0; i < count; ++i)
        item.points[static_cast<std::size_t>(i)] = center + corners[i] * pixelsPerUnit;
    item.pointCount = static_cast<std::uint8_t>(count);
    return Push(out);
}

// Cuts the shape at each edge of the screen that it crosses.
void MeshShapes::CutToScreen(DrawItem& item) const {
    const float bounds[4] = {shown_.xMin(), shown_.xMax(), shown_.yMin(), shown_.yMax()};
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const bool keepAbove = side % 2 == 0;
        const auto inside = [&](Vector2 p) {
            const float value = alongX ? p.x : p.y;
            return keepAbove ? value >= bounds[side] : value <= bounds[side];
        };
        const int count = item.pointCount;
        bool allInside = true;
        for (int i = 0; i < count; ++i)
            allInside = allInside && inside(item.points[static_cast<std::size_t>(i)]);
        if (allInside) continue;
        std::array<Vector2, std::tuple_size_v<decltype(item.points)>> kept{};
        std::size_t keptCount = 0;
        for (int i = 0; i < count; ++i) {
            const Vector2 a = item.points[static_cast<std::size_t>(i)];
            const Vector2 b = item.points[static_cast<std::size_t>((i + 1) % count)];
            if (inside(a) && keptCount < kept.size()) kept[keptCount++] = a;
            if (inside(a) != inside(b) && keptCount < kept.size()) {
                const float da = (alongX ? a.x : a.y) - bounds[side];
                const float db = (alongX ? b.x : b.y) - bounds[side];
                kept[keptCount++] = a + (b - a) * (da / (da - db));
            }
        }
        item.points = kept;
        item.pointCount = static_cast<std::uint8_t>(keptCount);
        if (keptCount < 3) return;
    }
}

// Keeps the list's last item when it has a shape and some of it is on the screen.
bool MeshShapes::Push(DrawListWriter& out) const {
    const DrawItem& item = out.back();
    bool shows = item.pointCount >= 3;
    if (shows) {
        float x0 = item.points[0].x;
        float x1 = x0;
        float y0 = item.points[0].y;
        float y1 = y0;
        for (int i = 1; i < item.pointCount; ++i) {
            const Vector2 p = item.points[static_cast<std::size_t>(i)];
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        shows = !(x1 < shown_.xMin() || x0 > shown_.xMax() || y1 < shown_.yMin() || y0 > shown_.yMax());
    }
    if (!shows) out.DropLast();
    return shows;
}

bool MeshShapes::AddBox(const Transform::WorldFrame& frame, const ToView& view, Vector3 center, Vector3 size,
                        Color color, DrawListWriter& out) const {
    const Vector3 half = size * 0.5f;
    // The eight corners in view space, corner i at -half or +half along each axis by its bits x, y, z.
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
                            center.z + ((i & 4) ? half.z : -half.z)};
        corners[i] = view.Apply(local);
    }
    const Vector3 middle = view.Apply(center);
    // Most boxes lie wholly beyond the near plane: then their corners are put on the screen once for all
    // their faces, a box wholly off the screen is left out at once, and one wholly on it needs no cutting.
    bool ahead = true;
    for (const Vector3& corner : corners) ahead = ahead && corner.z - camera_.nearClipPlane >= 0;
    Vector2 onScreen[8];
    bool inside = false;
    if (ahead) {
        for (int i = 0; i < 8; ++i) onScreen[i] = Screen(corners[i]);
        float x0 = onScreen[0].x;
        float x1 = x0;
        float y0 = onScreen[0].y;
        float y1 = y0;
        for (const Vector2& p : onScreen) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        if (x1 < shown_.xMin() || x0 > shown_.xMax() || y1 < shown_.yMin() || y0 > shown_.yMax())
            return false;
        inside = x0 >= shown_.xMin() && x1 <= shown_.xMax() && y0 >= shown_.yMin() && y1 <= shown_.yMax();
    }
    bool any = false;
    // Each face: the axis it is turned along, and its corners around it.
    constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const float side = face % 2 == 0 ? -1.0f : 1.0f;
        // Outward in view space: the scaled axis points the way the face turns, mirrored scales included.
        const Vector3 outward = view.column[axis] * side;
        const Vector3 faceCenter = middle + outward * Axis(half, axis);
        const Vector3 toCamera = camera_.orthographic ? Vector3{0, 0, -1} : faceCenter * -1.0f;
        if (Vector3::Dot(outward, toCamera) <= 0) continue;
        Vector3 localNormal;
        Axis(localNormal, axis) = side;
        const float flip = Axis(frame.scale, axis) < 0 ? -1.0f : 1.0f;
        const Vector3 normal = frame.rotation * (localNormal * flip);
        const Color shaded = Shaded(color, FaceLight(normal));
        if (ahead) {
            DrawItem& item = out.Add();
            item.kind = DrawKind::Polygon;
            item.color = shaded;
            for (std::size_t i = 0; i < 4; ++i) item.points[i] = onScreen[kFaces[face][i]];
            item.pointCount = 4;
            if (inside) {
                any = true;
                continue;
            }
            CutToScreen(item);
            any = Push(out) || any;
            continue;
        }
        const Vector3 faceCorners[4] = {corners[kFaces[face][0]], corners[kFaces[face][1]],
                                        corners[kFaces[face][2]], corners[kFaces[face][3]]};
        any = Polygon(faceCorners, 4, shaded, out) || any;
    }
    return any;
}

bool MeshShapes::AddFigure(Vector2 at, float pixelsPerUnit, float width, float height, Color color,
                           DrawListWriter& out) const {
    const float x = width * 0.5f;
    const float bottom = -height * 0.5f;
    const float shoulders = bottom + height * kBodyShare;
    const float round = std::min(width * 0.25f, height * kBodyShare * 0.5f);
    // The body, its shoulders rounded.
    const Vector2 body[6] = {{-x, bottom},
                             {x, bottom},
                             {x, shoulders - round},
                             {x - round, shoulders},
                             {-x + round, shoulders},
                             {-x, shoulders - round}};
    const bool bodyShown = Facing(at, pixelsPerUnit, body, 6, color, out);
    const float radius = std::min(height * (1 - kBodyShare) * 0.5f, x);
    const float middle = shoulders + height * (1 - kBodyShare) * 0.5f;
    // The head: an octagon around its middle, its corners turned an eighth of a turn apart.
    static const std::array<Vector2, 8> kAround = [] {
        std::array<Vector2, 8> around{};
        for (std::size_t i = 0; i < around.size(); ++i) {
            const float angle = static_cast<float>(i) * 0.785398163f + 0.392699082f;
            around[i] = {std::cos(angle), std::sin(angle)};
        }
        return around;
    }();
    Vector2 head[8];
    for (std::size_t i = 0; i < kAround.size(); ++i)
        head[i] = {radius * kAround[i].x, middle + radius * kAround[i].y};
    const bool headShown = Facing(at, pixelsPerUnit, head, 8, {kSkin.r, kSkin.g, kSkin.b, color.a}, out);
    return bodyShown || headShown;
}

bool MeshShapes::AddBar(Vector2 at, float pixelsPerUnit, float width, float height, float fill, Color color,
                        DrawListWriter& out) const {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    const Vector2 frame[4] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    if (!Facing(at, pixelsPerUnit, frame, 4, Shaded(color, kFrameShade), out)) return false;
    const float margin = std::min(width, height) * kBarMargin;
    const float left = -x + margin;
    const float right = left + (width - 2 * margin) * std::clamp(fill, 0.0f, 1.0f);
    if (right > left) {
        const Vector2 lit[4] = {
            {left, -y + margin}, {right, -y + margin}, {right, y - margin}, {left, y - margin}};
        Facing(at, pixelsPerUnit, lit, 4, color, out);
    }
    return true;
}

bool MeshShapes::Place(const rendering::MeshRenderer& renderer, Placed& placed) const {
    const Transform* transform = renderer.transform();
    if (!transform) return false;
    const Vector3 size = renderer.size;
    switch (renderer.shape) {
        case MeshShape::Box:
            if (size.x == 0 && size.y == 0 && size.z == 0) return false;
            break;
        case MeshShape::Plane:
            if (size.x == 0 || size.z == 0) return false;
            break;
        case MeshShape::Figure:
        case MeshShape::Bar:
            if (size.x == 0 || size.y == 0) return false;
            break;
    }
    placed.frame = WorldOf(*transform);
    const bool facing = renderer.shape == MeshShape::Figure || renderer.shape == MeshShape::Bar;
    const Vector3 center = renderer.center;
    Vector3 middle;
    if (facing && center.x == 0 && center.y == 0 && center.z == 0) {
        // Drawn at its centre, the origin (the way the axes run matters only to boxes and planes).
        placed.view.origin = toView_ * (placed.frame.position - camera_.position);
        middle = placed.view.origin;
        placed.height = placed.frame.position.y;
    } else {
        placed.view = ViewOf(placed.frame);
        middle = placed.view.Apply(center);
        placed.height = placed.frame.Apply(center).y;
    }
    placed.depth = middle.z;
    // Nothing of a facing shape nearer than the near plane is drawn.
    if (facing && placed.depth < camera_.nearClipPlane) return false;
    if (!facing) return true;
    placed.at = Screen(middle);
    placed.pixelsPerUnit = std::abs(Screen(middle + Vector3{1, 0, 0}).x - placed.at.x);
    return !OffScreen(renderer, placed);
}

// A facing shape lies within its width and height around its centre; a pixel of margin keeps rounding
// from leaving out an edge that shows. Boxes and planes are cut face by face as they are drawn: most stand
// on the screen, and their corners are worked out once there.
bool MeshShapes::OffScreen(const rendering::MeshRenderer& renderer, const Placed& placed) const {
    constexpr float kMargin = 1;
    const Vector2 at = placed.at;
    const float pixelsPerUnit = placed.pixelsPerUnit;
    const float halfWidth = std::abs(renderer.size.x * placed.frame.scale.x) * 0.5f * pixelsPerUnit + kMargin;
    const float halfHeight =
        std::abs(renderer.size.y * placed.frame.scale.y) * 0.5f * pixelsPerUnit + kMargin;
    return at.x + halfWidth < shown_.xMin() || at.x - halfWidth > shown_.xMax() ||
           at.y + halfHeight < shown_.yMin() || at.y - halfHeight > shown_.yMax();
}

bool MeshShapes::Draw(const rendering::MeshRenderer& renderer, const Placed& placed, Color color,
                      DrawListWriter& out) const {
    const Transform::WorldFrame& frame = placed.frame;
    const ToView& view = placed.view;
    const Vector3 size = renderer.size;
    const Vector3 center = renderer.center;
    switch (renderer.shape) {
        case MeshShape::Box:
            return AddBox(frame, view, center, size, color, out);
        case MeshShape::Plane: {
            const float hx = size.x * 0.5f;
            const float hz = size.z * 0.5f;
            const Vector3 corners[4] = {
                view.Apply(center + Vector3{-hx, 0, -hz}), view.Apply(center + Vector3{hx, 0, -hz}),
                view.Apply(center + Vector3{hx, 0, hz}), view.Apply(center + Vector3{-hx, 0, hz})};
            return Polygon(corners, 4, color, out);
        }
        case MeshShape::Figure:
        case MeshShape::Bar:
            break;
    }
    // Facing the camera: the whole shape lies at one depth, in front of the near plane (Place saw to it).
    const Vector2 at = placed.at;
    const float pixelsPerUnit = placed.pixelsPerUnit;
    const float width = std::abs(size.x * frame.scale.x);
    const float tall = std::abs(size.y * frame.scale.y);
    if (renderer.shape == MeshShape::Figure) return AddFigure(at, pixelsPerUnit, width, tall, color, out);
    const auto& material = renderer.sharedMaterial();
    const float fill = material ? material->GetFloat("_Fill").value_or(1.0f) : 1.0f;
    return AddBar(at, pixelsPerUnit, width, tall, fill, color, out);
}

}  // namespace platform::window
