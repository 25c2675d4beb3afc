/*
 * Drives the salon's top bar as one unit: it passes lifecycle calls on to the counters, the
 * managers badge and the statistics button, and feeds currency amounts to the money and gems
 * counters. Clicks travel the other way, from a part's event through a subscription slot to a
 * handler that asks the UI system for the screen's controller. Fading and sorting order act on the
 * bar's own canvas group and canvas. Parts the scene leaves unset are skipped throughout.
 */
#include "salon/ui/hud/VeskoHeaderWidget.h"

#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/framework/IStatsMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"

namespace salon::ui::hud {

// Members not listed here start at their defaults, so a copy needs its own Inject and its own
// event subscription before its counters and buttons work.
VeskoHeaderWidget::VeskoHeaderWidget(const VeskoHeaderWidget& other)
    : Cloneable(other),
      IHeaderWidget(other),
      moneyWidget(other.moneyWidget),
      gemsWidget(other.gemsWidget),
      reputationWidget(other.reputationWidget),
      stuffWidget(other.stuffWidget),
      managersWidget(other.managersWidget),
      statsButton(other.statsButton),
      canvas_(other.canvas_),
      canvasGroup_(other.canvasGroup_) {}

void VeskoHeaderWidget::Inject(platform::DiContainer& container) {
    uiSystem_ = container.TryResolve<framework::VeskoUISystem>();
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
}

namespace {

// Runs `step` on each part of the top bar the scene sets.
template <class Step, class... Parts>
void EachPart(Step&& step, const platform::Ref<Parts>&... parts) {
    (
        [&] {
            // Parts are visited left to right in argument order. The step is a generic lambda
            // compiled for each part's type, so a part may be passed only if its type has the
            // method the step calls.
            if (const auto part = parts.Get()) step(*part);
        }(),
        ...);
}

}  // namespace

void VeskoHeaderWidget::InitializeInternal() {
    EachPart([](auto& part) { part.Initialize(); }, moneyWidget, gemsWidget, reputationWidget, stuffWidget,
             managersWidget, statsButton);
    // Both counters are the same widget type and differ just by this key. It is set after
    // Initialize has run on them.
    if (const auto money = moneyWidget.Get()) money->SetCurrencyType("money");
    if (const auto gems = gemsWidget.Get()) gems->SetCurrencyType("gems");
}

void VeskoHeaderWidget::DisposeInternal() {
    EachPart([](auto& part) { part.Dispose(); }, moneyWidget, gemsWidget, reputationWidget, stuffWidget,
             managersWidget, statsButton);
}

// statsButton is left out of this pass; its click is taken directly below.
void VeskoHeaderWidget::SubscribeToEventsInternal() {
    EachPart([](auto& part) { part.SubscribeToEvents(); }, moneyWidget, gemsWidget, reputationWidget,
             stuffWidget, managersWidget);
    // The money counter's add button does nothing; the gems one opens the shop on its gems.
    if (const auto money = moneyWidget.Get()) moneyClick_ = money->onButtonClicked.AddListener([] {});
    // The listener keeps a reference and looks the header up again at click time, so a click that
    // arrives after the header is gone does nothing.
    if (const auto gems = gemsWidget.Get())
        gemsClick_ = gems->onButtonClicked.AddListener([self = platform::RefTo<VeskoHeaderWidget>(*this)] {
            if (const auto header = self.Get()) header->OnGemsButtonClicked();
        });
    if (const auto stats = statsButton.Get())
        statsClick_ = stats->onClick.AddListener([self = platform::RefTo<VeskoHeaderWidget>(*this)] {
            if (const auto header = self.Get()) header->OnStatsButtonClicked();
        });
}

void VeskoHeaderWidget::UnSubscribeToEventsInternal() {
    EachPart([](auto& part) { part.UnSubscribeToEvents(); }, moneyWidget, gemsWidget, reputationWidget,
             stuffWidget, managersWidget);
    // One slot is released for each listener added in SubscribeToEventsInternal; a new listener
    // needs a slot of its own and a line here.
    moneyClick_.Unsubscribe();
    gemsClick_.Unsubscribe();
    statsClick_.Unsubscribe();
}

void VeskoHeaderWidget::OnStatsButtonClicked() {
    const auto system = uiSystem_.Get();
    // A lost UI system and a system without this controller both end in null, so one check covers
    // the two cases.
    const auto stats = system ? system->Controller<framework::IStatsMenuController>() : nullptr;
    if (!stats) {
        platform::Log::Error("#UI# The UI system has no daily statistics; the button opens nothing");
        return;
    }
    stats->Show();
}

void VeskoHeaderWidget::OnGemsButtonClicked() {
    const auto system = uiSystem_.Get();
    const auto shop = system ? system->Controller<framework::IShopMenuController>() : nullptr;
    if (!shop) {
        platform::Log::Error("#UI# The UI system has no shop; the gems button opens nothing");
        return;
    }
    shop->ShowOnGems();
}

// Without a currency service the two counters keep their last amounts, while the other parts still
// refresh.
void VeskoHeaderWidget::Refresh() {
    if (const auto money = moneyWidget.Get(); money && currencyService_)
        money->SetAmount(currencyService_->MoneyAmount());
    RefreshGems();
    EachPart([](auto& part) { part.Refresh(); }, reputationWidget, stuffWidget, managersWidget);
}

// Kept apart from Refresh so that a change of gems can be shown without re-reading the rest of the
// bar.
void VeskoHeaderWidget::RefreshGems() {
    if (const auto gems = gemsWidget.Get(); gems && currencyService_)
        gems->SetAmount(currencyService_->GemsAmount());
}

void VeskoHeaderWidget::ChangeSortingOrder(int orderLayer) {
    const auto canvas = canvas_.Get();
    if (!canvas) {
        platform::Log::Error("#UI# VeskoHeaderWidget has no canvas; its order is unchanged");
        return;
    }
    canvas->sortingOrder = orderLayer;
}

void VeskoHeaderWidget::ResetSortingLayer() { ChangeSortingOrder(DEFAULT_ORDER_IN_LAYER); }

void VeskoHeaderWidget::Show() {
    sequence_ = core::ui::UIAnimations::FadeIn(canvasGroup_, FADE_ANIMATION_TIME);
}

void VeskoHeaderWidget::Hide() {
    // sequence_ is null before the first fade and inactive once a fade has ended. If Hide comes
    // 0.1 s into the 0.2 s fade-in, that fade is killed so the two do not pull the same canvas
    // group in opposite directions.
    if (sequence_ && sequence_->IsActive()) sequence_->Kill();
    sequence_ = core::ui::UIAnimations::FadeOut(canvasGroup_, FADE_ANIMATION_TIME);
}

}  // namespace salon::ui::hud
