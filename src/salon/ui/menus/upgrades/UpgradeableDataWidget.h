/*
 * Holds the wired references, the injected services and the per-zone state of one row in the zone
 * panel. The public references are exposed by key through Describe and carried over by the copy
 * constructor, while the private state starts fresh in a copy. Injection, SetData and AddUpgrade
 * then fill that state, and the const accessors let owners read it back.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/values/Color.h"
#include "salon/ui/menus/upgrades/CategoryEnhancedWidget.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
class UpgradeController;
}

namespace salon::ui::menus::upgrades {

// One upgrade family of the zone info: its icon, label and bonus, or, for a family split by hair style
// category, a tab per category showing the family's bonus plus the category's own.
class UpgradeableDataWidget : public platform::Cloneable<UpgradeableDataWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeableDataWidget";
    // Sizes upgradeZones_ and caps AddUpgrade; a higher value also needs that many tabs in
    // categoryWidgets.
    static constexpr int kCategorySlots = 3;
    template <class V>
    void Describe(V& v) {
        // The visitor gets these strings, not the member names. A member can be renamed freely,
        // but a changed string no longer matches data keyed by the old one.
        v("_categoryWidgets", categoryWidgets);
        v("_percentageImage", percentageImage);
        v("_typeImage", typeImage);
        v("_separatorImage", separatorImage);
        v("_typeLabel", typeLabel);
        v("_percentageLabel", percentageLabel);
    }

    // At least kCategorySlots.
    std::vector<platform::Ref<CategoryEnhancedWidget>> categoryWidgets;
    platform::Ref<platform::ui::Image> percentageImage;
    platform::Ref<platform::ui::Image> typeImage;
    platform::Ref<platform::ui::Image> separatorImage;
    platform::Ref<platform::ui::Text> typeLabel;
    platform::Ref<platform::ui::Text> percentageLabel;

    UpgradeableDataWidget() = default;
    // Copies the wired references and nothing else of this class, so a clone needs its own
    // injection and SetData. A new reference field has to be added here as well as in Describe, or
    // clones come out with it empty.
    UpgradeableDataWidget(const UpgradeableDataWidget& other)
        : Cloneable(other),
          categoryWidgets(other.categoryWidgets),
          percentageImage(other.percentageImage),
          typeImage(other.typeImage),
          separatorImage(other.separatorImage),
          typeLabel(other.typeLabel),
          percentageLabel(other.percentageLabel) {}

    void Inject(platform::DiContainer& container) override;
    // Takes the services directly for use without a container; Inject goes through here too.
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<platform::Localization> localization) {
        assets_ = std::move(assets);
        localization_ = std::move(localization);
    }

    // Unparented: the category tabs show their own bonus only.
    void SetData(std::shared_ptr<rules::UpgradeController> upgrade, bool unparented);
    // The next category tab shows this upgrade; past the last tab it is left out (with a line).
    void AddUpgrade(std::shared_ptr<rules::UpgradeController> upgrade);
    // Rewrites percentages only. A changed bonus needs Refresh, while another upgrade needs
    // SetData, which also sets the icon, label and colour.
    void Refresh();

    // Null until SetData has been given an upgrade.
    [[nodiscard]] const std::shared_ptr<rules::UpgradeController>& Zone() const { return upgrade_; }
    // Filled from the front; slots past the last added tab are null.
    [[nodiscard]] const std::array<std::shared_ptr<rules::UpgradeController>, kCategorySlots>& UpgradeZones()
        const {
        return upgradeZones_;
    }
    // White until SetData has read the upgrade's colour.
    [[nodiscard]] platform::Color DecorationColor() const { return decorationColor_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    [[nodiscard]] float OwnPercentage() const;
    // Also false when no image is wired, and then Refresh does not touch percentageLabel.
    [[nodiscard]] bool PercentageShown() const;

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<platform::Localization> localization_;
    // The family's upgrade; in an unparented row the info widget puts the same one into slot 0.
    std::shared_ptr<rules::UpgradeController> upgrade_;
    std::array<std::shared_ptr<rules::UpgradeController>, kCategorySlots> upgradeZones_{};
    platform::Color decorationColor_ = platform::Color::White();
    // Next free slot, from 0 to kCategorySlots; the upper end means the row is full.
    int categoryIndex_ = 0;
    bool unparented_ = false;
};

}  // namespace salon::ui::menus::upgrades
