#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/framework/buttons/TabGroupWidget.h"
#include "salon/ui/menus/styles/StylesSubmenu.h"

namespace salon::rules {
class IStylesSystem;
}

namespace salon::ui::menus::styles {

class IStylesMenuEventsListener;

// The screen on which the player unlocks and trains the hair and beard styles: a tab per style type, each
// with its list and info panel, and a new-style badge per tab while a style of the type is open to unlock
// and unseen. Every opening selects the haircuts tab and the first style of each list.
class StylesMenu : public platform::Cloneable<StylesMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "StylesMenu";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_tabGroupWidget", tabGroupWidget);
        v("_haircutsSubmenu", haircutsSubmenu);
        v("_beardsSubmenu", beardsSubmenu);
        v("_newHaircutsBadge", newHaircutsBadge);
        v("_newBeardsBadge", newBeardsBadge);
    }

    platform::Ref<framework::TabGroupWidget> tabGroupWidget;
    platform::Ref<StylesSubmenu> haircutsSubmenu;
    platform::Ref<StylesSubmenu> beardsSubmenu;
    platform::Ref<platform::GameObject> newHaircutsBadge;
    platform::Ref<platform::GameObject> newBeardsBadge;

    StylesMenu() = default;
    StylesMenu(const StylesMenu& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<rules::IStylesSystem> stylesSystem) {
        stylesSystem_ = std::move(stylesSystem);
    }

    // Gives each tab the listener and its styles.
    void SetData(const std::shared_ptr<IStylesMenuEventsListener>& listener);
    // Both tabs, then the tab badges.
    void Refresh();
    void RefreshNewStyleAlertIcons();

    // The haircuts list, which the mini-game tutorial scrolls.
    [[nodiscard]] StylesDisplayerWidget* HaircutStylesDisplayer() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PreHide() override;
    // Coming back on top after a screen over it closed, the tabs and lists are hooked again: losing the focus
    // unhooked them with the menu's own events.
    void GainFocusInternal() override;

  private:
    void HookParts();

    std::shared_ptr<rules::IStylesSystem> stylesSystem_;
};

}  // namespace salon::ui::menus::styles
