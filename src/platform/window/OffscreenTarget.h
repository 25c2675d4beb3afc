#pragma once

#include <memory>

#include "platform/values/Color.h"
#include "platform/values/Vector.h"
#include "platform/window/DrawItem.h"
#include "platform/window/SceneDrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {
class Engine;
}

namespace platform::window {

class IWindowOverlay;
class Painter;

// A picture in memory drawn with SDL's software renderer: the same drawing as the window's, with no
// display. Tests check its pixels; the benchmark times it.
class OffscreenTarget {
  public:
    // Size in pixels; an empty target (valid() false, drawing does nothing) when SDL cannot make one.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Clears to the background, then draws what the engine's scenes show.
    void DrawScene(const Engine& engine);
    // Clears to the background, then draws the list.
    void Draw(const DrawList& list);
    // Draws the overlay over what is there, as the window draws it after the game's frame.
    void DrawOverlay(IWindowOverlay& overlay);
    // The pixel at a screen point (pixels from the lower-left corner); transparent black outside.
    Color32 Pixel(Vector2 screenPoint) const;
    // Writes the picture as a PNG file; false when it cannot.
    bool SavePng(const char* path) const;

  private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    SceneDrawList scene_;
};

// What every frame is drawn over.
inline constexpr Color32 kBackground{24, 26, 32, 255};

}  // namespace platform::window
