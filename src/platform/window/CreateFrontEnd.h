#pragma once

#include <memory>
#include <string>

#include "platform/frontend/FrontEndMode.h"
#include "platform/frontend/IFrontEnd.h"

namespace platform::window {

// Whether a desktop display is there to open a window on (X11 or Wayland).
bool DisplayAvailable();

// Headless when asked, or on Auto without a display; a window when asked, or on Auto with a display.
// None, with the reason in `error`, when a window is needed and cannot be opened.
std::unique_ptr<IFrontEnd> CreateFrontEnd(FrontEndMode mode, std::string& error);

}  // namespace platform::window
