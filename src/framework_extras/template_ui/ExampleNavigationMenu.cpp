/*
 * Connects two buttons to the example UI system, which opens the gacha and sales menus. Injection
 * finds the UI system, subscribing attaches the click listeners, and a click then goes through the
 * stored reference to ShowGachaMenu or ShowSalesMenu. The subscriptions are held in two slots
 * until UnSubscribeToEventsInternal releases them.
 */
#include "framework_extras/template_ui/ExampleNavigationMenu.h"

#include "core/ui/UIAnimations.h"
#include "framework_extras/template_ui/ExampleUISystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace framework_extras::template_ui {

using core::ui::UIAnimations;

void ExampleNavigationMenu::Inject(platform::DiContainer& container) {
    core::ui::Menu::Inject(container);
    // When nothing resolves, this call leaves the stored reference alone; a click with no
    // reference logs a warning instead of opening a menu.
    if (const auto ui = container.TryResolve<core::ui::UISystem>())
        InjectDependencies(platform::Ref<core::ui::UISystem>(ui));
}

void ExampleNavigationMenu::InjectDependencies(const platform::Ref<core::ui::UISystem>& uiSystem) {
    const auto example = uiSystem.Get();
    // The reference is overwritten in both cases, so passing an empty one drops a UI system stored
    // earlier.
    uiSystem_ = example ? platform::RefTo<ExampleUISystem>(*example) : platform::Ref<ExampleUISystem>();
}

void ExampleNavigationMenu::SubscribeToEventsInternal() {
    // The listeners capture a reference instead of this and look the menu up at click time, so a
    // click that finds no menu does nothing.
    const auto self = platform::RefTo<ExampleNavigationMenu>(*this);
    if (const auto button = gachaButton_.Get()) {
        gachaClick_ = button->onClick.AddListener([self] {
            if (const auto menu = self.Get()) menu->OnGachaButtonClicked();
        });
    }
    if (const auto button = salesButton_.Get()) {
        salesClick_ = button->onClick.AddListener([self] {
            if (const auto menu = self.Get()) menu->OnSalesButtonClicked();
        });
    }
}

void ExampleNavigationMenu::UnSubscribeToEventsInternal() {
    // Both slots are released, regardless of which buttons were set when subscribing.
    gachaClick_.Unsubscribe();
    salesClick_.Unsubscribe();
}

void ExampleNavigationMenu::OnGachaButtonClicked() {
    if (const auto ui = uiSystem_.Get()) {
        ui->ShowGachaMenu();
        return;
    }
    platform::Log::Warning("#UI# ExampleNavigationMenu " + name() +
                           " has no example UI system to open the gacha menu");
}

void ExampleNavigationMenu::OnSalesButtonClicked() {
    if (const auto ui = uiSystem_.Get()) {
        ui->ShowSalesMenu();
        return;
    }
    platform::Log::Warning("#UI# ExampleNavigationMenu " + name() +
                           " has no example UI system to open the sales menu");
}

platform::tween::SequencePtr ExampleNavigationMenu::ShowInternal() {
    return UIAnimations::FadeIn(canvasGroup_, ANIMATIONS_DURATION);
}

platform::tween::SequencePtr ExampleNavigationMenu::HideInternal() {
    return UIAnimations::FadeOut(canvasGroup_, ANIMATIONS_DURATION);
}

void ExampleNavigationMenu::ShowInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

void ExampleNavigationMenu::HideInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

}  // namespace framework_extras::template_ui
