/*
 * Drives the booster popup from opening to hiding. Show hands the booster to the view, and the
 * later handlers read it back from there through Booster(), so this class keeps no copy of its
 * own. A watched video claims the booster, the other endings dismiss it, and a no-ads purchase
 * hires the pack's managers and refreshes the view. Callbacks that can arrive late hold a weak
 * pointer to the controller, and each injected service is checked for null before use.
 */
#include "salon/ui/menus/booster/BoosterPopupController.h"

#include <string>

#include "modules/managers/Primary/IManagerService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/GenericPopupController.h"

namespace salon::ui::menus::booster {

namespace {
constexpr const char* kSheet = "UI";
}

void BoosterPopupController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    // The lambda carries the reference itself and calls Get() at each use, so an effects component
    // that has left the scene is not kept as a stale pointer. The other services are held by
    // shared pointers.
    InjectServices({.effectsService =
                        [effects = container.TryResolveRef<game::root::IResourcesEffectsService>()] {
                            return effects.Get();
                        },
                    .managersService = container.TryResolve<modules::managers::Primary::IManagerService>(),
                    .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
                    .purchasesService = container.TryResolve<game::purchases::PurchasesService>(),
                    .analyticsService = container.TryResolve<game::boosters::VeskoBoosterAnalyticsService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

void BoosterPopupController::InitializeInternal() {
    // The listener gets a weak pointer, so the view's event neither keeps the controller alive nor
    // calls into one that is already destroyed.
    const std::weak_ptr<BoosterPopupController> weak =
        std::static_pointer_cast<BoosterPopupController>(shared_from_this());
    if (const auto view = menu.Get())
        viewHidden_ = view->onHide.AddListener([weak](core::ui::Menu&) {
            if (const auto controller = weak.lock()) controller->OnViewHidden();
        });
}

void BoosterPopupController::DisposeInternal() {
    viewHidden_.Unsubscribe();
    // Actions still waiting are dropped without being run, since the hide event they wait for is
    // no longer listened to.
    whenHidden_.clear();
}

// Null when the view is gone, so callers must check the result.
std::shared_ptr<rules::VideoBoosterController> BoosterPopupController::Booster() const {
    const auto view = menu.Get();
    return view ? view->Booster() : nullptr;
}

void BoosterPopupController::Show(std::shared_ptr<rules::VideoBoosterController> booster) {
    if (const auto view = menu.Get()) {
        // The data goes in before Refresh and ShowMenu, so the popup is already drawn for this
        // booster when it opens.
        view->SetData(std::move(booster));
        view->Refresh();
    }
    ShowMenu();
}

void BoosterPopupController::OnBoosterClaimed() {
    const auto booster = Booster();
    const auto record = booster ? booster->StaticModel() : nullptr;
    auto* effects = services_.effectsService ? services_.effectsService() : nullptr;
    // Without a record or an effects service only the burst is skipped; the popup still closes.
    if (record && record->type == SOFT_CURRENCY && effects) effects->ShowMoneyExplosion();
    HideMenu();
}

void BoosterPopupController::RunWhenHidden(std::function<void()> action) {
    if (action) whenHidden_.push_back(std::move(action));
}

void BoosterPopupController::OnViewHidden() {
    // The list is moved out before it is run, so an action that calls RunWhenHidden adds to a new
    // list for the next hide rather than growing the vector being looped over. Two queued actions
    // run in the order they were added, and a second hide runs neither again.
    const auto actions = std::move(whenHidden_);
    whenHidden_.clear();
    for (const auto& action : actions) action();
}

void BoosterPopupController::OnVideoWatched() {
    const auto booster = Booster();
    // A booster no longer on offer cannot be claimed; the popup closes all the same.
    if (!booster || booster->Model()->status != rules::VideoBoosterModel::eStatus::AVAILABLE) {
        HideMenu();
        return;
    }
    // This path does not hide the popup itself; that is left to OnBoosterClaimed.
    booster->Claim();
}

void BoosterPopupController::DismissAndClose() {
    if (const auto booster = Booster()) booster->Dismiss();
    HideMenu();
}

void BoosterPopupController::OnVideoCanceled() { DismissAndClose(); }

void BoosterPopupController::OnVideoError() { DismissAndClose(); }

void BoosterPopupController::OnCancelButtonClicked() {
    const auto booster = Booster();
    // The record is fetched before dismissing, so the type reported below does not depend on what
    // dismissing or hiding does to the view's booster.
    const auto record = booster ? booster->StaticModel() : nullptr;
    DismissAndClose();
    if (services_.analyticsService)
        services_.analyticsService->SendDismissedPopupAnalytics(record ? record->type : "");
}

void BoosterPopupController::OnNoAdsButtonClicked() {
    if (!services_.purchasesService) {
        ShowPurchaseError();
        return;
    }
    // The purchase can finish after this controller is gone, in which case the callbacks do
    // nothing.
    const std::weak_ptr<BoosterPopupController> weak =
        std::static_pointer_cast<BoosterPopupController>(shared_from_this());
    auto onError = [weak] {
        if (const auto controller = weak.lock()) controller->ShowPurchaseError();
    };
    services_.purchasesService->PurchaseInApp(
        {NOADS_INAPP_ID, NOADS_CONTEXT},
        [weak] {
            if (const auto controller = weak.lock()) controller->OnNoAdsPurchased();
        },
        onError, onError);
}

void BoosterPopupController::OnNoAdsPurchased() {
    std::shared_ptr<rules::VeskoInAppStaticModel> record;
    if (const auto& data = services_.gameStaticModel)
        if (const auto it = data->inApps.find(NOADS_INAPP_ID); it != data->inApps.end()) record = it->second;
    // A pack missing from the static data hires nobody, but the view is still refreshed.
    if (record && services_.managersService)
        for (const std::string& manager : record->managers) services_.managersService->HireManager(manager);
    if (const auto view = menu.Get()) view->Refresh();
}

void BoosterPopupController::ShowPurchaseError() const {
    const auto system = uiSystem_.Get();
    // A dynamic_cast of null gives null, so a missing UI system, one of another type and a missing
    // popup controller all end in the same silent return.
    const auto* vesko = dynamic_cast<framework::VeskoUISystem*>(system);
    const auto generic = vesko ? vesko->Controller<framework::GenericPopupController>() : nullptr;
    if (!generic) return;
    // Without localization the key itself is shown as the text.
    const auto text = [this](const char* key) {
        return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
    };
    generic->ShowMenu(text("UI_CONNECTION_ERROR_TITLE"), text("UI_PURCHASE_ERROR_DESCRIPTION"),
                      text("UI_ACCEPT"), "");
}

}  // namespace salon::ui::menus::booster
