#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/window/DrawItem.h"
#include "platform/window/MaterialPalette.h"

namespace platform {
class Camera;
class Engine;
class GameObject;
class SceneCamera;
class Scene;
class World;
namespace rendering {
class MeshRenderer;
class SpriteRenderer;
}  // namespace rendering
namespace ui {
class Canvas;
}
}  // namespace platform

namespace platform::window {

// What the engine's live scenes show, back to front: every enabled camera by rising depth with the
// mesh and sprite renderers it sees and the canvases drawn with it (camera mode, placed at their plane
// distance), then the overlay canvases by sorting layer and order,
// each tree in hierarchy order. Canvas groups multiply their alpha down the tree (a group ignoring its
// parents starts afresh); a scroll view clips what lies inside its viewport; a playing particle effect
// shows as a small spark. Sprites and meshes wholly off the screen are left out.
//
// In a camera's view the flat planes on the ground come first, lowest first, then farthest first among
// planes of one height (a floor under a zone's area); then sprites, meshes and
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
        // Flat on the ground: the height of its plane, lower ones first (a floor under a zone's area).
        float height;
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
    // Every camera, canvas and renderer of the live scenes in hierarchy order, whatever its activity: found
    // again only when the world's structure changes.
    struct Known {
        std::weak_ptr<Scene> survivorScene;  // of the world they were found in
        std::uint64_t version = 0;
        std::vector<Ref<SceneCamera>> cameras;
        std::vector<Ref<ui::Canvas>> canvases;
        std::vector<Ref<rendering::SpriteRenderer>> sprites;
        std::vector<Ref<rendering::MeshRenderer>> meshes;
        void Refresh(const World& world);
    };

    Known known_;
    // The enabled renderers of active objects, for every camera of this build.
    std::vector<const rendering::SpriteRenderer*> spriteRenderers_;
    std::vector<const rendering::MeshRenderer*> meshRenderers_;
    std::vector<WorldEntry> entries_;
    DrawList staged_;
    MaterialPalette palette_;
};

}  // namespace platform::window
