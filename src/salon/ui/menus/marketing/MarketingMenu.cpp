/*
 * Binds the marketing screen's buttons to its controller and passes the menu's life cycle on to
 * them. Each press or watched ad goes through a small handler to the matching listener method; no
 * campaign values are computed or written here. The video button needs more than the plain
 * buttons: it has its own subscriptions and must be ticked along with the menu.
 */
#include "salon/ui/menus/marketing/MarketingMenu.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/menus/marketing/IMarketingMenuEventsListener.h"

namespace salon::ui::menus::marketing {

MarketingMenu::MarketingMenu(const MarketingMenu& other)
    : Cloneable(other),
      clientsPerDayLabel(other.clientsPerDayLabel),
      investmentSlider(other.investmentSlider),
      investmentAmountLabel(other.investmentAmountLabel),
      maxInvestmentLabel(other.maxInvestmentLabel),
      restInvestmentButton(other.restInvestmentButton),
      addInvestmentButton(other.addInvestmentButton),
      durationLabel(other.durationLabel),
      adsViewedLabel(other.adsViewedLabel),
      addButton(other.addButton),
      launchButton(other.launchButton),
      launchButtonLabel(other.launchButtonLabel),
      activeCampaignMessage(other.activeCampaignMessage) {}

void MarketingMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectListener(container.TryResolve<IMarketingMenuEventsListener>());
}

void MarketingMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    // The loop works on copies of the references, which still lead to the same two buttons.
    for (const auto& button : {restInvestmentButton, addInvestmentButton})
        if (const auto live = button.Get()) live->Initialize();
    // No placement context: the campaign's videos are counted by the marketing rules, not by placement.
    if (const auto video = addButton.Get()) video->Initialize("");
    if (const auto button = launchButton.Get()) button->Initialize();
}

void MarketingMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    for (const auto& button : {restInvestmentButton, addInvestmentButton})
        if (const auto live = button.Get()) live->Dispose();
    if (const auto video = addButton.Get()) video->Dispose();
    if (const auto button = launchButton.Get()) button->Dispose();
}

void MarketingMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    const auto self = platform::RefTo<MarketingMenu>(*this);
    // Builds a handler from a listener method:
    // tell(&IMarketingMenuEventsListener::OnLaunchClicked) returns a callable that invokes
    // OnLaunchClicked() on the current listener. It captures a reference to the menu instead of
    // this, so a late event after the menu is gone does nothing.
    auto tell = [self](void (IMarketingMenuEventsListener::*call)()) {
        return [self, call] {
            const auto view = self.Get();
            // The listener is read when the event arrives, not when the button is bound, so one
            // injected later is used without subscribing again.
            if (view && view->listener_) (view->listener_.get()->*call)();
        };
    };
    if (const auto video = addButton.Get()) video->SubscribeToEvents();
    if (const auto button = restInvestmentButton.Get())
        restClick_ =
            button->onClick.AddListener(tell(&IMarketingMenuEventsListener::OnRestInvestmentClicked));
    if (const auto button = addInvestmentButton.Get())
        addClick_ = button->onClick.AddListener(tell(&IMarketingMenuEventsListener::OnAddInvestmentClicked));
    // Listens for a finished video, not for the click, so pressing the button alone does not
    // report an ad as viewed.
    if (const auto video = addButton.Get())
        adViewed_ = video->onVideoWatched.AddListener(tell(&IMarketingMenuEventsListener::OnAdViewed));
    if (const auto button = launchButton.Get())
        launchClick_ = button->onClick.AddListener(tell(&IMarketingMenuEventsListener::OnLaunchClicked));
}

void MarketingMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    // Counterpart of SubscribeToEvents() above: the video button's own subscriptions are released
    // apart from the menu's four slots.
    if (const auto video = addButton.Get()) video->UnSubscribeToEvents();
    // Goes through pointers so that the member slots themselves are released. Other listeners on
    // these buttons stay in place.
    for (auto* slot : {&restClick_, &addClick_, &adViewed_, &launchClick_}) slot->Unsubscribe();
}

void MarketingMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    // The video button gets its time from here, so without this call it would miss the menu's
    // ticks.
    if (const auto video = addButton.Get()) video->Tick(deltaTime);
}

}  // namespace salon::ui::menus::marketing
