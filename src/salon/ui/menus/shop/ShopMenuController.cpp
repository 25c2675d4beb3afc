/*
 * Opens the shop screen and turns its purchase events into service calls and follow-up effects. A
 * store purchase is asynchronous in form: OnPurchaseInApp hands callbacks to the purchases front,
 * and the success callback leads to OnInAppPurchased, which looks the product up in the game data,
 * starts the gem effect, hires managers and redraws. A spin goes straight to the spin service with
 * no callback. Each service may be missing, so each is tested before use.
 */
#include "salon/ui/menus/shop/ShopMenuController.h"

#include "data/records/templates/GachaSpinStaticModel.h"
#include "modules/managers/Primary/IManagerService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/cards/VeskoGachaSpinService.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"

namespace salon::ui::menus::shop {

void ShopMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices({.effectsService = container.TryResolveRef<game::root::IResourcesEffectsService>(),
                    .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
                    .managersService = container.TryResolve<modules::managers::Primary::IManagerService>(),
                    .purchasesService = container.TryResolve<game::purchases::PurchasesService>(),
                    .gachaSpinService = container.TryResolve<game::cards::VeskoGachaSpinService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

// Takes a ShopMenu member function so that both focused openings share one path: show the menu,
// then run the focus step at the end of the returned sequence.
void ShopMenuController::ShowFocused(void (ShopMenu::*focus)()) {
    auto sequence = ShowMenu();
    // Once shown the screen scrolls to the section in its own animation.
    sequence->AppendCallback([view = menu, focus] {
        // The callback holds the view's Ref rather than the controller, and looks it up when it
        // fires, so a view that has gone by then is skipped.
        if (auto* live = view.Get()) (live->*focus)();
    });
}

void ShopMenuController::ShowOnGems() { ShowFocused(&ShopMenu::FocusOnGems); }

void ShopMenuController::ShowOnManagers() { ShowFocused(&ShopMenu::FocusOnManagers); }

void ShopMenuController::Refresh() {
    if (auto* view = menu.Get()) view->Refresh();
}

int ShopMenuController::GetGemsReward(const rules::VeskoInAppStaticModel* inApp) const {
    return ShopBaseWidget::GetGemsReward(inApp);
}

void ShopMenuController::OnPurchaseInApp(const game::purchases::InAppData& inAppData) {
    if (!services_.purchasesService) {
        platform::Log::Error("#UI# No purchases front; " + inAppData.id + " cannot be bought");
        ShowErrorPopup();
        return;
    }
    // The callbacks hold the controller weakly, so a pending purchase doesn't keep it alive.
    // shared_from_this needs the controller to be owned by a shared_ptr already.
    const std::weak_ptr<ShopMenuController> weak =
        std::static_pointer_cast<ShopMenuController>(shared_from_this());
    const auto onError = [weak] {
        if (const auto controller = weak.lock()) controller->ShowErrorPopup();
    };
    // The id is copied into the success callback because inAppData is only a reference and need
    // not outlive this call. Both failure callbacks run the same handler.
    services_.purchasesService->PurchaseInApp(
        inAppData,
        [weak, id = inAppData.id] {
            if (const auto controller = weak.lock()) controller->OnInAppPurchased(id);
        },
        onError, onError);
}

void ShopMenuController::OnInAppPurchased(const std::string& id) {
    // Stays null when the game data is missing or doesn't list the product; no manager is hired
    // then, but the menu is still refreshed.
    std::shared_ptr<rules::VeskoInAppStaticModel> definition;
    if (const auto& data = services_.gameStaticModel)
        if (const auto it = data->inApps.find(id); it != data->inApps.end()) definition = it->second;
    // Only the animated refresh of the gem display is started here; this method writes no gem
    // balance itself.
    if (GetGemsReward(definition.get()) > 0)
        if (auto* effects = services_.effectsService.Get())
            effects->RefreshGemsAnimated(platform::Vector2{0, 0});
    if (definition && services_.managersService)
        for (const std::string& manager : definition->managers)
            services_.managersService->HireManager(manager);
    Refresh();
}

void ShopMenuController::OnPurchaseSpin(const data::records::templates::GachaSpinStaticModel& spin) {
    if (!services_.gachaSpinService) {
        platform::Log::Error("#UI# No spin service; spin " + spin.id.value_or("") + " is not thrown");
        return;
    }
    services_.gachaSpinService->ThrowGacha(spin.id.value_or(""));
}

void ShopMenuController::ShowErrorPopup() const {
    // dynamic_cast gives null for a null system as well as for one of another type, so both end in
    // the log line below.
    const auto* system = dynamic_cast<const framework::VeskoUISystem*>(uiSystem_.Get());
    const auto error = system ? system->Controller<framework::ErrorPopupController>() : nullptr;
    if (!error) {
        platform::Log::Error("#UI# No error popup for a failed shop purchase");
        return;
    }
    // Without localization the popup shows the raw keys, so the player still sees that something
    // failed.
    const auto text = [this](const char* key) {
        return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
    };
    error->ShowMenu(text(kErrorTitle), text(kErrorText), text(kErrorButton));
}

}  // namespace salon::ui::menus::shop
