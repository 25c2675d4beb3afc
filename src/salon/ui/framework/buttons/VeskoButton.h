#pragma once

#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"

namespace salon::ui::framework {

// The salon's plain button: the framework button's press and release as they are. Its release event comes
// when the colour is back, or at once when the button does not change colour.
class VeskoButton : public platform::Cloneable<VeskoButton, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "VeskoButton";
    template <class V>
    void Describe(V& v) {
        core::ui::ButtonBase::Describe(v);
    }
};

}  // namespace salon::ui::framework
