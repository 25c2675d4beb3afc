/*
 * Opens an SDL window with a renderer, reports its size and density to the engine, and draws,
 * captures and paces the frames. Open builds the object, and Attach must follow before events or
 * drawing have any effect; from then on the engine's present phase calls Present, while polling
 * and waiting are called from outside. The renderer is shared with the painter and may be replaced
 * while running. It is null after a failed replacement, which Present and UpdateScreen check for.
 */
#include "platform/window/WindowFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/frontend/FramePacing.h"
#include "platform/log/Log.h"
#include "platform/window/IWindowOverlay.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Painter.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {
namespace {

// Used when the window's display mode cannot be read or gives its rate as 0, SDL's value for
// unknown.
constexpr int kFallbackRefreshRate = 60;
constexpr float kFallbackDpi = 96;

// Without a reachable display SDL falls back to drivers that show nothing; a window there is no window.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// The display variables that are set, for the error text ("DISPLAY=:0").
std::string DisplayNames() {
    // An empty variable counts as unset. With both set the result reads like "DISPLAY=:0,
    // WAYLAND_DISPLAY=wayland-0".
    std::string names;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        if (!names.empty()) names += ", ";
        names += std::string(name) + "=" + value;
    }
    return names.empty() ? "none set" : names;
}

// Waits until `until`, ending early on the next event of the window system (the window shown again).
void WaitForEventUntil(IFrontEnd::TimePoint until) {
    // The cast cuts to whole milliseconds, so 0.9 ms left becomes 0 and does not wait. A time
    // already past gives a negative count, which must not reach SDL as a timeout.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // With a null event pointer SDL leaves the event in its queue, so the next PollEvents still
    // receives it.
    if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

}  // namespace

// Each failure exit undoes the steps that succeeded before it, in reverse order, and copies SDL's
// error text before the clean-up calls can change it. On success the returned object owns the
// window, the renderer and the started subsystems.
std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(std::string& error, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the window system did not start: ") + SDL_GetError();
        return nullptr;
    }
    // SDL's start can succeed without a display, so the driver it chose has to be checked as well.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver == nullptr || ShowsNothing(driver)) {
        error = "no display could be reached (" + DisplayNames() +
                "): the window system started only its \"" + (driver ? driver : "") +
                "\" driver, which shows nothing";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Width and height are in window points; on a high-density display the renderer's output may
    // have more pixels than that.
    SDL_Window* window = SDL_CreateWindow("Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("no window could be opened: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    bool software = false;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning(std::string("#Window# No accelerated renderer (") + SDL_GetError() +
                     "): drawing with the software renderer");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (!renderer) {
        error = std::string("the window has no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    return std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd(window, renderer, software));
}

WindowFrontEnd::WindowFrontEnd(SDL_Window* window, SDL_Renderer* renderer, bool software)
    : window_(window),
      renderer_(renderer),
      software_(software),
      painter_(std::make_unique<Painter>(renderer)),
      waitWhileHidden_(WaitForEventUntil) {}

// The present callback captures this object, so its subscription goes first. The painter goes
// before the renderer it was given, and the renderer before its window.
WindowFrontEnd::~WindowFrontEnd() {
    presentHook_ = {};
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint32_t WindowFrontEnd::windowId() const { return SDL_GetWindowID(window_); }

bool WindowFrontEnd::hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

// An empty function restores the default, so waitWhileHidden_ can be called without a check.
void WindowFrontEnd::SetWaitWhileHidden(std::function<void(TimePoint)> wait) {
    waitWhileHidden_ = wait ? std::move(wait) : WaitForEventUntil;
}

// The engine is borrowed, not owned. engine_ must be set before UpdateScreen, which returns early
// without it, and the screen has its real size before the first Present.
void WindowFrontEnd::Attach(Engine& engine) {
    engine_ = &engine;
    UpdateScreen();
    presentHook_ = engine.AddFrameHook(FramePhase::Present, [this] { Present(); });
}

void WindowFrontEnd::UpdateScreen() {
    if (!engine_ || !renderer_) return;
    int pixelWidth = 0;
    int pixelHeight = 0;
    // A failed or empty size leaves the engine's last resolution and dpi in place.
    if (SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight) != 0 || pixelWidth <= 0 ||
        pixelHeight <= 0) {
        return;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // The dpi is scaled by pixels per window point: 96 dpi with 1080 pixels across a 540-point
    // window gives 192.
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0))
        dpi = kFallbackDpi;
    // The display's dots are window points; a high-density window has more pixels per point.
    if (windowWidth > 0) dpi *= static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
    Screen& screen = engine_->screen();
    screen.SetResolution(pixelWidth, pixelHeight);
    screen.dpi = dpi;
}

void WindowFrontEnd::Present() {
    if (!engine_ || !renderer_ || hidden()) return;
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    // Clearing is also the test of whether the renderer still works. The draw colour belongs to
    // the renderer, so it is set again on a new one.
    if (SDL_RenderClear(renderer_) != 0) {
        if (!FallBackToSoftware(std::string("the renderer failed: ") + SDL_GetError())) return;
        SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderClear(renderer_);
    }
    painter_->Paint(scene_.Build(*engine_), engine_->screen().height);
    if (overlay_) overlay_->Draw(*renderer_);
    // Read before SDL_RenderPresent, after which the back buffer's contents are undefined. The
    // overlay is already drawn, so it is part of the capture.
    if (captureRequested_) Capture();
    SDL_RenderPresent(renderer_);
}

void WindowFrontEnd::Capture() {
    // Cleared first, so a failed read is not tried again each frame. The previous capture is
    // replaced only once the new pixels are complete.
    captureRequested_ = false;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The row length of width * 4 relies on Color32 being four bytes, in the channel order of this
    // pixel format.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
        Log::Warning(std::string("#Window# The frame could not be read back: ") + SDL_GetError());
        return;
    }
    captureWidth_ = width;
    captureHeight_ = height;
    capture_ = std::move(pixels);
}

