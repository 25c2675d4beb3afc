#pragma once

#include <memory>

#include "core/ui/UISystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "salon/ui/framework/IMenuController.h"

namespace salon::ui::framework {

// The base of the controllers that drive one screen each: it owns the screen's view (a VeskoMenu), holds its
// own event handlers only while it opens the screen, and wraps the UI system's show and hide of the view
// with its four hooks. Gameplay opens and closes the screen through the controller's entry points, which
// prepare the view and then call ShowMenu or HideMenu.
//
// A screen the UI system closes by itself (its close button, its background, the back key) skips PreHide
// and PostHide, and the controller stays subscribed until its next ShowMenu, which renews the handlers.
template <class TMenu>
class MenuController : public IMenuController, public std::enable_shared_from_this<MenuController<TMenu>> {
  public:
    platform::Ref<TMenu> menu;

    virtual void Inject(platform::DiContainer& container) {
        menu = container.TryResolve<TMenu>();
        uiSystem_ = container.TryResolve<core::ui::UISystem>();
        tweens_ = container.TryResolve<platform::tween::TweenManager>();
    }
    void InjectDependencies(platform::Ref<TMenu> view, platform::Ref<core::ui::UISystem> uiSystem) {
        menu = std::move(view);
        uiSystem_ = std::move(uiSystem);
    }

    // Initialises the view first.
    void Initialize() final {
        if (const auto view = menu.Get()) view->Initialize();
        InitializeInternal();
    }
    // Disposes the view last.
    void Dispose() final {
        DisposeInternal();
        if (const auto view = menu.Get()) view->Dispose();
    }

    void SubscribeToEvents() {
        UnSubscribeToEvents();
        SubscribeToEventsInternal();
        isSubscribedToEvents_ = true;
    }
    void UnSubscribeToEvents() {
        if (!isSubscribedToEvents_) return;
        UnSubscribeToEventsInternal();
        isSubscribedToEvents_ = false;
    }
    [[nodiscard]] bool IsSubscribedToEvents() const { return isSubscribedToEvents_; }

    // The opening: PostShow runs at its end, also when the UI system refused the view (then the sequence
    // only logs).
    platform::tween::SequencePtr ShowMenu() {
        SubscribeToEvents();
        PreShow();
        auto sequence = NewSequence();
        if (const auto system = uiSystem_.Get()) sequence->Append(system->ShowMenu(menu));
        sequence->AppendCallback([self = this->weak_from_this()] {
            if (const auto controller = self.lock()) controller->PostShow();
        });
        return sequence;
    }

    // The closing: PostHide runs at its end.
    platform::tween::SequencePtr HideMenu() {
        PreHide();
        UnSubscribeToEvents();
        auto sequence = NewSequence();
        if (const auto system = uiSystem_.Get()) sequence->Append(system->HideMenu(menu));
        sequence->AppendCallback([self = this->weak_from_this()] {
            if (const auto controller = self.lock()) controller->PostHide();
        });
        return sequence;
    }

  protected:
    MenuController() = default;

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PreHide() {}
    virtual void PostHide() {}

    platform::Ref<core::ui::UISystem> uiSystem_;

  private:
    // A sequence of the UI system's scene, so it plays with the transition it wraps.
    platform::tween::SequencePtr NewSequence() const {
        // A controller given its parts directly (no container) plays on the UI system's world.
        const auto system = uiSystem_.Get();
        auto* tweens =
            tweens_ ? tweens_.get() : (system && system->GetWorld() ? system->GetWorld()->tweens() : nullptr);
        if (tweens) return tweens->CreateSequence();
        platform::Log::Error(
            "#UI# Menu controller has no UI system in a scene; its screen cannot open or close");
        return std::make_shared<platform::tween::Sequence>();
    }

    bool isSubscribedToEvents_ = false;
    // Engine-owned; bound without ownership.
    std::shared_ptr<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::framework
