/*
 * Presents one video booster as a tab at the right edge and hands it to the popup when tapped.
 * Notify stores the booster, sets the icon, slides the tab in and reports the show; OnClicked
 * slides it out and opens the popup with the stored booster. The boosterIsAvailable_ flag and the
 * state of the SlidingTab together decide whether a slide may start.
 */
#include "salon/ui/hud/widgets/BoosterWidget.h"

#include "core/assets/IAssetProvider.h"
#include "core/text/StringExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/menus/booster/BoosterPopupController.h"

namespace salon::ui::hud {

void BoosterWidget::Inject(platform::DiContainer& container) {
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
    uiSystem_ = container.TryResolve<framework::VeskoUISystem>();
    analyticsService_ = container.TryResolve<game::boosters::VeskoBoosterAnalyticsService>();
}

void BoosterWidget::InitializeInternal() {
    if (auto* button = boosterButton.Get()) button->Initialize();
    tab_.Place(boosterTabGroup, SlidingTab::Edge::Right, true);
}

void BoosterWidget::DisposeInternal() {
    if (auto* button = boosterButton.Get()) button->Dispose();
    // Forget also zeroes the tab's positions, so InitializeInternal has to place it again before
    // the next slide.
    tab_.Forget();
    boosterIsAvailable_ = false;
}

void BoosterWidget::SubscribeToEventsInternal() {
    // The listener captures the bare this pointer, so click_ must be unsubscribed before the
    // widget goes away.
    if (auto* button = boosterButton.Get()) click_ = button->onClick.AddListener([this] { OnClicked(); });
}

void BoosterWidget::UnSubscribeToEventsInternal() { click_.Unsubscribe(); }

void BoosterWidget::Notify(std::shared_ptr<rules::VideoBoosterController> booster) {
    booster_ = std::move(booster);
    const auto record = booster_ ? booster_->StaticModel() : nullptr;
    // A record with id "Gold" asks for the sprite "gold_icon". Without a record the icon stays as
    // it was, yet the tab still slides in and the report carries an empty type.
    if (record) {
        framework::ShowSprite(assetProvider_.get(), iconImage.Get(),
                              core::StringExtensions::ToLower(record->id) + BOOSTER_ICON_SUFIX);
    }
    SlideInTab();
    if (analyticsService_)
        analyticsService_->SendShowedWidgetAnalytics(record ? record->type : std::string());
}

platform::tween::SequencePtr BoosterWidget::SlideInTab() {
    // Both checks come before the flag changes, so a refused call leaves the flag as the last
    // accepted one set it.
    if (boosterIsAvailable_ || tab_.IsSliding()) return nullptr;
    boosterIsAvailable_ = true;
    return tab_.SlideIn();
}

platform::tween::SequencePtr BoosterWidget::SlideOutTab() {
    if (!boosterIsAvailable_ || tab_.IsSliding()) return nullptr;
    boosterIsAvailable_ = false;
    return tab_.SlideOut();
}

void BoosterWidget::OnClicked() {
    SlideOutTab();
    const auto system = uiSystem_.Get();
    const auto popup = system ? system->Controller<menus::booster::BoosterPopupController>() : nullptr;
    if (!popup || !booster_) {
        platform::Log::Error("#UI# No booster popup or no booster; the booster tab opens nothing");
        return;
    }
    popup->Show(booster_);
}

}  // namespace salon::ui::hud
