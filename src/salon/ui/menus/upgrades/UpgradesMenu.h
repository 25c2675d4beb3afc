#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/upgrades/UpgradeableInfoWidget.h"
#include "salon/ui/menus/upgrades/UpgradeablesNavigationWidget.h"
#include "salon/ui/menus/upgrades/UpgradesDisplayerWidget.h"

namespace modules::city::Primary {
class ICitySystem;
}

namespace salon::ui::menus::upgrades {

// The screen on which the player levels the upgrades of one built zone: its info, its upgrade list, and
// the steps to the previous and next selectable upgradeable zone.
class UpgradesMenu : public platform::Cloneable<UpgradesMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "UpgradesMenu";
    static constexpr const char* kShampooBonusKey = "B_SHAMPOO_CHAIR_EFFECT_DESC";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_navigationWidget", navigationWidget);
        v("_infoWidget", infoWidget);
        v("_upgradesDisplayerWidget", upgradesDisplayerWidget);
        v("_shampooWarningGroup", shampooWarningGroup);
        v("_cutsFilterGroup", cutsFilterGroup);
        v("_shampooChairExceptionLabel", shampooChairExceptionLabel);
    }

    platform::Ref<UpgradeablesNavigationWidget> navigationWidget;
    platform::Ref<UpgradeableInfoWidget> infoWidget;
    platform::Ref<UpgradesDisplayerWidget> upgradesDisplayerWidget;
    platform::Ref<platform::ui::CanvasGroup> shampooWarningGroup;
    platform::Ref<platform::ui::CanvasGroup> cutsFilterGroup;
    platform::Ref<platform::ui::Text> shampooChairExceptionLabel;

    UpgradesMenu() = default;
    UpgradesMenu(const UpgradesMenu& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                        std::shared_ptr<modules::city::Primary::ICitySystem> citySystem,
                        std::shared_ptr<platform::Localization> localization);

    // Binds the zone and rebuilds the zone list and the widgets.
    void SetData(std::shared_ptr<rules::UpgradeableZoneController> zone);
    // The widgets (navigation, list, info), the groups, then the labels.
    void Refresh();

    [[nodiscard]] const std::shared_ptr<rules::UpgradeableZoneController>& Zone() const { return zone_; }
    void SetZone(std::shared_ptr<rules::UpgradeableZoneController> zone) { zone_ = std::move(zone); }
    [[nodiscard]] const std::vector<std::shared_ptr<rules::UpgradeableZoneController>>& AvailableZones()
        const {
        return availableZones_;
    }
    [[nodiscard]] UpgradesDisplayerWidget* UpgradesDisplayer() const { return upgradesDisplayerWidget.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // The header rises as with every header-showing menu, then the element buttons get their names.
    void PreShow() override;

  private:
    void ShowZoneAt(int index);
    void BindWidgets(int index);
    void RefreshGroups();
    void RefreshLabels();

    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::city::Primary::ICitySystem> citySystem_;
    std::shared_ptr<platform::Localization> localization_;
    std::vector<std::shared_ptr<rules::UpgradeableZoneController>> availableZones_;
    std::shared_ptr<rules::UpgradeableZoneController> zone_;
    platform::SubscriptionSlot navigationChange_;
};

}  // namespace salon::ui::menus::upgrades
