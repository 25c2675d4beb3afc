#pragma once

#include "platform/window/DrawItem.h"

namespace platform {
class Engine;
}

namespace platform::window {

// What the engine's live scenes show, back to front: every enabled camera by rising depth with the
// sprite renderers it sees (sorted by layer, order, then farthest first), then the interface canvases
// (screen-space overlay) by sorting layer and order, each tree in hierarchy order. Canvas groups
// multiply their alpha down the tree (a group ignoring its parents starts afresh); a scroll view clips
// what lies inside its viewport; a playing particle effect shows as a small spark.
DrawList BuildSceneDrawList(const Engine& engine);

}  // namespace platform::window
