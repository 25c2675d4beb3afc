#pragma once

union SDL_Event;
struct SDL_Renderer;

namespace platform::window {

// Something drawn over the game in the window, last of every frame (the developer tools' overlay).
// It hears the window's events before the game does.
class IWindowOverlay {
  public:
    virtual ~IWindowOverlay() = default;
    // True when the overlay used the event, which then does not reach the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    // Draws with the window's renderer after the game's frame, before it is shown.
    virtual void Draw(SDL_Renderer& renderer) = 0;
};

}  // namespace platform::window
