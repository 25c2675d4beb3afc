#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/ui/BaseWidget.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/hud/widgets/SlidingTab.h"

namespace core::assets {
class IAssetProvider;
}

namespace salon::ui::hud {

// The HUD's banner of short notices: one at a time, in the order posted, each sliding in from the left,
// staying, sliding out and pausing before the next. A notice (icon, text) posted again while it is queued or
// on screen is dropped.
class NewEventWidget : public platform::Cloneable<NewEventWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "NewEventWidget";
    using Notification = std::pair<std::string, std::string>;

    platform::Ref<platform::ui::CanvasGroup> tabGroup;
    platform::Ref<platform::GameObject> alertGroup;
    platform::Ref<platform::ui::Image> iconImage;
    platform::Ref<platform::ui::Text> eventLabel;
    float notificationDuration = 2.0f;
    float delayAtEndOfAnimation = 0.6f;

    template <class V>
    void Describe(V& v) {
        v("_tabGroup", tabGroup);
        v("_alertGroup", alertGroup);
        v("_iconImage", iconImage);
        v("_eventLabel", eventLabel);
        v("_notificationDuration", notificationDuration);
        v("_delayAtEndOfAnimation", delayAtEndOfAnimation);
    }

    NewEventWidget() = default;
    // Settings only: a copy has nothing queued.
    NewEventWidget(const NewEventWidget& other)
        : Cloneable(other),
          tabGroup(other.tabGroup),
          alertGroup(other.alertGroup),
          iconImage(other.iconImage),
          eventLabel(other.eventLabel),
          notificationDuration(other.notificationDuration),
          delayAtEndOfAnimation(other.delayAtEndOfAnimation) {}

    void Inject(platform::DiContainer& container) override;

    // Queues the notice unless it is pending already; the badge follows `showAlert` either way.
    void Notify(const std::string& iconName, const std::string& text, bool showAlert);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] std::size_t Queued() const { return queue_.size(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void PlayNext();
    void Play(const Notification& notification);

    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    SlidingTab tab_;
    std::deque<Notification> queue_;
    std::set<Notification> pending_;
    std::optional<Notification> played_;
    bool isInitialized_ = false;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::hud
