#pragma once

#include <string_view>

#include "framework_extras/template_ui/GachaPrizeView.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace framework_extras::template_ui {

// A character prize as the object template named after the prize id, made under the view.
class CharacterGachaView : public platform::Cloneable<CharacterGachaView, GachaPrizeView> {
  public:
    platform::Ref<platform::GameObject> blueprint;

    static constexpr std::string_view kTypeName = "CharacterGachaView";

  protected:
    void SetupJson() override;
};

}  // namespace framework_extras::template_ui
