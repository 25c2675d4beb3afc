#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Color.h"

namespace salon::ui::framework {

// One tab of a menu's tab group: squeezes while pressed and selects itself on release. A selected tab shows
// its tab image and fades its panel in; an unselected one hides the image and fades the panel out. For the
// 0.2 s of a panel fade the tab is in transition and ignores Select.
class TabButtonWidget : public platform::Cloneable<TabButtonWidget>,
                        public platform::ui::IPointerDownHandler,
                        public platform::ui::IPointerUpHandler {
  public:
    static constexpr float kDuration = 0.2f;

    platform::ui::UiEvent<int> onClicked;
    platform::ui::UiEvent<> onPreShowMenu;
    platform::ui::UiEvent<> onPostShowMenu;
    platform::ui::UiEvent<> onPreHideMenu;
    platform::ui::UiEvent<> onPostHideMenu;

    int Index() const { return index_; }
    bool IsSelected() const { return isSelected_; }
    bool IsTransitioning() const { return isTransitioning_; }

    // Stores the index and starts the five events without listeners.
    void Initialize(int index);
    void Dispose();
    // Nothing when selected or in transition; else shows the tab and its panel, then fires onClicked.
    void Select();
    void Unselect();
    void ShowTabulation();
    void HideTabulation();
    // The panel's fade in; it is interactable again once shown.
    platform::tween::SequencePtr ShowMenu();
    platform::tween::SequencePtr HideMenu();

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    static constexpr std::string_view kTypeName = "TabButtonWidget";
    template <class V>
    void Describe(V& v) {
        v("_submenuToShow", submenuToShow_);
        v("_tabImage", tabImage_);
        v("_iconImage", iconImage_);
        v("_titleLabel", titleLabel_);
        v("_selectedColor", selectedColor_);
        v("_unselectedColor", unselectedColor_);
    }

  private:
    void DropEvents();
    // Ends a running panel fade first, its callbacks included, so its end state never lands late.
    platform::tween::SequencePtr NewSequence();
    void ScaleTo(float scale, platform::tween::Ease ease);
    void Tint(platform::Color color);

    platform::Ref<platform::ui::CanvasGroup> submenuToShow_;
    platform::Ref<platform::ui::Image> tabImage_;
    platform::Ref<platform::ui::Image> iconImage_;
    platform::Ref<platform::ui::Text> titleLabel_;
    platform::Color selectedColor_ = platform::Color::White();
    platform::Color unselectedColor_ = platform::Color::White();
    platform::tween::SequencePtr sequence_;
    int index_ = 0;
    bool isSelected_ = false;
    bool isTransitioning_ = false;
};

}  // namespace salon::ui::framework
