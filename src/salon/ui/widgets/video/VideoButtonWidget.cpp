/*
 * Runs a button that plays a video and reports how it ended. Refresh, called on initialisation and
 * periodically from Tick, picks one of three modes from the video service, and ApplyMode switches
 * the groups and background to match. A click opens the loading popup, then starts the video with
 * a listener that routes the outcome back to Report. The flag watching_ spans that whole trip and
 * blocks further clicks.
 */
#include "salon/ui/widgets/video/VideoButtonWidget.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"

namespace salon::ui::widgets {

namespace {

using framework::LoadingPopupController;
using platform::Log;

// The group's whole object is switched, and an unset group is skipped, so a layout may leave some
// out.
void SetGroup(const platform::Ref<platform::ui::CanvasGroup>& group, bool on) {
    if (const auto live = group.Get()) live->gameObject()->SetActive(on);
}

// Hands the video's outcome to the button while it lives; the video service keeps only this.
class ButtonVideoListener : public rules::Secondary::IVideoEventsListener {
  public:
    explicit ButtonVideoListener(platform::Ref<VideoButtonWidget> button) : button_(std::move(button)) {}
    void OnVideoFinished() override {
        if (const auto button = button_.Get()) button->OnVideoFinished();
    }
    void OnVideoCanceled() override {
        if (const auto button = button_.Get()) button->OnVideoCanceled();
    }
    void OnVideoError() override {
        if (const auto button = button_.Get()) button->OnVideoError();
    }

  private:
    platform::Ref<VideoButtonWidget> button_;
};

}  // namespace

// Takes over only the visual references. Services, context, mode and the watching state are not
// copied, so a copy has to be injected and initialised itself.
VideoButtonWidget::VideoButtonWidget(const VideoButtonWidget& other)
    : Cloneable(other),
      rules::Secondary::IVideoEventsListener(other),
      noAdsLockedGroup_(other.noAdsLockedGroup_),
      videoAvailableGroup_(other.videoAvailableGroup_),
      noVideoAvailableGroup_(other.noVideoAvailableGroup_),
      noAdsUnlockedGroup_(other.noAdsUnlockedGroup_),
      videoAvailableText_(other.videoAvailableText_),
      noAdsUnlockedText_(other.noAdsUnlockedText_),
      noAdsBackground_(other.noAdsBackground_),
      normalBackground_(other.normalBackground_) {}

void VideoButtonWidget::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    InjectDependencies(container.TryResolveRef<framework::VeskoUISystem>(),
                       container.TryResolve<rules::IVideoService>());
}

void VideoButtonWidget::InjectDependencies(platform::Ref<framework::VeskoUISystem> uiSystem,
                                           std::shared_ptr<rules::IVideoService> videoService) {
    uiSystem_ = std::move(uiSystem);
    videoService_ = std::move(videoService);
}

void VideoButtonWidget::Initialize(std::string context) {
    ButtonBase::Initialize();
    mode_ = Mode::None;
    context_ = std::move(context);
    deltaTime_ = 0;
    watching_ = false;
    // Sets the right mode at once instead of waiting for the first Tick interval to pass.
    Refresh();
}

void VideoButtonWidget::SubscribeToEvents() {
    click_ = onClick.AddListener([self = platform::RefTo<VideoButtonWidget>(*this)] {
        if (const auto button = self.Get()) button->OnClicked();
    });
}

void VideoButtonWidget::UnSubscribeToEvents() {
    click_.Unsubscribe();
    // Clears every listener on onClick, including those added from outside this class.
    onClick.RemoveAllListeners();
}

void VideoButtonWidget::Tick(float deltaTime) {
    deltaTime_ += deltaTime;
    // The service is asked again only once the summed time exceeds REFRESH_TIME. The timer then
    // restarts at zero, so the excess is not carried over.
    if (deltaTime_ <= REFRESH_TIME) return;
    deltaTime_ = 0;
    Refresh();
}

