/*
 * Carries a quest claim from the widget's click to its outcome. OnClaimQuestButtonClicked stores
 * the quest in currentController_ and opens the loading popup, whose callback runs Claim; the
 * answer comes back to OnQuestClaimed, which shows the reward or the error and refreshes the list.
 * Claim and ShowReward both read currentController_ rather than taking the quest as an argument.
 * The waiting callbacks hold this controller weakly and do nothing once it is gone.
 */
#include "salon/ui/menus/quests/QuestMenuController.h"

#include "modules/quests/QuestController.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/effects/MoneyFlyIn.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/menus/quests/QuestWidget.h"

namespace salon::ui::menus::quests {

using framework::ErrorPopupController;
using framework::LoadingPopupController;
using platform::Log;

void QuestMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    const auto quests = container.TryResolve<game::VeskoQuestSystem>();
    ClaimQuest claim;
    // Without a quest system claim stays empty, and Claim tests for that before calling it.
    if (quests) {
        // Held weakly, so the stored function does not keep the quest system alive. If the system
        // has gone by the time of a claim, the answer is false, so the caller still gets its reply
        // and takes the failure path.
        claim = [weak = std::weak_ptr<game::VeskoQuestSystem>(quests)](
                    const std::string& questId, std::function<void(bool)> onCompleted) {
            if (const auto live = weak.lock())
                live->ClaimQuest(questId, std::move(onCompleted));
            else if (onCompleted)
                onCompleted(false);
        };
    }
    InjectServices({.claimQuest = std::move(claim),
                    .uiSystem = container.TryResolveRef<framework::VeskoUISystem>(),
                    .effects = container.TryResolveRef<game::root::IResourcesEffectsService>(),
                    .currency = container.TryResolve<rules::ICurrencyService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

void QuestMenuController::RefreshIfVisible() {
    const auto view = menu.Get();
    // A hidden menu is left alone here because PreShow refreshes it anyway; RefreshMenu makes no
    // such check.
    if (view && view->IsVisible) view->Refresh();
}

void QuestMenuController::RefreshMenu() {
    if (const auto view = menu.Get()) view->Refresh();
}

void QuestMenuController::OnClaimQuestButtonClicked(
    std::shared_ptr<modules::quests::QuestController> controller) {
    // Stored first, because without a loading popup Claim runs inside this very call.
    currentController_ = std::move(controller);
    const auto system = services_.uiSystem.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    if (!loading) {
        Log::Warning("#UI# No loading popup; the quest is claimed without it");
        Claim();
        return;
    }
    loading->ShowMenu([self = weak_from_this()] {
        if (const auto live = std::static_pointer_cast<QuestMenuController>(self.lock())) live->Claim();
    });
}

void QuestMenuController::Claim() {
    const std::string questId = currentController_ ? currentController_->Id() : std::string();
    if (!services_.claimQuest) {
        Log::Error("#UI# No quest system; the quest " + questId + " cannot be claimed");
        // Uses the ordinary failure path, which also hides the loading popup that was opened
        // before Claim.
        OnQuestClaimed(false);
        return;
    }
    services_.claimQuest(questId, [self = weak_from_this()](bool success) {
        if (const auto live = std::static_pointer_cast<QuestMenuController>(self.lock()))
            live->OnQuestClaimed(success);
    });
}

void QuestMenuController::OnQuestClaimed(bool success) {
    const auto system = services_.uiSystem.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    if (success) {
        // On success the popup is hidden only if its menu is found on the stack, and the reward
        // does not wait for the hiding to finish.
        bool loadingShown = false;
        if (loading && system)
            for (const auto& open : system->MenusStack())
                if (open.Get() == loading->menu.Get()) loadingShown = true;
        if (loadingShown) loading->HideMenu();
        ShowReward();
    } else if (loading) {
        // The error is chained to the hide sequence, so it opens after the loading popup has gone
        // rather than over it.
        loading->HideMenu()->AppendCallback([self = weak_from_this()] {
            if (const auto live = std::static_pointer_cast<QuestMenuController>(self.lock()))
                live->ShowClaimError();
        });
    } else {
        ShowClaimError();
    }
    // Runs at once for both outcomes, ahead of the chained error callback.
    RefreshMenu();
}

void QuestMenuController::ShowReward() {
    const auto definition = currentController_ ? currentController_->GetStaticModel() : nullptr;
    // The conditional produces a temporary, and binding it to a const reference keeps it alive to
    // the end of the method, so the reference to its first element below stays valid.
    const auto& resources = definition ? definition->reward_resource : std::nullopt;
    if (!resources || resources->empty()) return;
    const std::string& resource = resources->front();
    auto* effects = services_.effects.Get();
    if (resource == MONEY_RESOURCE_ID) {
        const auto& amounts = definition->reward_amount;
        // Only the first amount counts, matching the first resource: {50, 20} gives 50, and a
        // missing or empty list gives 0.
        const double amount = amounts && !amounts->empty() ? amounts->front() : 0;
        if (effects) effects->ShowMoneyExplosion();
        // Called even when effects is null, since the currency service passed along allows the
        // amount to be credited without a flight.
        framework::MoneyFlyIn::Fly(effects, services_.currency.get(), amount, "the quest's money reward");
    } else if (resource == QuestWidget::GEMS_RESOURCE_ID) {
        // This branch only plays effects and credits nothing, so without them there is nothing to
        // do.
        if (!effects) return;
        effects->ShowGemsExplosion();
        effects->RefreshGemsAnimated(platform::Vector2{0, 0});
    }
}

void QuestMenuController::ShowClaimError() {
    const auto system = services_.uiSystem.Get();
    const auto error = system ? system->Controller<ErrorPopupController>() : nullptr;
    if (!error) {
        Log::Error("#UI# No error popup; the failed quest claim is not shown");
        return;
    }
    error->ShowMenu(Text("UI_CONNECTION_ERROR_TITLE"), Text("UI_PURCHASE_ERROR_DESCRIPTION"),
                    Text("UI_CONTINUE"));
}

std::string QuestMenuController::Text(const char* key) const {
    // A missing localization yields the key, so the error popup still opens with some text.
    return services_.localization ? services_.localization->Get(key, "UI") : std::string(key);
}

}  // namespace salon::ui::menus::quests
