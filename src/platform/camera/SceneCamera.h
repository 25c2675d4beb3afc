#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/camera/Camera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {

class World;
namespace rendering {
class RenderTexture;
}

// A camera placed in a scene. The main camera is the first enabled one on an active object tagged
// "MainCamera". It renders to the whole screen, so its aspect is the screen's while it is live.
// `camera` holds the projection; while the component is on an object its pose is the object's transform.
class SceneCamera : public Cloneable<SceneCamera> {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera camera;
    // Where the camera draws; none for the screen.
    std::shared_ptr<rendering::RenderTexture> targetTexture;
    // Cameras draw in rising depth: a later one draws over an earlier one.
    float depth = 0;
    // The object layers the camera shows, one bit per layer; every layer by default.
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    // The mask with / without one layer; an index outside 0..31 (an unknown name) changes nothing.
    void ShowLayer(int layer) { cullingMask |= LayerBit(layer); }
    void HideLayer(int layer) { cullingMask &= ~LayerBit(layer); }
    [[nodiscard]] bool ShowsLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }
    [[nodiscard]] static constexpr std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? 1u << layer : 0u;
    }

    // Width / height.
    float aspect() const;

    // The projection placed at the object's transform and sized to the engine's screen: what every
    // conversion between world, viewport and screen points reads.
    Camera View() const;
    Ray ScreenPointToRay(Vector3 screenPoint) const { return View().ScreenPointToRay(screenPoint); }
    Ray ViewportPointToRay(Vector3 viewportPoint) const { return View().ViewportPointToRay(viewportPoint); }
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const { return View().WorldToScreenPoint(worldPoint); }
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const { return View().ScreenToWorldPoint(screenPoint); }

    static Ref<SceneCamera> Main(const World& world);

    static constexpr std::string_view kTypeName = "SceneCamera";
    template <class V>
    void Describe(V& v) {
        v("orthographic", camera.orthographic);
        v("fieldOfView", camera.fieldOfView);
        v("orthographicSize", camera.orthographicSize);
        v("nearClipPlane", camera.nearClipPlane);
        v("farClipPlane", camera.farClipPlane);
    }
};

}  // namespace platform
