/*
 * Shows the money earned during an absence and lets it be multiplied once. SetData takes the
 * simulation result and resets the offer, Refresh writes prices, texts and the manager upsell, and
 * ApplyMultiplier changes the amount and redraws that label alone. Button presses are not handled
 * here but passed to the listener, which is expected to call back for a multiplier. Initialization
 * sets the amount to 0, so SetData has to follow it. Services may be missing: numbers then fall
 * back to 0 and texts to their keys.
 */
#include "salon/ui/menus/welcome/WelcomeMenu.h"

#include <cmath>
#include <vector>

#include "core/formatting/IntExtensions.h"
#include "data/gamedata/IGameStaticModel.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "modules/away/Secondary/IAwayTimeService.h"
#include "modules/managers/Primary/IManagerService.h"
#include "modules/managers/Secondary/IManagerStaticModelsService.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/ui/menus/welcome/IWelcomeMenuEventsListener.h"

namespace salon::ui::menus::welcome {

namespace {

constexpr const char* kSheet = "UI";

void SetText(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (const auto live = label.Get()) live->text = std::move(text);
}

template <class TButton>
void SetShown(const platform::Ref<TButton>& button, bool shown) {
    if (const auto live = button.Get()) live->gameObject()->SetActive(shown);
}

// Up to two decimals, without trailing zeros: 10, 10.5, 10.25.
std::string Hours(float hours) {
    // to_string writes six decimals, so 10.256 is rounded to 10.26 and then reads "10.260000".
    // Trimming zeros stops at the decimal point at the latest, so 10 becomes "10." and keeps its
    // own zero; the next line removes the point.
    std::string text = std::to_string(std::round(hours * 100.0f) / 100.0f);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

// The simulation result, the configuration, the amount, the multiplied flag and the subscription
// slots are left at their defaults as well, so a copy offers nothing until it gets its own SetData
// call.
WelcomeMenu::WelcomeMenu(const WelcomeMenu& other)
    : Cloneable(other),
      continueButton_(other.continueButton_),
      shopButton_(other.shopButton_),
      gemsButton_(other.gemsButton_),
      videoButton_(other.videoButton_),
      incomeAmountLabel_(other.incomeAmountLabel_),
      timeLimitText_(other.timeLimitText_),
      timeOpenedMessage_(other.timeOpenedMessage_),
      premiumExtraTimeLabel_(other.premiumExtraTimeLabel_),
      gemsAmountLabel_(other.gemsAmountLabel_),
      gemsMultiplierLabel_(other.gemsMultiplierLabel_) {}

void WelcomeMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices(
        {.listener = container.TryResolve<IWelcomeMenuEventsListener>(),
         .currency = container.TryResolve<rules::ICurrencyService>(),
         .awayTime = container.TryResolve<modules::away::Secondary::IAwayTimeService>(),
         .managerModels = container.TryResolve<modules::managers::Secondary::IManagerStaticModelsService>(),
         .gameStaticModel = container.TryResolve<game::VeskoGameStaticModel>(),
         .managers = container.TryResolve<modules::managers::Primary::IManagerService>(),
         .localization = container.TryResolve<platform::Localization>()});
}

void WelcomeMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    // Dropped first so that a repeated initialization cannot keep an old configuration. The lookup
    // has to come before the buttons are set up, because GemsPrice reads it for the gems button
    // below.
    configStaticModel_.reset();
    if (services_.gameStaticModel)
        configStaticModel_ = std::dynamic_pointer_cast<const rules::VeskoConfigurationStaticModel>(
            services_.gameStaticModel->GetConfiguration());
    // Not fatal: the screen goes on with a price of 0 and a base away time of 0 hours.
    if (!configStaticModel_)
        platform::Log::Error("#UI# Welcome-back screen has no salon configuration; the gems price reads 0");
    if (const auto video = videoButton_.Get()) video->Initialize(VIDEO_CONTEXT);
    if (const auto button = continueButton_.Get()) button->Initialize();
    if (const auto button = shopButton_.Get()) button->Initialize();
    if (const auto button = gemsButton_.Get()) {
        button->Initialize();
        button->SetValue(static_cast<float>(GemsPrice()));
    }
    incomeAmount_ = 0;
}

void WelcomeMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto video = videoButton_.Get()) video->Dispose();
    // The gems button has a different reference type from these two, so it cannot join this list
    // and is disposed separately.
    for (const auto& button : {continueButton_, shopButton_})
        if (const auto live = button.Get()) live->Dispose();
    if (const auto button = gemsButton_.Get()) button->Dispose();
    incomeAmount_ = 0;
}

void WelcomeMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    const auto self = platform::RefTo<WelcomeMenu>(*this);
    // Builds a click handler from a listener method, so that the four forwarded events share the
    // same checks. View and listener are looked up when the event fires, not now, so a listener
    // injected later is still used and a vanished view is ignored.
    auto tell = [self](void (IWelcomeMenuEventsListener::*call)()) {
        return [self, call] {
            const auto view = self.Get();
            // The raw pointer is needed because shared_ptr has no operator for calling through a
            // member pointer.
            if (view && view->services_.listener) (view->services_.listener.get()->*call)();
        };
    };
    if (const auto button = continueButton_.Get())
        continueClick_ =
            button->onClick.AddListener(tell(&IWelcomeMenuEventsListener::OnContinueButtonClicked));
    if (const auto button = shopButton_.Get())
        shopClick_ = button->onClick.AddListener(tell(&IWelcomeMenuEventsListener::OnShopButtonClicked));
    if (const auto button = gemsButton_.Get())
        gemsClick_ = button->onClick.AddListener(tell(&IWelcomeMenuEventsListener::OnGemsButtonClicked));
    if (const auto video = videoButton_.Get()) {
        video->SubscribeToEvents();
        videoWatched_ = video->onVideoWatched.AddListener(tell(&IWelcomeMenuEventsListener::OnVideoWatched));
        // Cancelling or failing only writes a log line. The amount and the multiplied flag stay as
        // they were, so the video or the gems can still be chosen.
        videoCanceled_ = video->onVideoCanceled.AddListener(
            [] { platform::Log::Info("#UI# Welcome-back video cancelled; the amount stays"); });
        videoError_ = video->onVideoError.AddListener(
            [] { platform::Log::Info("#UI# Welcome-back video failed; the amount stays"); });
    }
}

void WelcomeMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    if (const auto video = videoButton_.Get()) video->UnSubscribeToEvents();
    // Covers the slots filled in SubscribeToEventsInternal. A new subscription there needs its
    // slot added here too, or its handler would stay connected.
    for (auto* slot :
         {&continueClick_, &shopClick_, &gemsClick_, &videoWatched_, &videoCanceled_, &videoError_})
        slot->Unsubscribe();
}

void WelcomeMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    if (const auto video = videoButton_.Get()) video->Tick(deltaTime);
}

void WelcomeMenu::SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result) {
    simulationResult_ = std::move(result);
    // A null result offers 0. The raw balance replaces any amount multiplied earlier, and clearing
    // the flag allows one multiplier again.
    incomeAmount_ = simulationResult_ ? simulationResult_->MoneyBalance() : 0;
    multiplied_ = false;
    // Brings back the buttons that ApplyMultiplier hid for the previous result. The labels still
    // show old values until Refresh runs.
    SetShown(gemsButton_, true);
    SetShown(videoButton_, true);
}

void WelcomeMenu::Refresh() {
    RefreshValues();
    RefreshLabels();
    SetOfflineVisuals();
}

void WelcomeMenu::RefreshValues() {
    if (const auto button = gemsButton_.Get()) button->SetValue(static_cast<float>(GemsPrice()));
    if (const auto video = videoButton_.Get()) video->Refresh();
}

int WelcomeMenu::GemsPrice() const {
    return configStaticModel_ ? configStaticModel_->multiplyOfflineCost : 0;
}

void WelcomeMenu::RefreshIncome() {
    // The sign is dropped and a plus put in front. Without localization the fraction is cut off as
    // well: 1234.9 reads "+1234".
    const std::string money =
        services_.localization
            ? rules::MoneyUtils::ToReadableMoney(*services_.localization, std::abs(incomeAmount_))
            : std::to_string(static_cast<long long>(std::abs(incomeAmount_)));
    SetText(incomeAmountLabel_, "+" + money);
}

