#pragma once

// Input a person's desktop sends a window, through the X server (the test's Xvfb): the pointer, its
// button and its wheel and the keyboard by xdotool, hiding and showing the window, and the close message
// of the window's close button.

#include <cstdint>
#include <string>

namespace windowtest {

class DesktopInput {
  public:
    // For the SDL window of that id, on the display DISPLAY names.
    explicit DesktopInput(std::uint32_t sdlWindowId);

    // Whether the xdotool program is there at all.
    static bool Installed();
    bool valid() const { return window_ != 0; }

    // The pointer to a point of the window, in window points from its top left corner.
    bool MovePointer(int x, int y) const;
    // The pointer to a point of a game screen of `screenWidth` x `screenHeight` pixels (from its bottom
    // left), scaled to the window's present size.
    bool MovePointerToScreenPoint(float x, float y, int screenWidth, int screenHeight) const;
    bool PressButton() const;
    bool ReleaseButton() const;
    // Wheel notches at the pointer: positive away from the person, negative toward them.
    bool TurnWheel(int notches) const;
    // A key pressed and released in the window, named by its X key name ("Escape").
    bool PressKey(const std::string& keyName) const;
    // Unmapped, as a desktop does with a minimised window, and back; both wait until the server did it.
    bool Hide() const;
    bool Show() const;
    // The window manager's delete message, as the title bar's close button sends it.
    bool AskToClose() const;

  private:
    bool Xdotool(const std::string& arguments) const;

    unsigned long window_ = 0;
    std::uint32_t sdlWindowId_ = 0;
};

}  // namespace windowtest
