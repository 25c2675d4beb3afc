/*
 * Picks the front end for the mode asked for, going without a window or opening one according to
 * whether the environment names a display.
 */
#include "platform/window/CreateFrontEnd.h"

#include <cstdlib>

#include "platform/frontend/HeadlessFrontEnd.h"
#include "platform/window/WindowFrontEnd.h"

namespace platform::window {

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty value counts as unset.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

std::unique_ptr<IFrontEnd> CreateFrontEnd(FrontEndMode mode, std::string& error) {
    if (mode == FrontEndMode::Headless || (mode == FrontEndMode::Auto && !DisplayAvailable())) {
        return std::make_unique<HeadlessFrontEnd>();
    }
    // Auto without a display has already returned above.
    if (!DisplayAvailable()) {
        error =
            "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with "
            "--headless";
        return nullptr;
    }
    return WindowFrontEnd::Open(error);
}

}  // namespace platform::window
