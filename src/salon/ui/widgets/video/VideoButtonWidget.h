#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "salon/rules/offers/video/Secondary/IVideoPorts.h"

namespace salon::rules {
class IVideoService;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui::widgets {

// The watch-a-video button: it shows whether a rewarded video is ready or the no-ads purchase is owned (then
// the reward comes without a video), re-reads that twice a second while its screen ticks it, keeps the
// loading popup up while the video plays, and reports the outcome once the popup has closed.
//
// Modes: NoAdsUnlocked (no-ads owned) before Normal (a video is ready) before NoVideo. The button is
// interactable in the first two.
class VideoButtonWidget : public platform::Cloneable<VideoButtonWidget, core::ui::ButtonBase>,
                          public rules::Secondary::IVideoEventsListener {
  public:
    enum class Mode { None = 0, Normal = 1, NoVideo = 2, NoAdsUnlocked = 3 };

    static constexpr std::string_view kTypeName = "VideoButtonWidget";
    static constexpr float REFRESH_TIME = 0.5f;

    template <class V>
    void Describe(V& v) {
        core::ui::ButtonBase::Describe(v);
        v("_noAdsLockedGroup", noAdsLockedGroup_);
        v("_videoAvailableGroup", videoAvailableGroup_);
        v("_noVideoAvailableGroup", noVideoAvailableGroup_);
        v("_noAdsUnlockedGroup", noAdsUnlockedGroup_);
        v("_videoAvailableText", videoAvailableText_);
        v("_noAdsUnlockedText", noAdsUnlockedText_);
        v("_noAdsBackground", noAdsBackground_);
        v("_normalBackground", normalBackground_);
    }

    platform::ui::UiEvent<> onVideoWatched;
    platform::ui::UiEvent<> onVideoCanceled;
    platform::ui::UiEvent<> onVideoError;

    VideoButtonWidget() = default;
    // A copy keeps the authored parts; services, events and state come with its own injection.
    VideoButtonWidget(const VideoButtonWidget& other);

    void Inject(platform::DiContainer& container) override;
    // Set by the container; tests set them by hand.
    void InjectDependencies(platform::Ref<framework::VeskoUISystem> uiSystem,
                            std::shared_ptr<rules::IVideoService> videoService);

    // The button's own initialisation, then the mode for the placement `context`.
    void Initialize(std::string context);
    using ButtonBase::Dispose;
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    // Called by the owning screen every frame.
    void Tick(float deltaTime);
    void Refresh();
    // The same text in both labels.
    void SetLabel(const std::string& text);

    [[nodiscard]] Mode CurrentMode() const { return mode_; }
    [[nodiscard]] const std::string& Context() const { return context_; }

    void OnVideoFinished() override;
    void OnVideoCanceled() override;
    void OnVideoError() override;

  protected:
    [[nodiscard]] virtual bool IsInteractableInternal() const;
    [[nodiscard]] bool OwnsNoAds() const;
    [[nodiscard]] bool HasVideo() const;

  private:
    void OnClicked();
    // Closes the loading popup, then raises `event`.
    void Report(platform::ui::UiEvent<>& event);
    void ApplyMode(Mode mode);

    platform::Ref<framework::VeskoUISystem> uiSystem_;
    std::shared_ptr<rules::IVideoService> videoService_;
    platform::Ref<platform::ui::CanvasGroup> noAdsLockedGroup_;
    platform::Ref<platform::ui::CanvasGroup> videoAvailableGroup_;
    platform::Ref<platform::ui::CanvasGroup> noVideoAvailableGroup_;
    platform::Ref<platform::ui::CanvasGroup> noAdsUnlockedGroup_;
    platform::Ref<platform::ui::Text> videoAvailableText_;
    platform::Ref<platform::ui::Text> noAdsUnlockedText_;
    std::string noAdsBackground_;
    std::string normalBackground_;
    Mode mode_ = Mode::None;
    std::string context_;
    float deltaTime_ = 0;
    // A video is on: the loading popup is up and one outcome is awaited.
    bool watching_ = false;
    platform::SubscriptionSlot click_;
};

// The marketing screen's video button: also needs the screen's go-ahead.
class MarketingVideoButtonWidget : public platform::Cloneable<MarketingVideoButtonWidget, VideoButtonWidget> {
  public:
    static constexpr std::string_view kTypeName = "MarketingVideoButtonWidget";
    template <class V>
    void Describe(V& v) {
        VideoButtonWidget::Describe(v);
    }

    bool IsInteractable = false;

  protected:
    [[nodiscard]] bool IsInteractableInternal() const override;
};

}  // namespace salon::ui::widgets
