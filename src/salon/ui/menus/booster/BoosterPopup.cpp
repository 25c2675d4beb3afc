/*
 * Fills a popup from the booster given to SetData and passes the outcome of its buttons to a
 * listener. Refresh reads the booster's record and derives sprite names, text keys and a colour
 * name from its id. The lifecycle methods call the base menu first and then pass the same step to
 * the child widgets, each of which may be absent. Clicks and video results reach the listener only
 * between subscribing and unsubscribing.
 */
#include "salon/ui/menus/booster/BoosterPopup.h"

#include <cmath>

#include "core/assets/IAssetProvider.h"
#include "core/colors/IColorLibrary.h"
#include "core/formatting/FloatExtensions.h"
#include "core/text/StringExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/booster/IBoosterPopupEventsListener.h"

namespace salon::ui::menus::booster {

namespace {
using core::FloatExtensions;
}  // namespace

void BoosterPopup::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    // Each service is resolved on its own and may come back null, so the methods below test the
    // listener, the colour library and the localization before using them.
    InjectServices({.listener = container.TryResolve<IBoosterPopupEventsListener>(),
                    .assetProvider = container.TryResolve<core::assets::IAssetProvider>(),
                    .colorLibrary = container.TryResolve<core::IColorLibrary>(),
                    .localization = container.TryResolve<platform::Localization>(),
                    .videoService = container.TryResolve<rules::IVideoService>()});
}

std::string BoosterPopup::Text(const std::string& key) const {
    // Without localization the label shows the raw key, such as "UI_" followed by the id and
    // "_TITLE".
    return services_.localization ? services_.localization->Get(key, TEXT_SHEET) : key;
}

std::string BoosterPopup::IncomeText(const platform::Localization* localization, const std::string& type,
                                     float rewardAmount) {
    // These two types return early, so their clock text carries neither the plus sign nor the
    // percent sign.
    if (type == REPUTATION_CURRENCY || type == STAMINA_BONUS)
        return FloatExtensions::ToCronometer(rewardAmount);
    const bool percent = type == HAPPY_CLIENTS;
    // Happy clients are held as a fraction: 0.25 becomes 25 and is shown as "+25%". For other
    // types 40 stays 40 and gives "+40".
    const float amount = percent ? rewardAmount * 100.0f : rewardAmount;
    // The fallback without localization rounds halves away from zero, so 2.5 gives "+3", and adds
    // no digit grouping.
    const std::string number = localization ? FloatExtensions::ToDotSeparated(*localization, amount, "N0")
                                            : std::to_string(static_cast<long long>(std::lround(amount)));
    return "+" + number + (percent ? "%" : "");
}

void BoosterPopup::Refresh() {
    const auto record = booster_ ? booster_->StaticModel() : nullptr;
    // Covers both a missing booster and one without a record. The return comes before any widget
    // is touched, so the popup keeps what it showed earlier.
    if (!record) {
        platform::Log::Error("#UI# The booster popup has no booster to show");
        return;
    }
    // Sprites and colours use the lower-cased id, while text keys use it as spelled. An id
    // "Big_Tip" leads to "big_tip_icon", "big_tip_color" and "UI_Big_Tip_TITLE".
    const std::string lowerId = core::StringExtensions::ToLower(record->id);
    framework::ShowSprite(services_.assetProvider.get(), boosterImage.Get(), lowerId + ICON_SUFFIX);
    framework::ShowSprite(services_.assetProvider.get(), incomeImage.Get(), record->icon);
    const std::string key = KEY_PREFIX + record->id;
    if (auto* label = titleLabel.Get()) label->text = Text(key + TITLE_SUFFIX);
    if (auto* label = subtitleLabel.Get()) label->text = Text(key + SUBTITLE_SUFFIX);
    if (auto* label = descriptionLabel.Get()) label->text = Text(key + DESCRIPTION_SUFFIX);
    if (auto* label = incomeLabel.Get()) {
        label->text = IncomeText(services_.localization.get(), record->type, booster_->GetRewardAmount());
        // With no colour library the label keeps the colour it has.
        if (services_.colorLibrary)
            label->color = services_.colorLibrary->GetAssociatedColor(lowerId + COLOR_SUFFIX);
    }
    if (auto* offer = noAdsOfferWidget.Get()) offer->Refresh();
    if (auto* button = videoButton.Get()) button->Refresh();
}

void BoosterPopup::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (auto* button = cancelButton.Get()) button->Initialize();
    if (auto* button = videoButton.Get()) button->Initialize(VIDEO_CONTEXT);
    if (auto* offer = noAdsOfferWidget.Get()) offer->Initialize();
}

void BoosterPopup::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (auto* button = cancelButton.Get()) button->Dispose();
    if (auto* button = videoButton.Get()) button->Dispose();
    if (auto* offer = noAdsOfferWidget.Get()) offer->Dispose();
}

void BoosterPopup::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    // The video button is the one child here that needs time passed on to it.
    if (auto* button = videoButton.Get()) button->Tick(deltaTime);
}

void BoosterPopup::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    if (auto* button = cancelButton.Get())
        cancelClick_ = button->onClick.AddListener([this] {
            // The listener is read when the event fires, so one set later through InjectServices
            // is used without subscribing again.
            if (services_.listener) services_.listener->OnCancelButtonClicked();
        });
    if (auto* button = videoButton.Get()) {
        button->SubscribeToEvents();
        videoWatched_ = button->onVideoWatched.AddListener([this] {
            if (services_.listener) services_.listener->OnVideoWatched();
        });
        videoCanceled_ = button->onVideoCanceled.AddListener([this] {
            if (services_.listener) services_.listener->OnVideoCanceled();
        });
        videoError_ = button->onVideoError.AddListener([this] {
            if (services_.listener) services_.listener->OnVideoError();
        });
    }
    if (auto* offer = noAdsOfferWidget.Get()) offer->SubscribeToEvents();
}

void BoosterPopup::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    // The slots belong to the popup, not to the buttons, so they are released even when a button
    // reference no longer resolves.
    cancelClick_.Unsubscribe();
    if (auto* button = videoButton.Get()) button->UnSubscribeToEvents();
    videoWatched_.Unsubscribe();
    videoCanceled_.Unsubscribe();
    videoError_.Unsubscribe();
    if (auto* offer = noAdsOfferWidget.Get()) offer->UnSubscribeToEvents();
}

}  // namespace salon::ui::menus::booster
