/*
 * Asks the server for a gem count on restart and, on claim, credits the gems through a chain of
 * callbacks: popup hidden, loading shown, server claim, loading hidden, then a refresh or an
 * error. The callbacks carry copies of the services and not the controller, so the chain does not
 * depend on the booster staying alive.
 */
#include "salon/game/boosters/HardCurrencyVideoBoosterController.h"

#include <functional>

#include "platform/log/Log.h"
#include "platform/values/Vector.h"
#include "salon/game/boosters/IBoosterScreens.h"
#include "salon/game/boosters/IVipGemsServer.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IResourcesEffectsService.h"

namespace salon::game::boosters {

namespace {

constexpr const char* ERROR_TITLE_KEY = "UI_CONNECTION_ERROR_TITLE";
constexpr const char* ERROR_DESCRIPTION_KEY = "UI_CONNECTION_ERROR";
constexpr const char* ERROR_BUTTON_KEY = "UI_RETURN";
constexpr const char* TEXT_SHEET = "UI";

// Waits for the booster popup to hide, then claims the gems behind the loading popup. On failure the
// error popup shows and the claim waits for the next hide, so the gems the server holds stay claimable.
void ClaimWhenPopupHidden(const VideoBoosterServices& services) {
    // The screens, popups and effects are functions asked at the moment of use; both the function
    // and what it returns may be null.
    const auto screens = services.screens ? services.screens() : nullptr;
    if (!screens) {
        platform::Log::Error("#VideoBoosters# No booster popup; the drone gems wait unclaimed");
        return;
    }
    // The services are captured by value because the action runs later, when the reference passed
    // in may no longer be valid.
    screens->RunWhenBoosterPopupHidden([services] {
        const auto popups = services.popups ? services.popups() : nullptr;
        auto claim = [services, popups] {
            // Gives both outcomes one way to go on: after the loading popup has hidden or, without
            // popups, at once.
            auto hideThen = [popups](std::function<void()> next) {
                if (popups)
                    popups->HideLoading(std::move(next));
                else
                    next();
            };
            // The loading popup is already up here, so it has to be hidden even though there is no
            // server to ask. Nothing is credited and no retry is registered.
            if (!services.vipGems) return hideThen([] {});
            services.vipGems->ClaimVipGems(
                [services, hideThen] {
                    hideThen([services] {
                        auto* effects = services.effects ? services.effects() : nullptr;
                        if (effects) effects->RefreshGemsAnimated(platform::Vector2{0, 0});
                    });
                },
                [services, popups, hideThen] {
                    platform::Log::Error(
                        "#VideoBoosters# The drone gems claim failed; it waits for the next try");
                    hideThen([services, popups] {
                        if (popups)
                            popups->ShowError(ERROR_TITLE_KEY, ERROR_DESCRIPTION_KEY, ERROR_BUTTON_KEY,
                                              TEXT_SHEET);
                        // Registers for the next hide and does not call the server straight away,
                        // so repeated failures are spaced out by popup hides.
                        ClaimWhenPopupHidden(services);
                    });
                });
        };
        if (popups)
            popups->ShowLoading(std::move(claim));
        else
            claim();
    });
}

}  // namespace

HardCurrencyVideoBoosterController::HardCurrencyVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool HardCurrencyVideoBoosterController::CanBecomeAvailableInternal() const { return true; }

float HardCurrencyVideoBoosterController::GetRewardAmount() const { return *gemsReward_; }

// The reward keeps its earlier value until a reply arrives: it starts at 0 and becomes 5 once the
// server answers 5. A failed request sets it to 0.
void HardCurrencyVideoBoosterController::RestartInternal() {
    if (!services_.vipGems) {
        *gemsReward_ = 0;
        return;
    }
    services_.vipGems->CalculateVipGems(
        [reward = gemsReward_](int prizeGems) { *reward = static_cast<float>(prizeGems); },
        [reward = gemsReward_] { *reward = 0; });
}

// No amount is passed on: gemsReward_ is the figure to show and has no part in what the server
// credits.
void HardCurrencyVideoBoosterController::ClaimInternal() { ClaimWhenPopupHidden(services_); }

}  // namespace salon::game::boosters
