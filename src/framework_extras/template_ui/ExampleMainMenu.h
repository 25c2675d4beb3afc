#pragma once

#include <string_view>

#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::template_ui {

// An example main menu that slides down from 100 above its place while fading in, and back up on hide.
class ExampleMainMenu : public platform::Cloneable<ExampleMainMenu, PlainMenu> {
  public:
    static constexpr float ANIMATIONS_DURATION = 0.2f;
    static constexpr std::string_view kTypeName = "ExampleMainMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
    }

  protected:
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
};

}  // namespace framework_extras::template_ui
