#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/window/IWindowOverlay.h"

namespace platform::gui {
class ImmediateGui;
}

namespace platform::window {

// An immediate-mode GUI over the game: each Draw runs one pass of `build` and draws its triangles with the
// renderer it is given (the window's, or an off-screen target's). Pointer, wheel, text and key events reach
// the GUI; those it takes (over one of its windows, or while typing) do not reach the game.
class ImGuiOverlay final : public IWindowOverlay {
  public:
    ImGuiOverlay(std::shared_ptr<gui::ImmediateGui> gui, std::function<void()> build);
    ~ImGuiOverlay() override;

    bool HandleEvent(const SDL_Event& event) override;
    void Draw(SDL_Renderer& renderer) override;

  private:
    std::shared_ptr<gui::ImmediateGui> gui_;
    std::function<void()> build_;
    std::chrono::steady_clock::time_point lastPass_{};
};

// Draws the GUI's last pass with the renderer: its triangles, clipped as each command asks.
void RenderGuiDrawData(gui::ImmediateGui& gui, SDL_Renderer& renderer);

}  // namespace platform::window
