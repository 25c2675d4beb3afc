#include "salon/ui/hud/widgets/BoosterWidget.h"

#include "core/assets/IAssetProvider.h"
#include "core/text/StringExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::hud {

void BoosterWidget::Inject(platform::DiContainer& container) {
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
}

void BoosterWidget::InitializeInternal() {
    if (auto* button = boosterButton.Get()) button->Initialize();
    tab_.Place(boosterTabGroup, SlidingTab::Edge::Right, true);
}

void BoosterWidget::DisposeInternal() {
    if (auto* button = boosterButton.Get()) button->Dispose();
    tab_.Forget();
    boosterIsAvailable_ = false;
}

void BoosterWidget::SubscribeToEventsInternal() {
    if (auto* button = boosterButton.Get()) click_ = button->onClick.AddListener([this] { OnClicked(); });
}

void BoosterWidget::UnSubscribeToEventsInternal() { click_.Unsubscribe(); }

void BoosterWidget::Notify(std::shared_ptr<rules::VideoBoosterController> booster) {
    booster_ = std::move(booster);
    const auto record = booster_ ? booster_->StaticModel() : nullptr;
    if (record) {
        framework::ShowSprite(assetProvider_.get(), iconImage.Get(),
                              core::util::StringExtensions::ToLower(record->id) + BOOSTER_ICON_SUFIX);
    }
    SlideInTab();
    // The booster analytics of the video boosters' glue are not in this build.
    platform::Log::Info("#UI# Booster widget shown for \"" + (record ? record->type : std::string()) +
                        "\"; the booster analytics are not in this build");
}

platform::tween::SequencePtr BoosterWidget::SlideInTab() {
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
    // The booster popup is a later screen.
    platform::Log::Info("#UI# The booster popup is not in this build; the booster tab opens nothing");
}

}  // namespace salon::ui::hud
