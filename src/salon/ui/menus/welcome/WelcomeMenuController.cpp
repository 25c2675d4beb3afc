/*
 * Holds the state of one offline-income offer and makes sure it is credited a single time,
 * whichever way the player leaves the screen. SetData arms the offer, Show puts the view up and
 * listens for its hiding, and the button handlers or OnViewHidden lead to ApplyResult. The amount
 * itself lives in the view: the video handler changes it there, and ApplyResult reads it back when
 * crediting. The flag pending_ guards the credit, while hasToShow_ only tells callers whether a
 * screen is still to be shown.
 */
#include "salon/ui/menus/welcome/WelcomeMenuController.h"

#include <utility>

#include "core/audio/ISoundService.h"
#include "data/save/ISaveService.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/effects/MoneyFlyIn.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"

namespace salon::ui::menus::welcome {

namespace {

using framework::LoadingPopupController;
using platform::Log;

}  // namespace

void WelcomeMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices({.uiSystem = container.TryResolveRef<framework::VeskoUISystem>(),
                    .effects = container.TryResolveRef<game::root::IResourcesEffectsService>(),
                    .currency = container.TryResolve<rules::ICurrencyService>(),
                    .sound = container.TryResolve<core::audio::ISoundService>(),
                    .save = container.TryResolve<data::save::ISaveService>()});
}

void WelcomeMenuController::SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result) {
    // Zero and negative balances return before any flag changes, so an earlier result that still
    // waits keeps its state.
    if (!result || !(result->MoneyBalance() > 0)) {
        Log::Info("#SIMULATION# No positive offline balance; the welcome-back screen is not offered");
        return;
    }
    hasToShow_ = true;
    pending_ = true;
    applied_ = false;
    // The result moves on to the view and the controller keeps only the flags.
    if (const auto view = menu.Get()) view->SetData(std::move(result));
}

void WelcomeMenuController::Show(std::function<void()> onHidden) {
    if (!hasToShow_) {
        if (onHidden) onHidden();
        return;
    }
    // Stored before the view is looked up, so the path without a view and OnViewHidden finish
    // through the same callback.
    onHidden_ = std::move(onHidden);
    const auto view = menu.Get();
    if (!view) {
        Log::Error("#UI# No welcome-back screen in the scene; the offline income is credited without it");
        hasToShow_ = false;
        ApplyResult();
        // Emptying the member before the call makes the callback run once and lets it call Show
        // again without its new callback being wiped.
        if (auto done = std::exchange(onHidden_, {})) done();
        return;
    }
    view->Refresh();
    // The listener holds a weak reference, so the subscription neither keeps the controller alive
    // nor calls into a destroyed one.
    viewHidden_ = view->onHide.AddListener([self = weak_from_this()](core::ui::Menu&) {
        if (const auto controller = std::static_pointer_cast<WelcomeMenuController>(self.lock()))
            controller->OnViewHidden();
    });
    ShowMenu();
    // Only the wish to show ends here; pending_ stays true until the amount is credited, so
    // closing the screen can still trigger the credit.
    hasToShow_ = false;
}

void WelcomeMenuController::ApplyResult() {
    // Clearing pending_ before any other work turns a repeated call into a no-op, such as the one
    // that could follow when a button credits and then hides the menu.
    if (!pending_) return;
    pending_ = false;
    applied_ = true;
    hasToShow_ = false;
    const auto view = menu.Get();
    const double amount = view ? view->IncomeAmount() : 0;
    Log::Info("#SIMULATION# Welcome-back income credited: " + std::to_string(amount));
    // The lambda owns its own pointer to the save service and does not capture the controller, so
    // it can outlive it.
    auto save = [save = services_.save] {
        if (save) save->Save({});
    };
    framework::MoneyFlyIn::Fly(services_.effects.Get(), services_.currency.get(), amount,
                               "the welcome-back income", std::move(save));
    if (services_.sound) services_.sound->PlaySound(kWinSound);
}

void WelcomeMenuController::OnContinueButtonClicked() {
    // Credit comes before hiding: in the other order OnViewHidden could find the offer pending and
    // log it as closed without a choice.
    ApplyResult();
    HideMenu();
}

void WelcomeMenuController::OnShopButtonClicked() {
    ApplyResult();
    HideMenu();
    const auto* system = services_.uiSystem.Get();
    const auto shop = system ? system->Controller<framework::IShopMenuController>() : nullptr;
    if (!shop) {
        Log::Error("#UI# The UI system has no shop; the welcome-back screen's shop button opens nothing");
        return;
    }
    shop->ShowOnManagers();
}

void WelcomeMenuController::OnVideoWatched() {
    const auto system = services_.uiSystem.Get();
    if (auto* header = system ? system->Header() : nullptr) header->Refresh();
    if (const auto effects = services_.effects.Get()) effects->ShowMoneyExplosion();
    // Raises the offer but credits nothing. With the doubling named in the class comment, 500
    // becomes 1000 and is paid when the player continues or closes the screen.
    if (const auto view = menu.Get()) view->ApplyMultiplier(WelcomeMenu::WELCOME_MENU_VIDEO_MULTIPLIER);
}

void WelcomeMenuController::OnGemsButtonClicked() {
    const auto system = services_.uiSystem.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    // The popup is optional: without it the payment starts at once, otherwise it waits for the
    // popup's callback.
    if (!loading) {
        PayGems();
        return;
    }
    loading->ShowMenu([self = weak_from_this()] {
        if (const auto controller = std::static_pointer_cast<WelcomeMenuController>(self.lock()))
            controller->PayGems();
    });
}

void WelcomeMenuController::PayGems() {
    const auto view = menu.Get();
    const int price = view ? view->GemsPrice() : 0;
    // Affordability is checked again here because the balance may have changed while the popup was
    // opening. A missing currency service takes the same exit, which must close the popup itself
    // since no spending follows.
    if (!services_.currency || !services_.currency->CanAffordGemsPrice(price)) {
        Log::Warning("#UI# The gems no longer cover the welcome-back price " + std::to_string(price) +
                     "; nothing is spent");
        HideLoadingPopup();
        return;
    }
    // The premium-currency listener closes the loading popup and tells the screen on success.
    services_.currency->SpendGems(price);
}

void WelcomeMenuController::HideLoadingPopup() {
    const auto system = services_.uiSystem.Get();
    if (const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr)
        loading->HideMenu();
}

void WelcomeMenuController::OnViewHidden() {
    viewHidden_.Unsubscribe();
    UnSubscribeToEvents();
    // Still pending means that no button credited the offer; a multiplier already applied is part
    // of the amount. The caller's callback runs after this, so it finds the offer settled.
    if (pending_) {
        Log::Info("#UI# Welcome-back screen closed without a choice; the amount offered is credited");
        ApplyResult();
    }
    if (auto done = std::exchange(onHidden_, {})) done();
}

}  // namespace salon::ui::menus::welcome