Color32 WindowFrontEnd::CapturedPixel(Vector2 screenPoint) const {
    // Rounding down keeps -0.2 outside the image as -1, where a plain cast would give 0. Rows are
    // stored top first: in a capture 1920 high, screen y 0.5 is row 1919. Without a capture both
    // sizes are 0, so any point gives the zero colour.
    const int x = static_cast<int>(std::floor(screenPoint.x));
    const int y = captureHeight_ - 1 - static_cast<int>(std::floor(screenPoint.y));
    if (x < 0 || y < 0 || x >= captureWidth_ || y >= captureHeight_) return {0, 0, 0, 0};
    return capture_[static_cast<std::size_t>(y) * static_cast<std::size_t>(captureWidth_) +
                    static_cast<std::size_t>(x)];
}

bool WindowFrontEnd::SaveCapture(const char* path) const {
    if (capture_.empty()) return false;
    // The surface borrows capture_'s memory instead of copying it; SDL_FreeSurface leaves those
    // pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(capture_.data()), captureWidth_,
                                           captureHeight_, 32, captureWidth_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool WindowFrontEnd::FallBackToSoftware(const std::string& reason) {
    Log::Warning("#Window# " + reason + ": drawing with the software renderer");
    // SDL allows one renderer per window, so the old one is destroyed before the new one is made.
    SDL_DestroyRenderer(renderer_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    software_ = true;
    if (!renderer_) {
        Log::Error(std::string("#Window# No software renderer either: ") + SDL_GetError());
        return false;
    }
    // The painter still holds the destroyed renderer until this call. The output size may differ
    // too, so the screen is updated after it.
    painter_->SetRenderer(renderer_);
    UpdateScreen();
    return true;
}

void WindowFrontEnd::WaitForNextFrame(TimePoint frameStart) {
    if (hidden()) {
        // The period counts from the frame's start: after a frame that took 30 ms, about 70 ms are
        // left to wait.
        waitWhileHidden_(frameStart + kHiddenFramePeriod);
        return;
    }
    SDL_DisplayMode mode{};
    const int rate = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : kFallbackRefreshRate;
    // A renderer that waits for the display has already paced the frame; this only stops one that does not.
    SleepUntilNextFrame(frameStart, rate);
}

}  // namespace platform::window
