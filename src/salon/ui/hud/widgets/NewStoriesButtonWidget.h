#pragma once

#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"

namespace salon::ui::hud {

// The stories tab's own button: a plain button the tab listens to.
class NewStoriesButtonWidget : public platform::Cloneable<NewStoriesButtonWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "NewStoriesButtonWidget";
    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
    }
};

}  // namespace salon::ui::hud
