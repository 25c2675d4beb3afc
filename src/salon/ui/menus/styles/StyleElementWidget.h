#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/ui/menus/styles/CategoryWidget.h"
#include "salon/ui/menus/styles/StarsWidget.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
class IStylesSystem;
class StyleController;
}  // namespace salon::rules

namespace salon::ui::menus::styles {

// One style of a list: pressing it selects it. It shows whether the style is built (unlocked), can be
// bought or trained now, its stars, category and icon, and the new-style badge while the style is open to
// unlock and was never seen; being selected while open to unlock marks it seen.
//
// The state groups come as lists, one entry per visual variant (selected and not selected).
class StyleElementWidget : public platform::Cloneable<StyleElementWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "StyleElementWidget";
    static constexpr const char* kNamePrefix = "StyleElementWidget";
    static constexpr const char* kSelectedSuffix = "_selected";
    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_starsWidgets", starsWidgets);
        v("_categoryWidgets", categoryWidgets);
        v("_selectedStyleImages", selectedStyleImages);
        v("_notSelectedStyleImages", notSelectedStyleImages);
        v("_selectedGroup", selectedGroup);
        v("_notSelectedGroup", notSelectedGroup);
        v("_builtGroups", builtGroups);
        v("_notBuiltGroups", notBuiltGroups);
        v("_upgradeableGroups", upgradeableGroups);
        v("_notUpgradeableGroups", notUpgradeableGroups);
        v("_buyableGroups", buyableGroups);
        v("_notBuyableGroups", notBuyableGroups);
        v("_notBuyableLockImages", notBuyableLockImages);
        v("_newStyleBadge", newStyleBadge);
    }

    std::vector<platform::Ref<StarsWidget>> starsWidgets;
    std::vector<platform::Ref<CategoryWidget>> categoryWidgets;
    std::vector<platform::Ref<platform::ui::Image>> selectedStyleImages;
    std::vector<platform::Ref<platform::ui::Image>> notSelectedStyleImages;
    platform::Ref<platform::GameObject> selectedGroup;
    platform::Ref<platform::GameObject> notSelectedGroup;
    std::vector<platform::Ref<platform::GameObject>> builtGroups;
    std::vector<platform::Ref<platform::GameObject>> notBuiltGroups;
    std::vector<platform::Ref<platform::GameObject>> upgradeableGroups;
    std::vector<platform::Ref<platform::GameObject>> notUpgradeableGroups;
    std::vector<platform::Ref<platform::GameObject>> buyableGroups;
    std::vector<platform::Ref<platform::GameObject>> notBuyableGroups;
    std::vector<platform::Ref<platform::ui::Image>> notBuyableLockImages;
    platform::Ref<platform::GameObject> newStyleBadge;

    // The element's index and its style.
    platform::ui::UiEvent<int, std::shared_ptr<rules::StyleController>> onSelected;

    int Index = 0;
    std::shared_ptr<rules::StyleController> Style;

    StyleElementWidget() = default;
    StyleElementWidget(const StyleElementWidget& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<rules::IStylesSystem> stylesSystem);

    // Nothing when already selected; else selected, refreshed, then the selected event.
    void Select();
    void SetSelected(bool selected) { isSelected_ = selected; }
    void Refresh();

    [[nodiscard]] bool IsSelected() const { return isSelected_; }
    [[nodiscard]] bool IsAvailableToUnlock() const { return availableToUnlock_; }
    [[nodiscard]] bool CanBeBought() const { return canBeBought_; }
    [[nodiscard]] bool CanBeUpgraded() const { return canBeUpgraded_; }
    [[nodiscard]] bool IsNewStyleBadgeShown() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

  private:
    void ApplyGroups();

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<rules::IStylesSystem> stylesSystem_;
    platform::SubscriptionSlot press_;
    rules::eStyleCategory category_ = rules::eStyleCategory::Basic;
    int level_ = -1;
    bool isSelected_ = false;
    bool unlocked_ = false;
    bool canBeBought_ = false;
    bool canBeUpgraded_ = false;
    bool maxLevel_ = false;
    bool availableToUnlock_ = false;
};

}  // namespace salon::ui::menus::styles
