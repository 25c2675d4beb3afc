#pragma once

#include "platform/objects/Ref.h"

namespace core::ui {

class Menu;

struct UIConstants {
    // The sorting layer every stacked menu is put on.
    static constexpr const char* UI_SORT_ORDER_LAYER = "UI";
    // A menu reference that is always empty.
    static inline const platform::Ref<Menu> NO_MENU{};
};

}  // namespace core::ui
