/*
 * Drives the widgets of the shop screen through their life and moves the scroll view between
 * sections. Initialising collects two lists from the object tree: shopElements_ receives the
 * lifecycle calls and ticks, shopBaseElements_ the show and hide hooks and Refresh. PreShow resets
 * the scroll position and refreshes, then PostShow carries out a scroll that was requested while
 * the menu was hidden. A tab press goes through Focus, which reports the section and leaves it to
 * ScrollToTarget to jump, animate or postpone.
 */
#include "salon/ui/menus/shop/ShopMenu.h"

#include <algorithm>

#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutGroup.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/ui/framework/effects/UIExtensions.h"

namespace salon::ui::menus::shop {

using platform::Ref;
using platform::ui::RectTransform;

namespace {

// Accepts null, so the callers below can pass a section or tab that is not assigned without
// checking it.
template <class T>
void SetShown(T* part, bool shown) {
    if (!part) return;
    if (const auto object = part->gameObject().Get()) object->SetActive(shown);
}

}  // namespace

void ShopMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices(
        {.gameplayEventsListener = container.TryResolve<rules::IGameplayEventsListener>(),
         .tutorialProgress = container.TryResolve<modules::tutorials::Secondary::ITutorialProgressService>(),
         .tutorialsService = container.TryResolve<modules::tutorials::Primary::ITutorialsService>(),
         .runtimeModel = container.TryResolve<rules::BonusRuntimeModel>(),
         .storySystem = container.TryResolve<rules::IStorySystem>()});
}

void ShopMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto object = gameObject().Get()) {
        shopElements_ = object->GetComponentsInChildren<core::ui::BaseWidget>(true);
        shopBaseElements_ = object->GetComponentsInChildren<ShopBaseWidget>(true);
    }
    for (const auto& element : shopElements_)
        if (auto* live = element.Get()) live->Initialize();
    // The tab buttons are initialised through their own fields, and DisposeInternal mirrors this.
    for (const auto& button : {managersButton, gachasButton, gemsButton})
        if (auto* live = button.Get()) live->Initialize();
}

void ShopMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    for (const auto& element : shopElements_)
        if (auto* live = element.Get()) live->Dispose();
    for (const auto& button : {managersButton, gachasButton, gemsButton})
        if (auto* live = button.Get()) live->Dispose();
    // Cleared only after the loop above has used the list; the next initialising collects both
    // lists anew.
    shopElements_.clear();
    shopBaseElements_.clear();
}

void ShopMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    // Earlier slots are dropped first, so that subscribing twice does not leave two slots for one
    // tab.
    tabClicks_.clear();
    const auto self = platform::RefTo<ShopMenu>(*this);
    // Binds one tab to one focus method. The handler holds a Ref to the menu and resolves it on
    // each click, so a click after the menu is gone does nothing; an unassigned tab is skipped.
    const auto listen = [&](const Ref<core::ui::ButtonBase>& button, void (ShopMenu::*focus)()) {
        if (auto* live = button.Get())
            tabClicks_.emplace_back(live->onClick.AddListener([self, focus] {
                if (auto* menu = self.Get()) (menu->*focus)();
            }));
    };
    listen(managersButton, &ShopMenu::FocusOnManagers);
    listen(gachasButton, &ShopMenu::FocusOnGachas);
    listen(gemsButton, &ShopMenu::FocusOnGems);
    for (const auto& element : shopElements_)
        if (auto* live = element.Get()) live->SubscribeToEvents();
}

void ShopMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    tabClicks_.clear();
    for (const auto& element : shopElements_)
        if (auto* live = element.Get()) live->UnSubscribeToEvents();
}

void ShopMenu::PreShow() {
    VeskoMenu::PreShow();
    // Sets the vertical axis (1) to position 1.0 on each opening, so the place reached last time
    // is not kept. This is also why a scroll requested while hidden waits for PostShow: done
    // earlier, it would be overwritten here.
    if (auto* scroll = scrollRect.Get()) scroll->SetNormalizedPosition(1.0f, 1);
    if (auto* spins = spinWidget.Get()) spins->RefreshFreeSpin();
    for (const auto& item : shopBaseElements_)
        if (auto* live = item.Get()) live->PreShow();
    // Runs after the items' PreShow hooks, so an item can prepare state there that its Refresh
    // relies on.
    Refresh();
}

void ShopMenu::PostShow() {
    // Names core::ui::Menu directly, whereas the other hooks call VeskoMenu; a PostShow override
    // in VeskoMenu would be bypassed here.
    core::ui::Menu::PostShow();
    if (scrollTarget_) {
        const auto target = scrollTarget_;
        // The request is cleared before it is used, so it serves one opening and is dropped even
        // when there is no scroll view.
        scrollTarget_ = {};
        if (auto* scroll = scrollRect.Get(); scroll && target)
            ScrollToCenter(*scroll, *target, kScrollDuration);
    }
    for (const auto& item : shopBaseElements_)
        if (auto* live = item.Get()) live->PostShow();
    // A tick of zero length lets the elements update at once, after their PostShow hooks, without
    // any time passing for them.
    TickInternal(0.0f);
}

void ShopMenu::PostHide() {
    VeskoMenu::PostHide();
    for (const auto& item : shopBaseElements_)
        if (auto* live = item.Get()) live->PostHide();
}

void ShopMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    for (const auto& element : shopElements_)
        if (auto* live = element.Get()) live->Tick(deltaTime);
}

