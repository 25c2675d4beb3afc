#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/zones/BaseSlotView.h"
#include "platform/objects/Cloneable.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

// A salon slot marker: the module's slot view with a salon slot type and, optionally, a set of animations
// of which a person using the slot plays one at random.
class VeskoSlotView : public platform::Cloneable<VeskoSlotView, modules::zones::BaseSlotView> {
  public:
    bool playRandomAnimation = false;
    std::vector<std::string> animationNames;
    eSlotType type = eSlotType::Use;

    [[nodiscard]] int Type() const override { return static_cast<int>(type); }

    static constexpr std::string_view kTypeName = "VeskoSlotView";
    template <class V>
    void Describe(V& v) {
        BaseSlotView::Describe(v);
        v("playRandomAnimation", playRandomAnimation);
        v("animationNames", animationNames);
        v("type", type);
    }
};

}  // namespace salon::rules
