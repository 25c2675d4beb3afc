/*
 * Decides whether to ask for a rating and acts on the answer. AskForReview reloads the stored flag
 * and opens the popup unless the player has rated or a tutorial or cut-scene is running. A click
 * on the rate button stores the flag, requests the store page and hides the popup. Services may be
 * null, so they are tested before use.
 */
#include "salon/ui/framework/popups/ReviewPopupController.h"

#include "core/kernel/GameSettings.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/prefs/IPreferences.h"
#include "salon/game/root/GameSystem.h"

namespace salon::ui::framework {

void ReviewPopupController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    // These assignments are untested, so a service the container lacks replaces one given through
    // InjectServices with null.
    services_.preferences = container.TryResolve<platform::IPreferences>();
    services_.tutorials = container.TryResolve<modules::tutorials::Primary::ITutorialsService>();
    services_.gameRoot = container.TryResolve<game::root::GameSystem>();
    services_.gameSettings = container.TryResolve<core::kernel::GameSettings>();
    services_.application = container.TryResolve<platform::ApplicationState>();
}

void ReviewPopupController::LoadHasReviewed() {
    auto* preferences = services_.preferences.get();
    if (!preferences) {
        // Without preferences nothing outlasts the call: even a flag set by an earlier click on
        // the rate button is reset here.
        hasReviewed_ = false;
        return;
    }
    if (!preferences->HasKey(HAS_REVIEWED_KEY)) {
        hasReviewed_ = false;
        preferences->SetString(HAS_REVIEWED_KEY, "False");
        return;
    }
    const std::string stored = preferences->GetString(HAS_REVIEWED_KEY, "False");
    if (stored != "True" && stored != "False")
        platform::Log::Warning("#Review# Preference " + std::string(HAS_REVIEWED_KEY) + " holds '" + stored +
                               "', not a boolean; taken as not reviewed");
    // The comparison is exact: "True" gives true, while "true" or "1" gives false after the
    // warning.
    hasReviewed_ = stored == "True";
}

void ReviewPopupController::AskForReview() {
    // Reloading at each request lets the stored preference decide, not the value left in the
    // member.
    LoadHasReviewed();
    if (hasReviewed_) {
        platform::Log::Info("#Review# User has already reviewed the game. Ignoring review request.");
        return;
    }
    // A missing tutorial service or game root counts as nothing running and does not hold the
    // request back.
    const bool tutorialRunning = services_.tutorials && services_.tutorials->IsAnyTutorialRunning();
    const auto* root = services_.gameRoot.Get();
    const bool cutsceneRunning = root && root->IsCutsceneRunning;
    if (tutorialRunning || cutsceneRunning) return;
    ShowMenu();
}

void ReviewPopupController::OnRateButtonClicked() {
    // Records the click, not a finished review: the flag is set before the store page is requested
    // and does not depend on the outcome.
    hasReviewed_ = true;
    if (services_.preferences) services_.preferences->SetString(HAS_REVIEWED_KEY, "True");
    OpenStorePage();
    HideMenu();
}

void ReviewPopupController::OpenStorePage() const {
    const auto* view = menu.Get();
    // Takes the injected application first, then the one of the view's world, else null.
    auto* application = services_.application      ? services_.application.get()
                        : view && view->GetWorld() ? view->GetWorld()->application()
                                                   : nullptr;
    const std::string address =
        services_.gameSettings ? services_.gameSettings->URL_GOOGLE_PLAY : std::string();
    if (!application || address.empty()) {
        platform::Log::Error("#Review# The store page cannot open: no application or no store address");
        // Only the page is given up here; OnRateButtonClicked goes on to hide the popup.
        return;
    }
    application->OpenURL(address);
}

}  // namespace salon::ui::framework
