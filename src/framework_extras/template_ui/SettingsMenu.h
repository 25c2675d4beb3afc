#pragma once

#include <string_view>

#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::template_ui {

// The template's settings screen; it has no behaviour of its own.
class SettingsMenu : public platform::Cloneable<SettingsMenu, PlainMenu> {
  public:
    static constexpr std::string_view kTypeName = "SettingsMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
    }
};

// The template's immediate-mode interface hook; it draws nothing.
class GameTemplateMenu : public platform::Cloneable<GameTemplateMenu> {
  public:
    void OnGUI() {}
    static constexpr std::string_view kTypeName = "GameTemplateMenu";
};

}  // namespace framework_extras::template_ui
