#include "salon/ui/hud/VeskoHeaderWidget.h"

#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/framework/VeskoUISystem.h"

namespace salon::ui::hud {

VeskoHeaderWidget::VeskoHeaderWidget(const VeskoHeaderWidget& other)
    : Cloneable(other), IHeaderWidget(other), canvas_(other.canvas_), canvasGroup_(other.canvasGroup_) {}

void VeskoHeaderWidget::Inject(platform::DiContainer& container) {
    uiSystem_ = container.TryResolve<framework::VeskoUISystem>();
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
}

// The counters fill these in.
void VeskoHeaderWidget::Refresh() {}
void VeskoHeaderWidget::RefreshGems() {}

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
    if (sequence_ && sequence_->IsActive()) sequence_->Kill();
    sequence_ = core::ui::UIAnimations::FadeOut(canvasGroup_, FADE_ANIMATION_TIME);
}

}  // namespace salon::ui::hud