void ShopMenu::Focus(const char* section, const Ref<RectTransform>& target) {
    // The section is reported before the scroll and regardless of it, so the listener hears of it
    // even when the target is missing.
    if (services_.gameplayEventsListener) services_.gameplayEventsListener->OnShopSectionFocused(section);
    ScrollToTarget(target, false);
}

// Scrolls to a separate reference point and not to the managers container, whose centre may lie
// far down a long section.
void ShopMenu::FocusOnManagers() { Focus("MANAGERS", managersScrollReference); }
void ShopMenu::FocusOnGachas() { Focus("GACHAS", gachasContainer); }
void ShopMenu::FocusOnGems() { Focus("GEMS", gemsContainer); }
// No tab is bound to this one; it is reached by a direct call.
void ShopMenu::FocusOnNoAds() { Focus("NO_ADS", noAdsContainer); }

void ShopMenu::Refresh() {
    // Without this check a missing container would count as having no offers, and the managers tab
    // would be hidden.
    if (managersContainer) RefreshTabVisibility(managersContainer.Get(), managersButton.Get());
    // Needs no such check, because the card packs' visibility does not depend on the container.
    RefreshGachasTabVisibility(gachasContainer.Get(), gachasButton.Get());
    for (const auto& item : shopBaseElements_)
        if (auto* live = item.Get()) live->Refresh();
    RefreshSpinWidgetButtons();
    // Comes last because the items' Refresh may just have shown or hidden some of them, which
    // changes what has to be arranged.
    if (auto* container = managersContainer.Get())
        if (const auto layout = container->GetComponent<platform::ui::LayoutGroup>()) layout->Arrange();
}

bool ShopMenu::AreTabOffersVisible(const RectTransform* container) const {
    if (!container) return false;
    const auto object = container->gameObject().Get();
    if (!object) return false;
    const auto items = object->GetComponentsInChildren<ShopBaseWidget>(true);
    return std::ranges::any_of(items, [](const Ref<ShopBaseWidget>& item) {
        const auto* live = item.Get();
        const auto itemObject = live ? live->gameObject().Get() : nullptr;
        // Asks for the item's own active flag. RefreshTabVisibility may have hidden the container,
        // and a test that included the parents would then keep the section hidden for good.
        return itemObject && itemObject->activeSelf();
    });
}

void ShopMenu::RefreshTabVisibility(RectTransform* container, core::ui::ButtonBase* tabButton) {
    const bool visible = AreTabOffersVisible(container);
    SetShown(container, visible);
    SetShown(tabButton, visible);
}

void ShopMenu::RefreshGachasTabVisibility(RectTransform* container, core::ui::ButtonBase* tabButton) {
    const bool visible = AreGachasVisible();
    SetShown(container, visible);
    SetShown(tabButton, visible);
}

// Any one condition is enough, and a missing service counts as not met; with none of the services
// the card packs stay hidden.
bool ShopMenu::AreGachasVisible() const {
    if (services_.runtimeModel && !services_.runtimeModel->employeesUnlockedLevels.empty()) return true;
    if (services_.tutorialProgress && services_.tutorialProgress->IsCompleted(kGachaTutorial)) return true;
    if (services_.tutorialsService && services_.tutorialsService->IsAnyTutorialRunning()) return true;
    // Without the story in the game data the rule rests on the other conditions.
    const auto story = services_.storySystem ? services_.storySystem->Find(STORY_TO_UNLOCK_GACHAS) : nullptr;
    return story && story->IsPlayed();
}

void ShopMenu::RefreshSpinWidgetButtons() {
    if (auto* spins = spinWidget.Get()) spins->RefreshButtons();
}

void ShopMenu::ScrollToTarget(const Ref<RectTransform>& target, bool instant) {
    auto* scroll = scrollRect.Get();
    auto* live = target.Get();
    // A request without a scroll view or target is dropped, not kept for later.
    if (!scroll || !live) return;
    if (instant) {
        framework::UIExtensions::ScrollToCenter(*scroll, *live);
    } else if (IsVisible) {
        ScrollToCenter(*scroll, *live, kScrollDuration);
    } else {
        // Only one request is remembered, so a later one replaces it.
        scrollTarget_ = target;
    }
}

void ShopMenu::ScrollToCenter(platform::ui::ScrollRect& scroll, const RectTransform& target, float duration) {
    auto* tweens = Tweens();
    // The end position is worked out once, at the start; the tween does not follow the target if
    // the layout changes meanwhile.
    const float end = framework::UIExtensions::GetScrollToCenterPos(scroll, target);
    // Two live tweens would write the same position in turn, so the previous one is stopped before
    // a new one starts.
    if (scrollTween_ && scrollTween_->IsActive()) scrollTween_->Kill();
    if (!tweens) {
        // Without a tween manager the view jumps to the same end position.
        scroll.SetNormalizedPosition(end, 1);
        return;
    }
    // The tween can outlive the scroll view, so its callbacks resolve a Ref each time and do
    // nothing, or read 0, once the view is gone.
    const auto handle = platform::RefTo<platform::ui::ScrollRect>(scroll);
    auto tween = tweens->To<float>(
        [handle] {
            const auto* live = handle.Get();
            return live ? live->verticalNormalizedPosition() : 0.0f;
        },
        [handle](const float& value) {
            if (auto* live = handle.Get()) live->SetNormalizedPosition(value, 1);
        },
        end, duration);
    // This ease runs past the end and comes back: scrolling from 1.0 to 0.4 goes briefly below 0.4
    // before it settles.
    tween->SetEase(platform::tween::Ease::OutBack);
    tween->SetTarget(&scroll, handle.weak());
    scrollTween_ = tween;
}

}  // namespace salon::ui::menus::shop
