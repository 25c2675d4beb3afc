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

class Projection {
  public:
    Projection(const Camera& camera, const Rect& shown)
        : camera_(camera),
          shown_(shown),
          eye_(camera.position),
          forward_(camera.forward()),
          right_(camera.right()),
          toView_(camera.rotation.Inverse()),
          halfHeight_(camera.orthographic
                          ? camera.orthographicSize
                          : std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f)),
          aspect_(camera.aspect()) {}

    // The camera's WorldToScreenPoint, its rotation and view sizes worked out once for every point.
    Vector3 Screen(Vector3 world) const {
        const Vector3 local = toView_ * (world - eye_);
        const float scale = camera_.orthographic ? 1.0f : local.z;
        Vector3 viewport{0.5f, 0.5f, local.z};
        if (scale != 0) {
            viewport.x = (local.x / (scale * halfHeight_ * aspect_) + 1) * 0.5f;
            viewport.y = (local.y / (scale * halfHeight_) + 1) * 0.5f;
        }
        return {viewport.x * static_cast<float>(camera_.pixelWidth),
                viewport.y * static_cast<float>(camera_.pixelHeight), viewport.z};
    }
    Vector3 Right() const { return right_; }

    float Depth(Vector3 world) const { return Vector3::Dot(world - eye_, forward_); }

    // Whether a face with this outward normal, through this point, is turned to the camera.
    bool Faces(Vector3 normal, Vector3 point) const {
        const Vector3 toCamera = camera_.orthographic ? forward_ * -1.0f : eye_ - point;
        return Vector3::Dot(normal, toCamera) > 0;
    }

    // A convex polygon of world corners, cut at the near plane; false when nothing of it is left on the
    // screen.
    bool Polygon(const Vector3* corners, int count, Color color, DrawList& out) const {
        std::array<Vector3, kMaxCorners> kept{};
        int keptCount = 0;
        const float nearPlane = camera_.nearClipPlane;
        for (int i = 0; i < count && keptCount < kMaxCorners; ++i) {
            const Vector3 a = corners[i];
            const Vector3 b = corners[(i + 1) % count];
            const float da = Depth(a) - nearPlane;
            const float db = Depth(b) - nearPlane;
            if (da >= 0) kept[static_cast<std::size_t>(keptCount++)] = a;
            if ((da >= 0) != (db >= 0) && keptCount < kMaxCorners)
                kept[static_cast<std::size_t>(keptCount++)] = a + (b - a) * (da / (da - db));
        }
        if (keptCount < 3) return false;
        DrawItem item;
        item.kind = DrawKind::Polygon;
        item.color = color;
        for (int i = 0; i < keptCount; ++i) {
            const Vector3 screen = Screen(kept[static_cast<std::size_t>(i)]);
            item.points[static_cast<std::size_t>(i)] = {screen.x, screen.y};
        }
        item.pointCount = static_cast<std::uint8_t>(keptCount);
        CutToScreen(item);
        if (item.pointCount < 3) return false;
        return Push(std::move(item), out);
    }

    // A flat shape facing the camera around a screen point, its corners in world units across (x) and up
    // (y) at `pixelsPerUnit`.
    bool Facing(Vector2 center, float pixelsPerUnit, const Vector2* corners, int count, Color color,
                DrawList& out) const {
        DrawItem item;
        item.kind = DrawKind::Polygon;
        item.color = color;
        for (int i = 0; i < count; ++i)
            item.points[static_cast<std::size_t>(i)] = center + corners[i] * pixelsPerUnit;
        item.pointCount = static_cast<std::uint8_t>(count);
        return Push(std::move(item), out);
    }

  private:
    // Cuts the shape at each edge of the screen that it crosses.
    void CutToScreen(DrawItem& item) const {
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

    bool Push(DrawItem item, DrawList& out) const {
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
        if (x1 < shown_.xMin() || x0 > shown_.xMax() || y1 < shown_.yMin() || y0 > shown_.yMax())
            return false;
        out.push_back(std::move(item));
        return true;
    }

    const Camera& camera_;
    Rect shown_;
    Vector3 eye_;
    Vector3 forward_;
    Vector3 right_;
    Quaternion toView_;
    float halfHeight_;
    float aspect_;
};

