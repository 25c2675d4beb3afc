#pragma once

#include <memory>
#include <optional>

#include "platform/values/Color.h"
#include "platform/window/DrawItem.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::window {

// Draws draw lists with an SDL renderer: plain rectangles, filled convex shapes, sprites (tinted, sliced when
// asked, from their own picture or an atlas region, see SpriteSheets; a placeholder when there is none), and
// text in the DejaVu font, the runs of its colour tags in their colours (see TextRuns). Keeps the pictures
// and fonts it loaded, and the texts and placeholders it drew lately as textures. What lies outside the
// screen or its mask, or under a later opaque fill of the whole screen, is not drawn; where it draws into a
// surface, each pixel of the large opaque fills and shapes is written once, by the one drawn last there.
class Painter {
  public:
    // `pixels`, when given, is the surface a software renderer draws into: opaque fills are written into
    // it directly, which is several times faster than SDL's fill of a 32-bit surface.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the list over what the renderer holds, on a screen `screenHeight` pixels high; with a
    // `background`, over it where nothing opaque of the list lands (the frame cleared only there).
    void Paint(const DrawList& list, int screenHeight,
               const std::optional<Color32>& background = std::nullopt);
    // True when an opaque fill of the list covers the whole screen: the frame needs no clearing.
    bool CoversScreen(const DrawList& list, int screenHeight);
    // Another renderer (after a fallback): everything made with the old one is dropped.
    void SetRenderer(SDL_Renderer* renderer);

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::window
