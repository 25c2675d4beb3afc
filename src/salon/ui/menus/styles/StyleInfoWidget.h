/*
 * Keeps three kinds of state: child references that Describe names and the copy constructor
 * carries over, services and a listener handed in from outside, and a snapshot of the style's
 * answers. Setting a style only stores it; Refresh takes the snapshot and redraws from it. The
 * snapshot does not follow later changes of level or money, so the owner calls Refresh again after
 * them. Style returns the live controller, while NextPrice returns the snapshot's value.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/menus/styles/CategoryWidget.h"
#include "salon/ui/menus/styles/StarsWidget.h"

namespace core::assets {
// Declared only, since the class holds these types through shared pointers; code that calls into
// them needs their full headers.
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class ICurrencyService;
class StyleController;
}  // namespace salon::rules

namespace salon::ui::menus::styles {

class IStylesMenuEventsListener;

// The selected style's details: its big picture, name, stars and category, its base money and reputation,
// the bonuses of its next level, the reputation its next level asks for, and the buttons to unlock or train
// it. A locked style shows the buyable group, an unlocked one the upgradeable group, and one at its top
// level the trainable group.
class StyleInfoWidget : public platform::Cloneable<StyleInfoWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StyleInfoWidget";
    // Each of these texts takes one argument, an already formatted number put in place of {0}.
    // Without localization the key itself is shown and the number is dropped.
    static constexpr const char* kBaseValueKey = "UI_STYLES_BASE_VALUE";
    static constexpr const char* kBaseReputationKey = "UI_STYLES_BASE_REPUTATION";
    static constexpr const char* kUnlockAtMetKey = "UI_STYLES_UNLOCK_AT_MET";
    static constexpr const char* kUnlockAtKey = "UI_STYLES_UNLOCK_AT";
    static constexpr const char* kNextStarKey = "UI_STYLES_NEXT_STAR";
    template <class V>
    void Describe(V& v) {
        v("_buyableGroup", buyableGroup);
        v("_upgradeableGroup", upgradeableGroup);
        v("_trainableGroup", trainableGroup);
        v("_starsWidgets", starsWidgets);
        v("_categoryWidget", categoryWidget);
        v("_upgradeButtons", upgradeButtons);
        v("_trainButton", trainButton);
        v("_styleBigImage", styleBigImage);
        v("_lockImage", lockImage);
        v("_checkImage", checkImage);
        v("_baseValueLabels", baseValueLabels);
        v("_baseReputationLabels", baseReputationLabels);
        v("_moneyPercentageLabels", moneyPercentageLabels);
        v("_styleNameLabel", styleNameLabel);
        v("_unlockRequirementsLabel", unlockRequirementsLabel);
        v("_nextStarLabel", nextStarLabel);
        v("_timePercentageLabel", timePercentageLabel);
    }

    // At most one of these three groups is active after a Refresh. Any reference may be left
    // empty: each is checked before use and skipped.
    platform::Ref<platform::GameObject> buyableGroup;
    platform::Ref<platform::GameObject> upgradeableGroup;
    platform::Ref<platform::GameObject> trainableGroup;
    std::vector<platform::Ref<StarsWidget>> starsWidgets;
    platform::Ref<CategoryWidget> categoryWidget;
    // These buttons all carry the same price and state and raise the same request, for whichever
    // group is shown.
    std::vector<platform::Ref<framework::BuyButton>> upgradeButtons;
    platform::Ref<core::ui::ButtonBase> trainButton;
    platform::Ref<platform::ui::Image> styleBigImage;
    // Shown while the next level cannot be unlocked; checkImage is shown in the opposite case.
    platform::Ref<platform::ui::Image> lockImage;
    platform::Ref<platform::ui::Image> checkImage;
    std::vector<platform::Ref<platform::ui::Text>> baseValueLabels;
    std::vector<platform::Ref<platform::ui::Text>> baseReputationLabels;
    std::vector<platform::Ref<platform::ui::Text>> moneyPercentageLabels;
    platform::Ref<platform::ui::Text> styleNameLabel;
    platform::Ref<platform::ui::Text> unlockRequirementsLabel;
    // Hidden once the player's reputation reaches what the next level needs, unlike
    // unlockRequirementsLabel, which stays and changes its text.
    platform::Ref<platform::ui::Text> nextStarLabel;
    platform::Ref<platform::ui::Text> timePercentageLabel;

    StyleInfoWidget() = default;
    StyleInfoWidget(const StyleInfoWidget& other);

    void Inject(platform::DiContainer& container) override;
    // Replaces all three services at once; passing null for one clears it. Labels already drawn
    // keep their text until the next Refresh.
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<rules::ICurrencyService> currency,
                        std::shared_ptr<platform::Localization> localization);

    // The listener is held strongly until it is replaced or the widget is destroyed. It is read at
    // the press, so it can be set before or after subscribing.
    void SetListener(std::shared_ptr<IStylesMenuEventsListener> listener) { listener_ = std::move(listener); }
    // Does not redraw. Until Refresh runs, the panel shows the old style while a button press
    // already sends the new one.
    void SetStyle(std::shared_ptr<rules::StyleController> style) { style_ = std::move(style); }
    // Nothing without a style.
    void Refresh();

    [[nodiscard]] const std::shared_ptr<rules::StyleController>& Style() const { return style_; }
    // The cost of level + 1 as of the last Refresh, and 0 before the first one with a style.
    [[nodiscard]] float NextPrice() const { return nextPrice_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void OnUpgradeButtonClicked();
    void OnTrainButtonClicked();
    void RefreshLabels();

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<rules::ICurrencyService> currency_;
    std::shared_ptr<platform::Localization> localization_;
    std::shared_ptr<IStylesMenuEventsListener> listener_;
    std::shared_ptr<rules::StyleController> style_;
    // Owns the button subscriptions: clearing the vector is what unsubscribes them.
    std::vector<platform::SubscriptionSlot> clicks_;
    rules::eStyleCategory category_ = rules::eStyleCategory::Basic;
    // -1 is a locked style and 0 the first unlocked level, so level_ + 1 is both the next level
    // and the number of stars passed on.
    int level_ = -1;
    bool unlocked_ = false;
    bool canUnlockNextLevel_ = false;
    // Needs all of: not at the top, next level open, and its cost affordable.
    bool canBeUpgraded_ = false;
    bool maxLevel_ = false;
    float nextPrice_ = 0;
};

}  // namespace salon::ui::menus::styles
