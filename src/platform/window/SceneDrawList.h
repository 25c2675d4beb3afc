#pragma once

#include <cstddef>
#include <vector>

#include "platform/window/DrawItem.h"
#include "platform/window/MaterialPalette.h"

namespace platform {
class Camera;
class Engine;
class GameObject;
class SceneCamera;
namespace rendering {
class MeshRenderer;
class SpriteRenderer;
}  // namespace rendering
}  // namespace platform

namespace platform::window {

// What the engine's live scenes show, back to front: every enabled camera by rising depth with the
// mesh and sprite renderers it sees and the canvases drawn with it (camera mode, placed at their plane
// distance), then the overlay canvases by sorting layer and order,
// each tree in hierarchy order. Canvas groups multiply their alpha down the tree (a group ignoring its
// parents starts afresh); a scroll view clips what lies inside its viewport; a playing particle effect
// shows as a small spark. Sprites and meshes wholly off the screen are left out.
//
// In a camera's view the flat planes on the ground come first, farthest first; then sprites, meshes and
// canvases by layer, order, then farthest first (meshes sit in the default layer at order 0). A mesh is
// drawn in its material's colour from the palette.
//
// Kept from frame to frame, so that building the list again reuses its memory.
class SceneDrawList {
  public:
    // The list for the scenes as they are now; valid until the next Build.
    const DrawList& Build(const Engine& engine);

  private:
    struct CanvasBatch {
        int layer;
        int order;
        std::size_t found;  // hierarchy order breaks ties
        const GameObject* object;
        const SceneCamera* camera;  // drawn with it; none: an overlay
        float planeDistance;
    };
    // A sprite's or a mesh's items (a range of staged_) or a camera canvas, in a camera's view.
    struct WorldEntry {
        int ground;  // 0: flat on the ground, under everything standing on it
        int layer;
        int order;
        float depth;
        std::size_t first;
        std::size_t count;
        const GameObject* canvas;
    };

    void AddCameraView(const Engine& engine, const SceneCamera& camera);
    void AddSprites(const Engine& engine, const Camera& camera, const Rect& shown);
    void AddMeshes(const Engine& engine, const Camera& camera, const Rect& shown);
    void AddCanvas(const GameObject& canvasObject);

    DrawList list_;
    std::vector<const SceneCamera*> cameras_;
    std::vector<CanvasBatch> canvases_;
    // The renderers of the live scenes' active objects, found once per build for every camera.
    std::vector<const rendering::SpriteRenderer*> spriteRenderers_;
    std::vector<const rendering::MeshRenderer*> meshRenderers_;
    std::vector<WorldEntry> entries_;
    DrawList staged_;
    MaterialPalette palette_;
};

}  // namespace platform::window