void VideoButtonWidget::Refresh() {
    // Owning no-ads wins over an available video. Without a video service both checks are false
    // and the mode is NoVideo.
    if (OwnsNoAds())
        ApplyMode(Mode::NoAdsUnlocked);
    else if (HasVideo())
        ApplyMode(Mode::Normal);
    else
        ApplyMode(Mode::NoVideo);
}

void VideoButtonWidget::ApplyMode(Mode mode) {
    mode_ = mode;
    // Visible in both Normal and NoVideo, so it appears together with one of the next two groups.
    SetGroup(noAdsLockedGroup_, mode != Mode::NoAdsUnlocked);
    SetGroup(videoAvailableGroup_, mode == Mode::Normal);
    SetGroup(noVideoAvailableGroup_, mode == Mode::NoVideo);
    SetGroup(noAdsUnlockedGroup_, mode == Mode::NoAdsUnlocked);
    // NoVideo sets no sprite of its own and keeps the one from the previous mode.
    if (mode == Mode::NoAdsUnlocked) enabledSprite_ = noAdsBackground_;
    if (mode == Mode::Normal) enabledSprite_ = normalBackground_;
    // Re-applies the interactable visuals with the new enabled sprite.
    SetInteractable(IsInteractableInternal());
}

void VideoButtonWidget::SetLabel(const std::string& text) {
    if (const auto label = videoAvailableText_.Get()) label->text = text;
    if (const auto label = noAdsUnlockedText_.Get()) label->text = text;
}

bool VideoButtonWidget::OwnsNoAds() const { return videoService_ && videoService_->HasNoAds(); }

bool VideoButtonWidget::HasVideo() const { return videoService_ && videoService_->HasVideo(); }

// With no-ads owned the button stays usable even when no video is ready.
bool VideoButtonWidget::IsInteractableInternal() const { return OwnsNoAds() || HasVideo(); }

void VideoButtonWidget::OnClicked() {
    if (watching_) return;
    if (!videoService_) {
        Log::Error("#UI# Video button " + context_ + " has no video service; the click is ignored");
        return;
    }
    const auto system = uiSystem_.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    // Set before the popup opens, so a second click during its opening cannot start another video.
    watching_ = true;
    auto play = [self = platform::RefTo<VideoButtonWidget>(*this)] {
        // The popup may call back later, so the button and its service are looked up again at that
        // moment.
        const auto button = self.Get();
        if (!button || !button->videoService_) return;
        button->videoService_->WatchVideo(button->context_, std::make_shared<ButtonVideoListener>(self));
    };
    if (!loading) {
        Log::Warning("#UI# Video button " + context_ + " has no loading popup; the video plays without it");
        play();
        return;
    }
    loading->ShowMenu(std::move(play));
}

void VideoButtonWidget::OnVideoFinished() { Report(onVideoWatched); }
void VideoButtonWidget::OnVideoCanceled() { Report(onVideoCanceled); }
void VideoButtonWidget::OnVideoError() { Report(onVideoError); }

void VideoButtonWidget::Report(platform::ui::UiEvent<>& event) {
    // Only the first outcome of a watch gets through: a finish followed by a cancel raises just
    // the first event.
    if (!watching_) return;
    watching_ = false;
    const auto system = uiSystem_.Get();
    const auto loading = system ? system->Controller<LoadingPopupController>() : nullptr;
    if (!loading) {
        event.Invoke();
        return;
    }
    // The event is raised from the popup's hide sequence, so listeners run after the popup has
    // closed. It is captured by reference, which is why the button must be confirmed alive before
    // it is invoked.
    loading->HideMenu()->AppendCallback([self = platform::RefTo<VideoButtonWidget>(*this), &event] {
        if (self.Get()) event.Invoke();
    });
}

// Adds the IsInteractable flag to the base condition, so a ready video or owned no-ads is not
// enough by itself.
bool MarketingVideoButtonWidget::IsInteractableInternal() const {
    return IsInteractable && VideoButtonWidget::IsInteractableInternal();
}

}  // namespace salon::ui::widgets
