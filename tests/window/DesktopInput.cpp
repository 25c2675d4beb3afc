/*
 * Sends real desktop input to an SDL window by running xdotool through the shell, except for the
 * close request, which goes to the X server over a connection of its own. The constructor turns
 * the SDL window id into the X window id that the window-directed calls name. Button and wheel
 * calls name no window and act where the pointer is, so the pointer has to be moved first.
 */
#include "DesktopInput.h"

// The X headers define None, Bool, Status and friends, so they stay in this file.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace windowtest {

// `window_` stays 0, and `valid()` false, when the id names no window or SDL runs on a video
// driver other than X11.
DesktopInput::DesktopInput(std::uint32_t sdlWindowId) : sdlWindowId_(sdlWindowId) {
    SDL_Window* window = SDL_GetWindowFromID(sdlWindowId);
    SDL_SysWMinfo info;
    // SDL reads the version in `info` to know the struct's layout, so it must be filled in before
    // the query.
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        window_ = info.info.x11.window;
}

bool DesktopInput::Installed() { return std::system("command -v xdotool > /dev/null 2>&1") == 0; }

// Blocks until xdotool ends; any exit status but 0 counts as failure.
bool DesktopInput::Xdotool(const std::string& arguments) const {
    return std::system(("xdotool " + arguments + " > /dev/null 2>&1").c_str()) == 0;
}

bool DesktopInput::MovePointer(int x, int y) const {
    return Xdotool("mousemove --sync --window " + std::to_string(window_) + " " + std::to_string(x) + " " +
                   std::to_string(y));
}

bool DesktopInput::MovePointerToScreenPoint(float x, float y, int screenWidth, int screenHeight) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(sdlWindowId_), &width, &height);
    // Both sizes are divisors below.
    if (screenWidth <= 0 || screenHeight <= 0) return false;
    // Game y grows upward and window y downward, hence the flip. With an 800 x 600 window and a
    // 400 x 300 screen, (100, 75) becomes (200, 450).
    return MovePointer(static_cast<int>(x * static_cast<float>(width) / static_cast<float>(screenWidth)),
                       static_cast<int>((static_cast<float>(screenHeight) - y) * static_cast<float>(height) /
                                        static_cast<float>(screenHeight)));
}

bool DesktopInput::PressButton() const { return Xdotool("mousedown 1"); }

bool DesktopInput::ReleaseButton() const { return Xdotool("mouseup 1"); }

bool DesktopInput::TurnWheel(int notches) const {
    // X reports the wheel as buttons 4 (away) and 5 (toward).
    const int button = notches > 0 ? 4 : 5;
    // -3 becomes three clicks of button 5; 0 succeeds without running xdotool.
    const int count = notches > 0 ? notches : -notches;
    return count == 0 ||
           Xdotool("click --repeat " + std::to_string(count) + " --delay 20 " + std::to_string(button));
}

bool DesktopInput::PressKey(const std::string& keyName) const {
    // The keyboard goes to the window that has the focus.
    return Xdotool("windowfocus " + std::to_string(window_)) && Xdotool("key " + keyName);
}

bool DesktopInput::Hide() const { return Xdotool("windowunmap --sync " + std::to_string(window_)); }

bool DesktopInput::Show() const { return Xdotool("windowmap --sync " + std::to_string(window_)); }

bool DesktopInput::AskToClose() const {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. The result tells only that the event was sent, not that the window closed.
    const bool sent = XSendEvent(display, window_, False, NoEventMask, &event) != 0;
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

}  // namespace windowtest
