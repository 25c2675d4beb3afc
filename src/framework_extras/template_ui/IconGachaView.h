#pragma once

#include <string>
#include <string_view>

#include "framework_extras/template_ui/GachaPrizeView.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/values/Color.h"

namespace framework_extras::template_ui {

// A resource prize as an icon with its amount. The icon is the sprite of the resource template named
// after the prize id with "Icon" appended; a highlighted prize tints it.
class IconGachaView : public platform::Cloneable<IconGachaView, GachaPrizeView> {
  public:
    platform::Ref<platform::ui::Image> imgHolder;
    std::string icon;
    platform::Color highlightColor = platform::Color::White();
    platform::Ref<platform::ui::Text> valueText;

    static constexpr std::string_view kTypeName = "IconGachaView";
    template <class V>
    void Describe(V& v) {
        v("imgHolder", imgHolder);
        v("icon", icon);
        v("highlightColor", highlightColor);
        v("valueText", valueText);
    }

  protected:
    void SetupJson() override;
    void SetupValue() override;
    void SetupHighlitght() override;
};

}  // namespace framework_extras::template_ui
