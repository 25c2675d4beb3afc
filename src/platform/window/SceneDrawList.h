#pragma once

#include <cstddef>
#include <vector>

#include "platform/window/DrawItem.h"

namespace platform {
class Engine;
class GameObject;
class SceneCamera;
}  // namespace platform

namespace platform::window {

// What the engine's live scenes show, back to front: every enabled camera by rising depth with the
// sprite renderers it sees (sorted by layer, order, then farthest first) and the canvases drawn with it
// (camera mode, placed at their plane distance), then the overlay canvases by sorting layer and order,
// each tree in hierarchy order. Canvas groups multiply their alpha down the tree (a group ignoring its
// parents starts afresh); a scroll view clips what lies inside its viewport; a playing particle effect
// shows as a small spark. Sprites wholly off the screen are left out.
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
    // A sprite (an index into sprites_) or a camera canvas, in a camera's view.
    struct WorldEntry {
        int layer;
        int order;
        float depth;
        std::size_t sprite;
        const GameObject* canvas;
    };

    void AddCameraView(const Engine& engine, const SceneCamera& camera);
    void AddCanvas(const GameObject& canvasObject);

    DrawList list_;
    std::vector<const SceneCamera*> cameras_;
    std::vector<CanvasBatch> canvases_;
    std::vector<WorldEntry> entries_;
    DrawList sprites_;
};

}  // namespace platform::window
