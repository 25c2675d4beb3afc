/*
 * Declares a display-only tab whose look is set through three Refresh overloads. The one without a
 * colour adds the stored tint and calls the full one, which in turn ends in the percentage-only
 * one. The last type and percentage shown stay readable in public fields.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/values/Color.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace platform {
class Localization;
}

namespace salon::ui::menus::upgrades {

// One hair style category tab of the zone info: the category's level image, its tinted background and
// its bonus as a percentage.
class CategoryEnhancedWidget : public platform::Cloneable<CategoryEnhancedWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CategoryEnhancedWidget";
    // Hands the visitor each field under a fixed string name, so renaming a member here leaves the
    // name the visitor sees unchanged.
    template <class V>
    void Describe(V& v) {
        v("_categoryLevelImages", categoryLevelImages);
        v("_percentageLabel", percentageLabel);
        v("_tabBackgroundImage", tabBackgroundImage);
        v("_percentageTabColor", percentageTabColor);
    }

    // Basic, advanced and elaborated, in that order.
    std::vector<platform::Ref<platform::ui::Image>> categoryLevelImages;
    platform::Ref<platform::ui::Text> percentageLabel;
    platform::Ref<platform::ui::Image> tabBackgroundImage;
    // Tint for the Refresh overload that takes no colour; white unless set otherwise.
    platform::Color percentageTabColor = platform::Color::White();

    // Written by the full Refresh only, so a percentage-only update keeps the earlier type.
    rules::eUpgradeSubSystemType SubsystemType = rules::eUpgradeSubSystemType::Unknown;
    float Percentage = 0;

    CategoryEnhancedWidget() = default;
    // Carries over the widget references and the tint. The type, percentage and localization start
    // at their defaults, so a clone reads Unknown and 0 until it is refreshed.
    CategoryEnhancedWidget(const CategoryEnhancedWidget& other)
        : Cloneable(other),
          categoryLevelImages(other.categoryLevelImages),
          percentageLabel(other.percentageLabel),
          tabBackgroundImage(other.tabBackgroundImage),
          percentageTabColor(other.percentageTabColor) {}

    void Inject(platform::DiContainer& container) override;
    void InjectLocalization(std::shared_ptr<platform::Localization> localization) {
        localization_ = std::move(localization);
    }

    void Refresh(rules::eUpgradeSubSystemType type, float percentage, platform::Color color);
    void Refresh(rules::eUpgradeSubSystemType type, float percentage) {
        Refresh(type, percentage, percentageTabColor);
    }
    // Changes the number and its label; the images, the tint and SubsystemType stay as they are.
    void Refresh(float percentage);

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    // May be null: the percentage is then written with a plain dot as the decimal separator.
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace salon::ui::menus::upgrades
