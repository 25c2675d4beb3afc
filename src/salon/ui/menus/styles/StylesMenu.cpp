/*
 * Runs the styles screen by passing each lifecycle step to the tab strip and then to the two
 * submenus, hair before beard. SetData takes the style lists from the styles system when it is
 * called, while the badges query that system again at each refresh. Showing the menu hooks the
 * parts, selects the first tab and styles and then refreshes, and hiding it has the main menu
 * refresh its alert icons. Widgets are held through references that may come back empty, so a
 * missing part is skipped and the rest still work.
 */
#include "salon/ui/menus/styles/StylesMenu.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/IVeskoMainMenu.h"
#include "salon/ui/framework/VeskoUISystem.h"

namespace salon::ui::menus::styles {

namespace {

// Runs the step on the parts that are still live, first before second, so one missing submenu
// doesn't keep the other from its step.
template <class TPart, class TStep>
void Each(const platform::Ref<TPart>& first, const platform::Ref<TPart>& second, TStep step) {
    if (const auto live = first.Get()) step(*live);
    if (const auto live = second.Get()) step(*live);
}

}  // namespace

// Copies the widget references only. stylesSystem_ starts null in a clone, which needs its own
// injection before SetData, or its lists come out empty and its badges stay off.
StylesMenu::StylesMenu(const StylesMenu& other)
    : Cloneable(other),
      tabGroupWidget(other.tabGroupWidget),
      haircutsSubmenu(other.haircutsSubmenu),
      beardsSubmenu(other.beardsSubmenu),
      newHaircutsBadge(other.newHaircutsBadge),
      newBeardsBadge(other.newBeardsBadge) {}

void StylesMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices(container.TryResolve<rules::IStylesSystem>());
}

void StylesMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto tabs = tabGroupWidget.Get()) tabs->Initialize();
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.Initialize(); });
}

void StylesMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto tabs = tabGroupWidget.Get()) tabs->Dispose();
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.Dispose(); });
}

void StylesMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    if (const auto tabs = tabGroupWidget.Get()) tabs->UnSubscribeToEvents();
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.UnSubscribeToEvents(); });
}

void StylesMenu::HookParts() {
    if (const auto tabs = tabGroupWidget.Get()) tabs->SubscribeToEvents();
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.SubscribeToEvents(); });
}

void StylesMenu::SetData(const std::shared_ptr<IStylesMenuEventsListener>& listener) {
    // Gives an empty list when there is no styles system or no entry for the type. The vector is a
    // copy, so the submenu can take it over by move while the style objects stay shared.
    const auto stylesOf = [this](rules::eStyleType type) {
        std::vector<std::shared_ptr<rules::StyleController>> styles;
        if (!stylesSystem_) return styles;
        const auto& byType = stylesSystem_->Styles();
        if (const auto found = byType.find(type); found != byType.end()) styles = found->second;
        return styles;
    };
    if (const auto submenu = haircutsSubmenu.Get())
        submenu->SetData(listener, stylesOf(rules::eStyleType::Hair));
    if (const auto submenu = beardsSubmenu.Get())
        submenu->SetData(listener, stylesOf(rules::eStyleType::Beard));
}

void StylesMenu::PreShow() {
    VeskoMenu::PreShow();
    // Must come before the selection below: a selection announced by a list reaches the info panel
    // only through the listener hooked here.
    HookParts();
    if (const auto tabs = tabGroupWidget.Get()) tabs->Select(0);
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.SelectFirst(); });
    Refresh();
}

void StylesMenu::PreHide() {
    VeskoMenu::PreHide();
    const auto system = uiSystem_.Get();
    if (auto* hud = system ? system->MainMenu<framework::IVeskoMainMenu>() : nullptr)
        hud->RefreshAlertIcons();
}

void StylesMenu::GainFocusInternal() {
    VeskoMenu::GainFocusInternal();
    if (IsVisible) HookParts();
}

void StylesMenu::Refresh() {
    Each(haircutsSubmenu, beardsSubmenu, [](StylesSubmenu& submenu) { submenu.Refresh(); });
    RefreshNewStyleAlertIcons();
}

void StylesMenu::RefreshNewStyleAlertIcons() {
    // One match is enough: two unseen hair styles and no beard style light the haircuts badge
    // alone. Without a styles system both badges go off.
    const auto anyNew = [this](rules::eStyleType type) {
        if (!stylesSystem_) return false;
        return !stylesSystem_
                    ->Find(type,
                           [](const rules::StyleController& style) {
                               return style.IsStyleAvailableAndUnchecked();
                           })
                    .empty();
    };
    if (const auto badge = newHaircutsBadge.Get()) badge->SetActive(anyNew(rules::eStyleType::Hair));
    if (const auto badge = newBeardsBadge.Get()) badge->SetActive(anyNew(rules::eStyleType::Beard));
}

StylesDisplayerWidget* StylesMenu::HaircutStylesDisplayer() const {
    const auto submenu = haircutsSubmenu.Get();
    return submenu ? submenu->stylesDisplayerWidget.Get() : nullptr;
}

}  // namespace salon::ui::menus::styles
