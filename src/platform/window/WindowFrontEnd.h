#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend/IFrontEnd.h"
#include "platform/subscription/Subscription.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"
#include "platform/window/SceneDrawList.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::window {

class IWindowOverlay;
class Painter;

// The game in a desktop window: draws every frame in the engine's present phase, feeds mouse, touch,
// keys and the window's focus, minimise, close and size into the engine, and paces frames to the
// display. Without an accelerated renderer (or when it is lost) it draws with SDL's software renderer.
// A hidden or minimised window draws nothing and runs a few frames a second, sleeping in between.
class WindowFrontEnd final : public IFrontEnd {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    // A hidden window's frame: long enough to leave the processor idle, short enough for the game's
    // server calls and clocks to go on.
    static constexpr std::chrono::milliseconds kHiddenFramePeriod{100};

    // None, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<WindowFrontEnd> Open(std::string& error, int width = kDefaultWidth,
                                                int height = kDefaultHeight);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    void Attach(Engine& engine) override;
    void PollEvents() override;
    void WaitForNextFrame(TimePoint frameStart) override;
    std::string_view name() const override { return "window"; }

    // Drawn last each frame and hearing events first; none to remove it.
    void SetOverlay(std::shared_ptr<IWindowOverlay> overlay) { overlay_ = std::move(overlay); }
    bool usesSoftwareRenderer() const { return software_; }
    std::uint32_t windowId() const;
    // Hidden or minimised: nothing of it is on the screen.
    bool hidden() const;
    // How a hidden window waits for its next frame (until the given time); none for the default, which
    // sleeps until then or until the window system's next event.
    void SetWaitWhileHidden(std::function<void(TimePoint)> wait);

    // Keeps a copy of the next frame drawn, as the renderer holds it before it is shown.
    void CaptureNextFrame() { captureRequested_ = true; }
    bool hasCapture() const { return !capture_.empty(); }
    // A pixel of the last capture at a screen point (pixels from the lower-left corner).
    Color32 CapturedPixel(Vector2 screenPoint) const;
    // Writes the last capture as a PNG file; false when there is none or it cannot be written.
    bool SaveCapture(const char* path) const;

  private:
    WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, bool software);

    void Present();
    void Capture();
    // Replaces the renderer (a lost software one too) by a new software one, with one log line; false when
    // even that fails.
    bool FallBackToSoftware(const std::string& reason);
    void UpdateScreen();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    // Window coordinates (from the top left) in screen pixels from the bottom left.
    Vector2 ToScreen(float windowX, float windowY) const;
    int FingerIndex(std::int64_t fingerId, bool begin);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_;
    std::unique_ptr<Painter> painter_;
    SceneDrawList scene_;
    Engine* engine_ = nullptr;
    Subscription presentHook_;
    std::shared_ptr<IWindowOverlay> overlay_;
    std::function<void(TimePoint)> waitWhileHidden_;
    std::map<std::int64_t, int> fingers_;
    bool captureRequested_ = false;
    int captureWidth_ = 0;
    int captureHeight_ = 0;
    std::vector<Color32> capture_;
};

}  // namespace platform::window
