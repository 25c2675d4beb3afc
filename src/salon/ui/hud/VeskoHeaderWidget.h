#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/hud/ManagersWidget.h"
#include "salon/ui/hud/counters/CurrencyWidget.h"
#include "salon/ui/hud/counters/ReputationWidget.h"
#include "salon/ui/hud/counters/StuffWidget.h"

namespace salon::rules {
class ICurrencyService;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui::hud {

// The top bar of every salon screen. It rests at order 99 of its canvas, under every open menu, and rises
// above a menu that shows it; the UI system fades it out and in around menus that hide the 3D view. It
// holds no state beyond what it shows: every number is read again when it is refreshed.
class VeskoHeaderWidget : public platform::Cloneable<VeskoHeaderWidget, core::ui::BaseWidget>,
                          public framework::IHeaderWidget {
  public:
    static constexpr int DEFAULT_ORDER_IN_LAYER = 99;
    static constexpr float FADE_ANIMATION_TIME = 0.2f;

    // Set on the scene object.
    platform::Ref<CurrencyWidget> moneyWidget;
    platform::Ref<CurrencyWidget> gemsWidget;
    platform::Ref<ReputationWidget> reputationWidget;
    platform::Ref<StuffWidget> stuffWidget;
    platform::Ref<ManagersWidget> managersWidget;
    platform::Ref<core::ui::ButtonBase> statsButton;

    VeskoHeaderWidget() = default;
    // A copy shares the authored parts, not the running fade or the services.
    VeskoHeaderWidget(const VeskoHeaderWidget& other);

    void Inject(platform::DiContainer& container) override;

    void Refresh() override;
    void RefreshGems() override;
    void ChangeSortingOrder(int orderLayer) override;
    void ResetSortingLayer() override;
    // A fade-in that leaves a running fade alone.
    void Show() override;
    // Ends a running fade first, then fades out and deactivates.
    void Hide() override;
    // Opens the daily statistics, with no one waiting on their close.
    void OnStatsButtonClicked();
    // Opens the shop scrolled to its gems.
    void OnGemsButtonClicked();

    static constexpr std::string_view kTypeName = "VeskoHeaderWidget";
    template <class V>
    void Describe(V& v) {
        v("_canvas", canvas_);
        v("_canvasGroup", canvasGroup_);
        v("_moneyWidget", moneyWidget);
        v("_gemsWidget", gemsWidget);
        v("_reputationWidget", reputationWidget);
        v("_stuffWidget", stuffWidget);
        v("_managersWidget", managersWidget);
        v("_statsButton", statsButton);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
    std::shared_ptr<rules::ICurrencyService> currencyService_;
    platform::Ref<platform::ui::Canvas> canvas_;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup_;
    platform::tween::SequencePtr sequence_;
    platform::SubscriptionSlot moneyClick_;
    platform::SubscriptionSlot gemsClick_;
    platform::SubscriptionSlot statsClick_;
};

}  // namespace salon::ui::hud