bool AddBox(const Transform::WorldFrame& frame, Vector3 center, Vector3 size, const Projection& view,
            Color color, DrawList& out) {
    const Vector3 half = size * 0.5f;
    bool any = false;
    // Each face: the axis it is turned along and the two it spans.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 localNormal;
            Axis(localNormal, axis) = side;
            // A mirrored scale turns the face the other way.
            const float flip = Axis(frame.scale, axis) < 0 ? -1.0f : 1.0f;
            const Vector3 normal = frame.rotation * (localNormal * flip);
            Vector3 faceCenter = center;
            Axis(faceCenter, axis) += side * Axis(half, axis);
            if (!view.Faces(normal, frame.Apply(faceCenter))) continue;
            Vector3 corners[4];
            constexpr float kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                Vector3 local = faceCenter;
                Axis(local, u) += kSigns[i][0] * Axis(half, u);
                Axis(local, v) += kSigns[i][1] * Axis(half, v);
                corners[i] = frame.Apply(local);
            }
            any = view.Polygon(corners, 4, Shaded(color, FaceLight(normal)), out) || any;
        }
    }
    return any;
}

bool AddPlane(const Transform::WorldFrame& frame, Vector3 center, Vector3 size, const Projection& view,
              Color color, DrawList& out) {
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    const Vector3 corners[4] = {
        frame.Apply(center + Vector3{-hx, 0, -hz}), frame.Apply(center + Vector3{hx, 0, -hz}),
        frame.Apply(center + Vector3{hx, 0, hz}), frame.Apply(center + Vector3{-hx, 0, hz})};
    return view.Polygon(corners, 4, color, out);
}

bool AddFigure(Vector2 at, float pixelsPerUnit, float width, float height, const Projection& view,
               Color color, DrawList& out) {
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
    const bool bodyShown = view.Facing(at, pixelsPerUnit, body, 6, color, out);
    const float radius = std::min(height * (1 - kBodyShare) * 0.5f, x);
    const float middle = shoulders + height * (1 - kBodyShare) * 0.5f;
    Vector2 head[8];
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 0.785398163f + 0.392699082f;
        head[i] = {radius * std::cos(angle), middle + radius * std::sin(angle)};
    }
    const bool headShown = view.Facing(at, pixelsPerUnit, head, 8, {kSkin.r, kSkin.g, kSkin.b, color.a}, out);
    return bodyShown || headShown;
}

bool AddBar(Vector2 at, float pixelsPerUnit, float width, float height, float fill, const Projection& view,
            Color color, DrawList& out) {
    const float x = width * 0.5f;
    const float y = height * 0.5f;
    const Vector2 frame[4] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    if (!view.Facing(at, pixelsPerUnit, frame, 4, Shaded(color, kFrameShade), out)) return false;
    const float margin = std::min(width, height) * kBarMargin;
    const float left = -x + margin;
    const float right = left + (width - 2 * margin) * std::clamp(fill, 0.0f, 1.0f);
    if (right > left) {
        const Vector2 lit[4] = {
            {left, -y + margin}, {right, -y + margin}, {right, y - margin}, {left, y - margin}};
        view.Facing(at, pixelsPerUnit, lit, 4, color, out);
    }
    return true;
}

}  // namespace

bool AddMeshShapes(const rendering::MeshRenderer& renderer, const Camera& camera, const Rect& shown,
                   Color color, DrawList& out, float& depth, float& height) {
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
    const Transform::WorldFrame frame = transform->World();
    const Projection view(camera, shown);
    const Vector3 middle = frame.Apply(renderer.center);
    depth = view.Depth(middle);
    height = middle.y;
    switch (renderer.shape) {
        case MeshShape::Box:
            return AddBox(frame, renderer.center, size, view, color, out);
        case MeshShape::Plane:
            return AddPlane(frame, renderer.center, size, view, color, out);
        case MeshShape::Figure:
        case MeshShape::Bar:
            break;
    }
    // Facing the camera: the whole shape lies at one depth, in front of the near plane or not at all.
    if (depth < camera.nearClipPlane) return false;
    const Vector3 screen = view.Screen(middle);
    const Vector3 across = view.Screen(middle + view.Right());
    const float pixelsPerUnit = std::abs(across.x - screen.x);
    const Vector2 at{screen.x, screen.y};
    const float width = std::abs(size.x * frame.scale.x);
    const float tall = std::abs(size.y * frame.scale.y);
    if (renderer.shape == MeshShape::Figure)
        return AddFigure(at, pixelsPerUnit, width, tall, view, color, out);
    const auto& material = renderer.sharedMaterial();
    const float fill = material ? material->GetFloat("_Fill").value_or(1.0f) : 1.0f;
    return AddBar(at, pixelsPerUnit, width, tall, fill, view, color, out);
}

}  // namespace platform::window
