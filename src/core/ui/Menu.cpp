/*
 * Runs the life of a menu: setup, event subscription, focus, showing and hiding. Show and Hide
 * return a sequence made of an opening callback, the animation from the screen's hook and a
 * closing callback; the state flags change inside those callbacks, not when the method is called.
 * Initialize should come first, as it finds the canvas group that the callbacks switch. Gaining
 * focus subscribes the menu to its close button and losing it unsubscribes.
 */
#include "core/ui/Menu.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleEffect.h"

namespace core::ui {

using platform::Log;
using platform::tween::SequencePtr;
using platform::ui::Canvas;
using platform::ui::CanvasGroup;

// Copies the base parts and the close button alone. State flags, events, subscription and cached
// canvas start fresh, so a copy has to be initialised and subscribed by itself.
Menu::Menu(const Menu& other) : Component(other), IDisposable(other), closeButton(other.closeButton) {}

platform::Ref<Menu> Menu::Self() {
    return platform::Ref<Menu>(std::static_pointer_cast<Menu>(shared_from_this()));
}

std::string Menu::TextForm() const { return name() + " (" + TypeName() + ")"; }

int Menu::SortingOrder() const {
    const auto canvas = canvas_.Get();
    return canvas ? canvas->sortingOrder : 0;
}

void Menu::Initialize() {
    if (IsInitialized) return;
    const auto owner = gameObject();
    if (!owner) {
        Log::Error("#UI# Menu " + TypeName() + " has no object; not initialised");
        return;
    }
    auto canvas = owner->GetComponent<Canvas>();
    if (!canvas) canvas = owner->AddComponent<Canvas>();
    auto group = owner->GetComponent<CanvasGroup>();
    if (!group) group = owner->AddComponent<CanvasGroup>();
    canvas_ = canvas;
    canvasGroup_ = group;
    // The canvas and group are cached before this hook, so it can use them. Visibility is taken
    // afterwards and overwrites whatever the hook set.
    InitializeInternal();
    IsVisible = owner->activeInHierarchy();
    IsInitialized = true;
}

// Listeners go before DisposeInternal, so the hook runs with the menu already unsubscribed.
// Clearing IsInitialized allows Initialize to run again.
void Menu::Dispose() {
    UnSubscribeToEvents();
    DisposeInternal();
    IsInitialized = false;
}

void Menu::SubscribeToEvents() {
    // Dropping the old subscription first keeps a repeated call, such as a second GainFocus, from
    // doubling the listeners.
    if (IsSubscribedToEvents) UnSubscribeToEvents();
    if (const auto button = closeButton.Get()) {
        closeClick_ = button->onClick.AddListener([self = Self()] {
            if (const auto menu = self.Get()) menu->OnCloseButtonClicked();
        });
    }
    SubscribeToEventsInternal();
    IsSubscribedToEvents = true;
}

void Menu::UnSubscribeToEvents() {
    if (!IsSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    closeClick_.Unsubscribe();
    IsSubscribedToEvents = false;
}

void Menu::GainFocus() {
    HasFocus = true;
    SubscribeToEvents();
    GainFocusInternal();
}

void Menu::LoseFocus() {
    HasFocus = false;
    UnSubscribeToEvents();
    LoseFocusInternal();
}

void Menu::Inject(platform::DiContainer& container) { tweens_.Inject(container); }

SequencePtr Menu::NewSequence() const {
    if (auto* tweens = Tweens()) return tweens->CreateSequence();
    Log::Error("#UI# Menu " + TextForm() + " is not in a scene; its animation cannot play");
    return std::make_shared<platform::tween::Sequence>();
}

SequencePtr Menu::Refusal(const char* what) const {
    auto sequence = NewSequence();
    // The text is built now and captured by value, so the warning can be logged even if the menu
    // is gone when the sequence runs.
    sequence->AppendCallback([message = "#UI# Element " + name() + what] { Log::Warning(message); });
    return sequence;
}

// IsTransitioning turns true when the first callback runs, so until the returned sequence starts,
// the menu still counts as hidden.
SequencePtr Menu::Show() {
    // The state is tested now, while the sequence is built.
    if (IsTransitioning) return Refusal(" is transitioning. Show operation ignored.");
    if (IsVisible) return Refusal(" is already visible. Show operation ignored.");
    auto sequence = NewSequence();
    sequence->AppendCallback([self = Self()] {
        const auto menu = self.Get();
        if (!menu) return;
        Log::Info("#UI# Trying to show element " + menu->name());
        menu->PreShow();
        menu->IsTransitioning = true;
        if (const auto group = menu->canvasGroup_.Get()) {
            // During the animation the menu takes no input itself but still blocks raycasts, so
            // touches do not fall through to what lies behind it.
            group->interactable = false;
            group->blocksRaycasts = true;
        }
    });
    // ShowInternal runs here, while the sequence is being built and thus before PreShow; it must
    // not count on anything PreShow prepares. A null result just means no animation.
    if (auto animation = ShowInternal()) sequence->Append(animation);
    sequence->AppendCallback([self = Self()] {
        const auto menu = self.Get();
        if (!menu) return;
        Log::Info("#UI# Element " + menu->name() + " finished showing.");
        // The flags are settled before PostShow and onShow, so a listener that calls Hide at once
        // is not refused as transitioning or hidden.
        menu->IsVisible = true;
        menu->IsTransitioning = false;
        if (const auto group = menu->canvasGroup_.Get()) group->interactable = true;
        menu->VisibleElapsedTime = 0;
        menu->PostShow();
        menu->onShow.Invoke(*menu);
    });
    return sequence;
}

SequencePtr Menu::Hide() {
    if (IsTransitioning) return Refusal(" is transitioning. Hide operation ignored.");
    if (!IsVisible) return Refusal(" is already hidden. Hide operation ignored.");
    auto sequence = NewSequence();
    sequence->AppendCallback([self = Self()] {
        const auto menu = self.Get();
        if (!menu) return;
        Log::Info("#UI# Trying to hide element " + menu->name());
        menu->PreHide();
        menu->IsTransitioning = true;
        if (const auto group = menu->canvasGroup_.Get()) group->interactable = false;
    });
    // As in Show, the hook runs at build time, ahead of PreHide.
    if (auto animation = HideInternal()) sequence->Append(animation);
    sequence->AppendCallback([self = Self()] {
        const auto menu = self.Get();
        if (!menu) return;
        Log::Info("#UI# Element " + menu->name() + " finished hidding.");
        menu->IsVisible = false;
        menu->IsTransitioning = false;
        if (const auto group = menu->canvasGroup_.Get()) {
            // The group is made interactable again for the next use; turning off blocksRaycasts is
            // what lets touches pass the hidden menu.
            group->interactable = true;
            group->blocksRaycasts = false;
        }
        menu->PostHide();
        menu->onHide.Invoke(*menu);
    });
    return sequence;
}

// Unlike Show, this tests no state, does not invoke onShow and leaves VisibleElapsedTime and the
// group's input flags as they were; a screen needing those must see to them in its hooks.
void Menu::ShowInstantly() {
    PreShow();
    IsVisible = true;
    IsTransitioning = false;
    ShowInstantlyInternal();
    PostShow();
}

// The hooks run but onHide is not invoked, so listeners of that event hear of animated hides
// alone.
void Menu::HideInstantly() {
    PreHide();
    IsVisible = false;
    IsTransitioning = false;
    HideInstantlyInternal();
    PostHide();
}

void Menu::Tick(float deltaTime) {
    if (!IsVisible) return;
    VisibleElapsedTime += deltaTime;
    TickInternal(deltaTime);
}

void Menu::ChangeSortOrder(const std::string& layerName, int order) {
    const auto owner = gameObject();
    auto canvas = canvas_;
    // Lets the order be changed before Initialize has cached the canvas.
    if (!canvas && owner) canvas = owner->GetComponent<Canvas>();
    if (!canvas || !owner) {
        Log::Error("#UI# Menu " + TextForm() + " has no canvas; its sort order is unchanged");
        return;
    }
    // Must be read before the new order is written, since the offsets below are measured from it.
    const int old = canvas->sortingOrder;
    canvas->overrideSorting = true;
    canvas->sortingLayerName = layerName;
    canvas->sortingOrder = order;
    for (const auto& effect : owner->GetComponentsInChildren<platform::ui::ParticleEffect>(true)) {
        // Moving a canvas from 10 to 50 takes an effect at 12 to 50 + (12 - 10) = 52, still two
        // above its menu.
        effect->sortingOrder = order + (effect->sortingOrder - old);
    }
    for (const auto& child : owner->GetComponentsInChildren<Canvas>(true)) {
        // The menu's own canvas already has the new order; running it through the formula would
        // push it from 50 to 50 + (50 - 10) = 90.
        if (child != canvas) child->sortingOrder = order + (child->sortingOrder - old);
    }
}

// With a close button set, onCloseButtonClicked is reached through the listener added by
// SubscribeToEvents; without one it is invoked directly, subscribed or not.
void Menu::OnAndroidBackButtonClicked() {
    // As for a real press: every listener of the button runs.
    if (const auto button = closeButton.Get())
        button->onClick.Invoke();
    else
        OnCloseButtonClicked();
}

void Menu::OnCloseButtonClicked() { onCloseButtonClicked.Invoke(*this); }

}  // namespace core::ui
