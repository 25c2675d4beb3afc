#pragma once

#include <string_view>

#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::rules {

// A zone view with an in-world marker the HUD shows while an upgrade of the zone can be bought.
class UpgradeableZoneView : public platform::Cloneable<UpgradeableZoneView, VeskoZoneView> {
  public:
    platform::Ref<platform::GameObject> upgradeableWidget_;

    void SetUpgradeableWidgetActive(bool isActive) {
        if (auto* widget = upgradeableWidget_.Get()) widget->SetActive(isActive);
    }

    static constexpr std::string_view kTypeName = "UpgradeableZoneView";
    template <class V>
    void Describe(V& v) {
        VeskoZoneView::Describe(v);
        v("_upgradeableWidget", upgradeableWidget_);
    }
};

}  // namespace salon::rules
