#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/camera/SceneCamera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform::ui {

// Overlay: drawn over everything the cameras show. Camera: drawn with its world camera, sorted among the
// sprites that camera sees by sorting layer, order, then distance (the plane distance).
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
constexpr auto JsonEnumNames(RenderMode) {
    return std::to_array<std::pair<RenderMode, std::string_view>>(
        {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
         {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}});
}

// The root of a drawn interface tree, or a nested part of one. A root canvas covers the screen
// (its rectangle is the screen in canvas units) and sets the draw order of everything under it; a
// nested canvas draws in its parent canvas's order unless it overrides the sorting. Pointer hits go to
// the later sorting layer, then the higher sorting order (Screen::sortingLayers names the layers).
class Canvas : public Cloneable<Canvas> {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    // Screen pixels per canvas unit when no canvas scaler on the object decides it.
    float scaleFactor = 1;
    // A root canvas's; a nested canvas draws as its root does.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<SceneCamera> worldCamera;
    float planeDistance = 100;

    // No canvas above it.
    bool isRootCanvas() const;
    Ref<Canvas> parentCanvas() const;
    Ref<Canvas> rootCanvas() const;
    // The order and layer it draws in: its own when it is a root or overrides, else its parent's.
    int effectiveSortingOrder() const;
    std::string effectiveSortingLayerName() const;
    // The root canvas's pixels per unit on the current screen (its scaler's when it has an enabled one).
    float scaleFactorOnScreen() const;
    // The camera the canvas is drawn with: the root's world camera in camera mode while that camera is
    // enabled on an active object; none otherwise (drawn as an overlay).
    SceneCamera* drawingCamera() const;

    static constexpr std::string_view kTypeName = "Canvas";
    template <class V>
    void Describe(V& v) {
        v("sortingOrder", sortingOrder);
        v("overrideSorting", overrideSorting);
        v("sortingLayerName", sortingLayerName);
        v("scaleFactor", scaleFactor);
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("planeDistance", planeDistance);
    }

  protected:
    // A canvas needs a rectangle: one is added when the object has none.
    void Awake() override;

  private:
    const Canvas& SortingSource() const;
    const Canvas& Root() const;
};

}  // namespace platform::ui
