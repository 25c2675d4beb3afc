// How the window's events reach the engine: through its input and application state, as a device's would.
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/window/IWindowOverlay.h"
#include "platform/window/WindowFrontEnd.h"

namespace platform::window {
namespace {

// Letters, digits and function keys are mapped by their offset from the first of the run, so
// SDLK_c, two past SDLK_a, becomes KeyCode::A + 2. This holds only while those KeyCode values stay
// consecutive and in SDL's order. Other keys go through the table, and a key found nowhere gives
// None, which HandleEvent drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    // Two SDL keys may share one engine key: the back button of a mobile device arrives as Escape.
    static constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
        {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},       {SDLK_SPACE, KeyCode::Space},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab},
        {SDLK_DELETE, KeyCode::Delete},       {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    for (const auto& [sdl, code] : kKeys) {
        if (sdl == key) return code;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    return KeyCode::None;
}

// SDL's left, middle, right to the engine's 0 (primary), 2, 1; -1 for any other.
int ToMouseButton(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Empties SDL's queue in one call, so input gathered since the last call reaches the engine
// together. An event the overlay reports as handled stops there, whatever its type, resize and
// quit included.
void WindowFrontEnd::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (overlay_ && overlay_->HandleEvent(event)) continue;
        HandleEvent(event);
    }
}

// Scales window points to screen pixels, then flips y. With a 540x960 window and a 1080x1920
// screen both scales are 2, so the point (100, 200) becomes (200, 1920 - 400) = (200, 1520). A
// window size of zero gives scale 1 instead of a division by zero.
Vector2 WindowFrontEnd::ToScreen(float windowX, float windowY) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const Screen& screen = engine_->screen();
    const float scaleX =
        windowWidth > 0 ? static_cast<float>(screen.width) / static_cast<float>(windowWidth) : 1;
    const float scaleY =
        windowHeight > 0 ? static_cast<float>(screen.height) / static_cast<float>(windowHeight) : 1;
    return {windowX * scaleX, static_cast<float>(screen.height) - windowY * scaleY};
}

// Turns SDL's arbitrary finger ids into small touch indices that stay the same while the finger is
// down.
int WindowFrontEnd::FingerIndex(std::int64_t fingerId, bool begin) {
    const auto found = fingers_.find(fingerId);
    if (found != fingers_.end()) return found->second;
    // Only a finger going down may claim an index; motion or lifting of an unknown finger gives -1
    // and is ignored by the caller.
    if (!begin) return -1;
    // The lowest index free: the first finger down is touch 0, which also drives the primary button.
    int index = 0;
    // With fingers 0 and 1 down, lifting the first frees 0; the next finger down gets 0 while the
    // other keeps 1.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& entry) { return entry.second == index; })) {
        ++index;
    }
    fingers_[fingerId] = index;
    return index;
}

void WindowFrontEnd::HandleEvent(const SDL_Event& event) {
    // Events polled before Attach are discarded here. HandleWindowEvent uses engine_ unchecked and
    // depends on this test.
    if (!engine_) return;
    Input& input = engine_->input();
    auto& application = engine_->application();
    switch (event.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        // The result can be ignored: if no new renderer could be made, renderer_ is null and
        // Present does nothing.
        case SDL_RENDER_DEVICE_RESET:
            FallBackToSoftware("the renderer was lost");
            break;
        case SDL_MOUSEMOTION:
            // Touches come as finger events; their copies as mouse events are left out.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.MoveMouse(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ToMouseButton(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            // The pointer is moved before the button changes, so a click counts at its own
            // position even if no motion event came first.
            input.MoveMouse(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressMouseButton(button);
            } else {
                input.ReleaseMouseButton(button);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Screen& screen = engine_->screen();
            // SDL gives finger positions as fractions of the window from the top left, so they
            // need the screen size rather than ToScreen. On a 1080x1920 screen (0.5, 0.25) becomes
            // (540, 1440).
            const Vector2 position{event.tfinger.x * static_cast<float>(screen.width),
                                   (1 - event.tfinger.y) * static_cast<float>(screen.height)};
            const int finger = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            if (event.type == SDL_FINGERDOWN) {
                input.BeginTouch(finger, position);
            } else if (event.type == SDL_FINGERMOTION) {
                input.MoveTouch(finger, position);
            } else {
                // The touch is moved to where the finger lifted before it ends; erasing the id
                // afterwards frees its index for the next finger.
                input.MoveTouch(finger, position);
                input.EndTouch(finger);
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system's auto-repeat sends further key-down events for a held key; dropping them
            // leaves one press per real press.
            if (event.key.repeat != 0) break;
            const KeyCode key = ToKeyCode(event.key.keysym.sym);
            if (key == KeyCode::None) break;
            if (event.type == SDL_KEYDOWN) {
                input.PressKey(key);
            } else {
                input.ReleaseKey(key);
            }
            break;
        }
        default:
            break;
    }
}

void WindowFrontEnd::HandleWindowEvent(const SDL_Event& event) {
    auto& application = engine_->application();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            application.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            application.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            application.SetPaused(true);
            break;
        // A minimised window can come back maximised, so both events resume. They also come when
        // the window was not minimised, and then SetPaused(false) is simply repeated.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            application.SetPaused(false);
            break;
        // SDL sends this for size changes made by the user and by the program alike, unlike its
        // RESIZED event.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreen();
            break;
        // Closing the last window normally makes SDL post SDL_QUIT too, so Quit can be called
        // twice for one close. While another window is open, this event is the one that ends the
        // game.
        case SDL_WINDOWEVENT_CLOSE:
            application.Quit();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            engine_->input().SetMousePresent(false);
            break;
        case SDL_WINDOWEVENT_ENTER:
            engine_->input().SetMousePresent(true);
            break;
        default:
            break;
    }
}

}  // namespace platform::window
