#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"

namespace core::assets {
class IAssetProvider;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::ui::hud {

// The toggle of the in-world upgrade markers: switched on, every selectable zone with an upgrade it can
// level up shows its marker; switched off, none does.
class UpgradeableWidget : public platform::Cloneable<UpgradeableWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeableWidget";
    static constexpr const char* UNSELECTED_BACKGROUND = "button_blue";
    static constexpr const char* SELECTED_BACKGROUND = "button_toggle_active";
    static constexpr const char* SELECTED_ICON_COLOR = "#0088E0";

    platform::Ref<platform::ui::Image> icon;

    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_icon", icon);
    }

    UpgradeableWidget() = default;
    // Settings only: a copy knows no zone and is off.
    UpgradeableWidget(const UpgradeableWidget& other) : Cloneable(other), icon(other.icon) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                            std::shared_ptr<core::assets::IAssetProvider> assetProvider);

    // Hides every marker, then shows those of the zones that can level up while switched on.
    void Refresh();
    void ToggleUpgradeableViews();
    [[nodiscard]] bool AreActive() const { return areActive_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::vector<std::weak_ptr<rules::UpgradeableZoneController>> upgradeableZones_;
    bool zonesListed_ = false;
    bool areActive_ = false;
    platform::Color iconColorSelected_ = platform::Color::White();
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::hud
