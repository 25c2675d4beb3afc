#pragma once

#include "platform/ui/UiEvent.h"

namespace core::ui {

class Menu;

// The event through which menus report: its listeners receive the menu.
using MenuEvent = platform::ui::UiEvent<Menu&>;

}  // namespace core::ui
