#pragma once

namespace platform {
class GameObject;
}

namespace platform::rendering {

class RenderTexture;

// What the renderer does after a camera has drawn a frame: the enabled post-render effects of the camera's
// object run in component order, each reading what the one before wrote; the last writes `output` (a plain
// copy when there is none). Nothing draws headless, so nothing calls this in a normal frame.
void RunPostRenderHook(const GameObject& camera, const RenderTexture& rendered, RenderTexture& output);

}  // namespace platform::rendering
