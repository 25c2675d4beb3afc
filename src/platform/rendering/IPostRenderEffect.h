#pragma once

namespace platform::rendering {

class RenderTexture;

// A component on a camera's object that post-processes every frame the camera renders: it writes
// `destination` from `source`.
class IPostRenderEffect {
  public:
    virtual ~IPostRenderEffect() = default;
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

}  // namespace platform::rendering
