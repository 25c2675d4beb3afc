#pragma once

#include <memory>
#include <string>

#include "core/ui/Menu.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "salon/ui/framework/MenuAnimation.h"

namespace core::audio {
class ISoundService;
}

namespace salon::ui::framework {

class IHeaderWidget;
class VeskoUISystem;

// The base of every salon screen: it plays the open and close sounds, runs its menu animation (or a plain
// 0.2 s fade) as its transition, lets a background button close it like its close button, and carries the
// two flags the UI system reads: whether the header draws above it and whether it covers the 3D view.
// While it shows the header, the header draws one order above it.
class VeskoMenu : public core::ui::Menu {
  public:
    static constexpr const char* APPEAR_SOUND = "ui_open_popup";
    static constexpr const char* DISAPPEAR_SOUND = "ui_close_popup";
    static constexpr float kFadeDuration = 0.2f;

    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("backgroundCloseButton", backgroundCloseButton);
        v("_menuAnimation", menuAnimation_);
        v("_showHeader", showHeader_);
        v("_hideCamera", hideCamera_);
    }

    // Optional: typically the dimmed area behind a popup.
    platform::Ref<platform::ui::Button> backgroundCloseButton;

    [[nodiscard]] bool ShowHeader() const { return showHeader_; }
    [[nodiscard]] bool HideCamera() const { return hideCamera_; }

    // Raises the close event, exactly as the close button does.
    virtual void OnBackgroundButtonClicked();
    // A gems purchase made from this screen succeeded; screens that sell for gems react.
    virtual void OnGemsSpendSuccess() {}

    void Inject(platform::DiContainer& container) override;
    // Set by the container; tests set them by hand.
    void InjectDependencies(platform::Ref<VeskoUISystem> uiSystem,
                            std::shared_ptr<core::audio::ISoundService> soundService);

  protected:
    VeskoMenu() = default;
    // A copy shares the authored settings, not the running transition or the services.
    VeskoMenu(const VeskoMenu& other);

    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override;
    void PostHide() override;
    void GainFocusInternal() override;

    platform::Ref<VeskoUISystem> uiSystem_;
    std::shared_ptr<core::audio::ISoundService> soundService_;
    platform::Ref<MenuAnimation> menuAnimation_;
    bool showHeader_ = false;
    bool hideCamera_ = false;
    // The transition built last; a new one finishes it first, so the view never runs two.
    platform::tween::SequencePtr sequence_;

  private:
    void PlaySound(const std::string& name) const;
    void CompletePreviousTransition();
    [[nodiscard]] IHeaderWidget* HeaderWidget() const;
    // The header one order above this view.
    void RaiseHeader() const;
    platform::SubscriptionSlot backgroundClick_;
};

}  // namespace salon::ui::framework
