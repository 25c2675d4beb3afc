#pragma once

#include <memory>

#include "platform/window/DrawItem.h"

struct SDL_Renderer;

namespace platform::window {

// Draws draw lists with an SDL renderer: plain rectangles, sprites (the PNG file sprites/<name>.png
// under the assets root, tinted; a placeholder when there is none), and text in the DejaVu font. Keeps
// the pictures and fonts it loaded, and the text it drew in the last frame.
class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the list over what the renderer holds, on a screen `screenHeight` pixels high.
    void Paint(const DrawList& list, int screenHeight);
    // Another renderer (after a fallback): everything made with the old one is dropped.
    void SetRenderer(SDL_Renderer* renderer);

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::window
