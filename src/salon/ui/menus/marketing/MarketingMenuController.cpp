/*
 * Draws the marketing screen from the marketing service and turns button presses into calls on it.
 * No campaign numbers are cached here: a handler changes the service first, then reruns the
 * refresh steps that the change can affect, and those read the values back. Launching and
 * cancelling share one button, told apart by IsActive at the moment of the press. With no
 * marketing service the counts read 0 and the investment and ad buttons are disabled; with no
 * localization the keys themselves are shown.
 */
#include "salon/ui/menus/marketing/MarketingMenuController.h"

#include <array>

#include "core/formatting/DoubleExtensions.h"
#include "core/formatting/IntExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"

namespace salon::ui::menus::marketing {

namespace {

// A label whose reference yields no object is skipped, so one missing label does not stop the rest
// of a refresh.
void SetText(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (const auto live = label.Get()) live->text = std::move(text);
}

void SetInteractable(core::ui::ButtonBase* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

// Each service is optional: whatever the container cannot supply stays null, and the code below
// tests for it before use.
void MarketingMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices(
        {.marketing = container.TryResolve<rules::IMarketingService>(),
         .currency = container.TryResolve<rules::ICurrencyService>(),
         .marketingEvents = container.TryResolve<rules::Secondary::IMarketingEventsListenerProxy>(),
         .gameplayEvents = container.TryResolve<rules::IGameplayEventsListener>(),
         .choicePopup = container.TryResolve<framework::ChoicePopupController>(),
         .localization = container.TryResolve<platform::Localization>()});
}

// The ad button's caption is set once, because it depends only on the seconds one ad adds and not
// on the state of a campaign. A missing record is logged before the button is looked at, so it is
// reported even when the view has no such button.
void MarketingMenuController::InitializeInternal() {
    const auto view = menu.Get();
    auto* video = view ? view->AddButton() : nullptr;
    const auto record = services_.marketing ? services_.marketing->Model() : nullptr;
    if (!record) platform::Log::Error("#UI# Marketing menu has no campaign record; its ads add nothing");
    if (!video) return;
    const int seconds = record ? record->durationPerAd : 0;
    // Without localization the caption is the raw number of seconds: a durationPerAd of 1800 gives
    // "+1800s", and a missing record gives "+0s".
    video->SetLabel("+" + (services_.localization ? core::IntExtensions::ToShortReadableTime(
                                                        *services_.localization, seconds, -1,
                                                        core::TIME_UNIT::SECOND, core::TIME_UNIT::DAY)
                                                  : std::to_string(seconds) + "s"));
}

// Everything is redrawn on opening, since the service may have changed while the menu was closed.
void MarketingMenuController::PreShow() {
    MenuController::PreShow();
    Refresh();
}

void MarketingMenuController::Refresh() {
    RefreshInvestmentLabels();
    RefreshDurationLabels();
    RefreshActiveMessage();
    RefreshLaunchLabel();
    RefreshInvestmentButtons();
    RefreshAdButton();
}

// Updates only what can be pressed; the labels, the slider and the running-campaign message keep
// what they last showed.
void MarketingMenuController::RefreshAllButtons() {
    RefreshInvestmentButtons();
    RefreshAdButton();
}

// No lower bound is tested here; RefreshInvestmentButtons disables the minus button once the steps
// are down to 0.
void MarketingMenuController::OnRestInvestmentClicked() {
    if (services_.marketing) services_.marketing->SubstractInvestment();
    RefreshInvestmentLabels();
    RefreshInvestmentButtons();
}

// The gameplay event goes out last, when the service and the view already hold the new step, and
// it is sent for each press.
void MarketingMenuController::OnAddInvestmentClicked() {
    if (services_.marketing) services_.marketing->AddInvestment();
    RefreshInvestmentLabels();
    RefreshInvestmentButtons();
    if (services_.gameplayEvents) services_.gameplayEvents->OnAddInvestmentClicked();
}

// An ad affects the duration and the ad count but not the investment, so only those parts are
// redrawn. The button is checked again because this ad may have been the last one allowed.
void MarketingMenuController::OnAdViewed() {
    if (services_.marketing) services_.marketing->AddAdViewed();
    RefreshDurationLabels();
    RefreshAdButton();
}

void MarketingMenuController::OnLaunchClicked() {
    if (!services_.marketing) return;
    // During a campaign the press is a request to cancel. Nothing changes until the popup calls
    // back, so this branch returns without refreshing.
    if (IsActive()) {
        if (!services_.choicePopup) {
            platform::Log::Error("#UI# No choice popup; the running campaign cannot be cancelled");
            return;
        }
        services_.choicePopup->ShowMenu({.title = Text("UI_CANCEL_MARKETING_POPUP_TITLE"),
                                         .message = Text("UI_CANCEL_MARKETING_POPUP_MESSAGE"),
                                         .rejectButtonText = Text("UI_NO"),
                                         .acceptButtonText = Text("UI_YES")},
                                        [self = weak_from_this()] {
                                            // The callback may run after this controller is gone,
                                            // so it holds a weak pointer and does nothing if the
                                            // lock fails. The downcast is needed because
                                            // weak_from_this gives a base type, and it holds
                                            // because the pointer was taken from this very object.
                                            if (const auto live = self.lock())
                                                static_cast<MarketingMenuController&>(*live).CancelCampaign();
                                        });
        return;
    }
    const double cost = services_.marketing->GetCampaignCost();
    // A cost of 0 or less leaves nothing to launch, and a missing currency service counts as not
    // being able to pay. For a cost of 500, a balance that CanAffordMoneyPrice refuses ends the
    // press here with nothing changed. The balance is only checked in this method, not reduced.
    if (cost <= 0 || !services_.currency || !services_.currency->CanAffordMoneyPrice(cost)) return;
    // The refreshes below ask IsActive, so they have to come after the launch: the label turns to
    // cancel and the investment and ad buttons go off. The investment and duration labels are not
    // redrawn.
    services_.marketing->LaunchCampaign();
    RefreshLaunchLabel();
    RefreshActiveMessage();
    RefreshInvestmentButtons();
    RefreshAdButton();
    if (services_.gameplayEvents) services_.gameplayEvents->OnLaunchMarketingCampaignClicked();
}

// The values are reset before the listeners hear that the campaign finished, and the full refresh
// comes last so the screen shows the state after both.
void MarketingMenuController::CancelCampaign() {
    if (services_.marketing) services_.marketing->ResetValues();
    if (services_.marketingEvents) services_.marketingEvents->OnCampaignFinished();
    Refresh();
}

void MarketingMenuController::RefreshInvestmentLabels() {
    const auto view = menu.Get();
    if (!view) return;
    const auto& marketing = services_.marketing;
    const int steps = marketing ? marketing->ActualInvestment() : 0;
    const int maxSteps = marketing ? marketing->MaxInvestmentsPerCampaign() : 0;
    SetText(view->clientsPerDayLabel, Format("UI_INVESTMENT_CLIENTS_DAY",
                                             std::to_string(marketing ? marketing->GetClientsPerDay() : 0)));
    const double cost = marketing ? marketing->GetCampaignCost() : 0;
    // Without localization the cast drops the fraction, so 1234.9 is shown as 1234.
    SetText(view->investmentAmountLabel,
            services_.localization
                ? core::DoubleExtensions::ToDotSeparated(*services_.localization, cost, "N0")
                : std::to_string(static_cast<long long>(cost)));
    SetText(view->maxInvestmentLabel,
            Format("UI_MAX_INVESTMENT", HIGHLIGHT_OPEN + std::to_string(steps) + HIGHLIGHT_CLOSE + "/" +
                                            std::to_string(maxSteps)));
    // The slider takes a share from 0 to 1: 3 steps of 10 give 0.3. The casts matter because
    // integer division would give 0, and the test on maxSteps avoids dividing by zero. Setting the
    // value without notifying keeps this redraw from being reported as a change of the slider.
    if (const auto slider = view->investmentSlider.Get())
        slider->SetValueWithoutNotify(maxSteps > 0 ? static_cast<float>(steps) / static_cast<float>(maxSteps)
                                                   : 0.0f);
}

std::string MarketingMenuController::DurationText() const {
    const int seconds = services_.marketing ? services_.marketing->GetCampaignDuration() : 0;
    // Integer division drops a started hour, so an hour and a half reads as 1 and less than an
    // hour as 0. The unit comes from the COMMON sheet, while the other texts here use UI.
    return std::to_string(seconds / MarketingMenu::SECONDS_IN_HOUR) + Text("CM_HOUR_SHORT", "COMMON");
}

void MarketingMenuController::RefreshDurationLabels() {
    const auto view = menu.Get();
    if (!view) return;
    const auto record = services_.marketing ? services_.marketing->Model() : nullptr;
    SetText(view->durationLabel, DurationText());
    // The viewed count comes from the service and the limit from its record, so a missing record
    // shows a limit of 0. Only the count is inside the colour tags: with 2 of 5 ads, the 2 is
    // highlighted and "/5" is plain.
    SetText(
        view->adsViewedLabel,
        Format("UI_MAX_ADS", HIGHLIGHT_OPEN +
                                 std::to_string(services_.marketing ? services_.marketing->AdsViewed() : 0) +
                                 HIGHLIGHT_CLOSE + "/" + std::to_string(record ? record->maxAds : 0)));
}

void MarketingMenuController::RefreshActiveMessage() {
    const auto view = menu.Get();
    if (const auto message = view ? view->activeCampaignMessage.Get() : nullptr)
        message->SetActive(IsActive());
}

// Uses the same test as OnLaunchClicked, so the word on the button matches what a press will do.
void MarketingMenuController::RefreshLaunchLabel() {
    if (const auto view = menu.Get())
        SetText(view->launchButtonLabel, Text(IsActive() ? "UI_CANCEL" : "UI_LAUNCH"));
}

void MarketingMenuController::RefreshInvestmentButtons() {
    const auto view = menu.Get();
    if (!view) return;
    // A running campaign locks both buttons, so its investment cannot be changed from here.
    // Otherwise the ends of the range decide: at 0 of 10 only plus works, at 10 of 10 only minus,
    // and in between both.
    const bool active = IsActive();
    const int steps = services_.marketing ? services_.marketing->ActualInvestment() : 0;
    const int maxSteps = services_.marketing ? services_.marketing->MaxInvestmentsPerCampaign() : 0;
    SetInteractable(view->RestInvestmentButton(), !active && steps > 0);
    SetInteractable(view->AddInvestmentButton(), !active && steps < maxSteps);
}

void MarketingMenuController::RefreshAdButton() {
    const auto view = menu.Get();
    auto* video = view ? view->AddButton() : nullptr;
    if (!video) return;
    const auto record = services_.marketing ? services_.marketing->Model() : nullptr;
    // A missing record counts as all ads viewed, which disables the button. The order of the test
    // also guards the service pointer: a record exists only if the service does.
    const bool allAdsViewed = !record || services_.marketing->AdsViewed() == record->maxAds;
    // The flag is written directly, so Refresh must follow for the button to take it up.
    video->IsInteractable = !IsActive() && !allAdsViewed;
    video->Refresh();
}

bool MarketingMenuController::IsActive() const {
    return services_.marketing && services_.marketing->IsActive();
}

std::string MarketingMenuController::Text(const char* key, const char* sheet) const {
    return services_.localization ? services_.localization->Get(key, sheet) : std::string(key);
}

// Passes exactly one argument and looks in the UI sheet. Without localization the value is still
// readable after the key, as in "UI_INVESTMENT_CLIENTS_DAY 12".
std::string MarketingMenuController::Format(const char* key, const std::string& value) const {
    if (!services_.localization) return std::string(key) + " " + value;
    const std::array<std::string, 1> args{value};
    return services_.localization->Format(key, "UI", args);
}

}  // namespace salon::ui::menus::marketing
