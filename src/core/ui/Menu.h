#pragma once

#include <memory>
#include <string>

#include "core/ui/MenuEvent.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace core::ui {

class UISystem;

// The base of every screen, menu and popup. It sits on an object with a canvas and a canvas group (both
// added at Initialize when missing), knows whether it is initialised, visible, animating and focused,
// builds its show and hide animations as tween sequences around the hooks each screen fills in, keeps
// the sort order of its child canvases and particle effects relative to its own, and turns the back
// key into a press of its close button. Requests that do not fit its state are answered with a
// warning when the returned sequence runs.
//
// States: hidden -> (Show; from its first callback) transitioning -> (its last callback) visible ->
// (Hide) transitioning -> hidden. The instant operations jump between hidden and visible.
class Menu : public platform::Component, public platform::IDisposable {
  public:
    template <class V>
    void Describe(V& v) {
        v.Internal(closeButton);
    }
    // Kinds that override it call this first.
    void Inject(platform::DiContainer& container) override;

    MenuEvent onShow;
    MenuEvent onHide;
    MenuEvent onCloseButtonClicked;
    platform::Ref<platform::ui::Button> closeButton;

    bool IsInitialized = false;
    bool IsSubscribedToEvents = false;
    bool IsVisible = false;
    bool IsTransitioning = false;
    bool HasFocus = false;
    // Seconds ticked since the last completed animated show.
    float VisibleElapsedTime = 0;

    // The canvas's sorting order.
    int SortingOrder() const;

    // Once: caches the canvas and canvas group, runs InitializeInternal and takes the visibility from
    // whether the object is active.
    void Initialize();
    void Dispose() override;
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void GainFocus();
    void LoseFocus();

    platform::tween::SequencePtr Show();
    platform::tween::SequencePtr Hide();
    void ShowInstantly();
    void HideInstantly();
    void Tick(float deltaTime);

    // The canvas overrides its parents' sorting on `layerName` at `order`; every particle effect and
    // child canvas below it (inactive ones included) keeps its offset to the canvas's former order.
    void ChangeSortOrder(const std::string& layerName, int order);

    virtual void OnAndroidBackButtonClicked();
    void OnCloseButtonClicked();

    // Name and type, for log lines.
    std::string TextForm() const;

  protected:
    Menu() = default;
    Menu(const Menu& other);

    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() = 0;
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    virtual platform::tween::SequencePtr ShowInternal() = 0;
    virtual platform::tween::SequencePtr HideInternal() = 0;
    virtual void ShowInstantlyInternal() = 0;
    virtual void HideInstantlyInternal() = 0;
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}
    virtual void TickInternal(float deltaTime) { (void)deltaTime; }
    virtual void GainFocusInternal() {}
    virtual void LoseFocusInternal() {}

    // A new sequence of this menu's tween library (one that never plays when the menu is not live).
    platform::tween::SequencePtr NewSequence() const;
    [[nodiscard]] platform::tween::TweenManager* Tweens() const { return tweens_.Get(*this); }

    platform::Ref<platform::ui::Canvas> canvas_;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup_;

  private:
    // The UI system runs the focus and instant-hide steps of stacked menus itself.
    friend class UISystem;

    platform::Ref<Menu> Self();
    platform::tween::SequencePtr Refusal(const char* what) const;
    platform::SubscriptionSlot closeClick_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace core::ui
