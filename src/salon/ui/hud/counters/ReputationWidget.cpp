/*
 * Redraws the reputation bar from the currency and story services each time Refresh is called. It
 * looks up the next unplayed main chapter, compares the reputation with what that chapter needs,
 * and swaps the icon only when the reached state changes, which reachedMaxReputation_ remembers
 * between calls.
 */
#include "salon/ui/hud/counters/ReputationWidget.h"

#include "core/assets/IAssetProvider.h"
#include "core/formatting/IntExtensions.h"
#include "core/text/StringExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::hud {

void ReputationWidget::Inject(platform::DiContainer& container) {
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
    storySystem_ = container.TryResolve<rules::IStorySystem>();
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
    localization_ = container.TryResolve<platform::Localization>();
}

void ReputationWidget::InitializeInternal() {
    // Starting from the current reputation keeps the first Refresh from playing the win effect for
    // reputation earned earlier.
    lastReputationAmount_ =
        currencyService_ ? static_cast<float>(currencyService_->ReputationAmount()) : 0.0f;
}

void ReputationWidget::Refresh() {
    const auto next = storySystem_ ? storySystem_->FindFirst([](const rules::StoryController& story) {
        return story.StaticModel().Type() == rules::StoryType::Main && !story.IsPlayed();
    })
                                   : nullptr;
    // Also taken when there is no story system. The early return skips the win effect and leaves
    // lastReputationAmount_ as it was.
    if (!next) {
        // Every main chapter played.
        if (auto* label = reputationLabel.Get())
            label->text = core::StringExtensions::ToUpper(
                localization_ ? localization_->Get(MAX_TEXT_KEY, MAX_TEXT_SHEET) : std::string());
        ShowAtMax();
        return;
    }
    const int needed = next->StaticModel().resourceNeeded;
    const int current = currencyService_ ? currencyService_->ReputationAmount() : 0;
    // The stored value only rises. After a peak of 80, a drop to 30 and a gain to 60 plays
    // nothing; the effect waits for more than 80.
    if (static_cast<float>(current) > lastReputationAmount_) {
        lastReputationAmount_ = static_cast<float>(current);
        if (auto* fx = winReputationFx.Get()) fx->Play();
    }
    // The reputation is capped at what the next chapter needs, so reaching it is meeting it exactly.
    if (current == needed && !reachedMaxReputation_) {
        ShowAtMax();
    } else if (current != needed && reachedMaxReputation_) {
        // Reached when the target moves on, for example when the next chapter needs 300 and the
        // reputation is still 200.
        framework::ShowSprite(assetProvider_.get(), icon.Get(), ICON_REPUTATION);
        reachedMaxReputation_ = false;
    }
    // A chapter that needs nothing shows a full bar rather than a division by zero.
    const float fraction = needed > 0 ? static_cast<float>(current) / static_cast<float>(needed) : 1.0f;
    // With 50 of 200 the slider gets 0.25 and the label reads "50/200".
    if (auto* slider = reputationSlider.Get()) slider->SetValue(fraction);
    if (auto* label = reputationLabel.Get()) {
        if (localization_)
            label->text = core::IntExtensions::ToDotSeparated(*localization_, current, "N0") + "/" +
                          core::IntExtensions::ToDotSeparated(*localization_, needed, "N0");
        else
            label->text = std::to_string(current) + "/" + std::to_string(needed);
    }
}

void ReputationWidget::ShowAtMax() {
    framework::ShowSprite(assetProvider_.get(), icon.Get(), ICON_REPUTATION_MAX);
    if (auto* slider = reputationSlider.Get()) slider->SetValue(1.0f);
    // Set here so both callers agree on it; a later Refresh then knows that the normal icon has to
    // be restored.
    reachedMaxReputation_ = true;
}

}  // namespace salon::ui::hud