void WelcomeMenu::RefreshLabels() {
    RefreshIncome();
    const int limit = services_.awayTime ? services_.awayTime->CalculateTimeAwayLimit() : 0;
    // Whole hours only, because the integer division drops the rest: a limit of 9000 seconds gives
    // 2.
    SetText(timeLimitText_,
            Format("UI_WELCOMEBACK_SUBTITLE_DESCRIPTION_02", std::to_string(limit / SECONDS_IN_HOUR)));
    const int away = simulationResult_ ? simulationResult_->RealTimeElapsed() : 0;
    // The elapsed time is in seconds. Without localization it is cut to whole minutes, so 150
    // seconds read "2m".
    const std::string awayText = services_.localization ? core::IntExtensions::ToShortReadableTime(
                                                              *services_.localization, away, -1,
                                                              core::TIME_UNIT::MINUTE, core::TIME_UNIT::HOUR)
                                                        : std::to_string(away / 60) + "m";
    SetText(timeOpenedMessage_, Format("UI_WELCOMEBACK_SUBTITLE_DESCRIPTION_03", awayText));
    // Video and gems share one text key and differ only in the number put in, 2 or 3, so a change
    // to either constant reaches its label from here.
    if (const auto video = videoButton_.Get())
        video->SetLabel(Format("UI_WELCOMEBACK_BUTTON_01", std::to_string(WELCOME_MENU_VIDEO_MULTIPLIER)));
    SetText(gemsMultiplierLabel_,
            Format("UI_WELCOMEBACK_BUTTON_01", std::to_string(WELCOME_MENU_GEMS_MULTIPLIER)));
    SetText(gemsAmountLabel_, Format("UI_WELCOMEBACK_BUTTON_02", std::to_string(GemsPrice())));
}

void WelcomeMenu::SetOfflineVisuals() {
    // Decides between offering the next manager and reporting the limit, by comparing the bonus
    // already unlocked with that of manager number 2, which counts as the highest. If that model
    // is not found the cap is 0, so a bonus of 0 or more takes the limit branch.
    const float best =
        services_.managers ? services_.managers->GetUnlockedManagerBonusByType(MANAGER_TYPE) : 0.0f;
    const auto capModel =
        services_.managerModels
            ? services_.managerModels->FindManagerStaticModel(std::string(OFFLINE_MANAGER) + "2")
            : nullptr;
    const float cap = capModel ? capModel->value : 0.0f;
    if (best < cap) {
        // The managers are numbered from 1 and the next one is found by count: with none hired,
        // "OFFLINE_MANAGER_1" is looked up, with one hired, "OFFLINE_MANAGER_2". This relies on
        // their being unlocked in that order.
        const int hired =
            services_.managers ? services_.managers->GetUnlockedManagerCountByType(MANAGER_TYPE) : 0;
        const auto next = services_.managerModels->FindManagerStaticModel(std::string(OFFLINE_MANAGER) +
                                                                          std::to_string(hired + 1));
        const float nextValue = next ? next->value : 0.0f;
        const int base = configStaticModel_ ? configStaticModel_->baseAFKTimeInHours : 0;
        // The label gives the total, not the gain: a base of 2 hours and a next value of 1.5 read
        // "3.5". A missing model adds 0.
        SetText(premiumExtraTimeLabel_, Format("UI_WELCOMEBACK_SUBTITLE_DESCRIPTION_05",
                                               Hours(nextValue + static_cast<float>(base))));
        SetShown(shopButton_, true);
        return;
    }
    // At the cap there is nothing further to offer, so the shop button goes; the branch above
    // shows it again if a later refresh finds the bonus below the cap.
    SetText(premiumExtraTimeLabel_, Text("UI_WELCOMEBACK_SUBTITLE_DESCRIPTION_06"));
    SetShown(shopButton_, false);
}

void WelcomeMenu::ApplyMultiplier(int multiplier) {
    // The flag is set before anything else changes, so a video reward arriving after the gems
    // payment has no effect: 150 becomes 450 with gems and does not go on to 900. Only SetData
    // clears it.
    if (multiplied_) return;
    multiplied_ = true;
    incomeAmount_ *= multiplier;
    RefreshIncome();
    SetShown(gemsButton_, false);
    SetShown(videoButton_, false);
}

// Relies on the gems having been spent already; no payment is made or checked here.
void WelcomeMenu::OnGemsSpendSuccess() { ApplyMultiplier(WELCOME_MENU_GEMS_MULTIPLIER); }

// Without localization the key itself is shown, so the label is not left blank.
std::string WelcomeMenu::Text(std::string_view key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : std::string(key);
}

// Defined in this source file, which works because the private template is used only here.
// Arguments become strings in the order given, and that order has to match the placeholders of the
// text.
template <class... Args>
std::string WelcomeMenu::Format(std::string_view key, Args&&... args) const {
    const std::vector<std::string> list{std::string(std::forward<Args>(args))...};
    if (services_.localization) return services_.localization->Format(key, kSheet, list);
    // Without localization the key takes the place of the pattern and is given the same arguments.
    return platform::Localization::FormatText(key, list);
}

}  // namespace salon::ui::menus::welcome
