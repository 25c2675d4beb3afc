/*
 * Plays short notices one after another from a queue. Notify adds a notice and starts playback if
 * nothing is playing; PlayNext takes the front one, and Play builds a sequence whose last callback
 * calls PlayNext again, until the queue is empty. The sequence is stored in the SlidingTab, so
 * IsPlaying and PlayNext look at the same one.
 */
#include "salon/ui/hud/widgets/NewEventWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::hud {

void NewEventWidget::Inject(platform::DiContainer& container) {
    tweens_.Inject(container);
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
}

void NewEventWidget::InitializeInternal() {
    // The tab's object stays active here, unlike the booster tab's, and waits transparent off the
    // left edge.
    tab_.Place(tabGroup, SlidingTab::Edge::Left, false);
    isInitialized_ = true;
}

void NewEventWidget::DisposeInternal() {
    if (auto& running = tab_.Sequence(); running && running->IsActive()) running->Kill();
    // Puts the tab back at its resting place. InX has to be read before Forget clears the
    // positions.
    if (auto* group = tabGroup.Get()) {
        const auto object = group->gameObject();
        if (const auto rect = object ? object->GetComponent<platform::ui::RectTransform>()
                                     : platform::Ref<platform::ui::RectTransform>())
            rect->anchoredPosition.x = tab_.InX();
    }
    tab_.Forget();
    queue_.clear();
    pending_.clear();
    played_.reset();
    isInitialized_ = false;
}

bool NewEventWidget::IsPlaying() const {
    const auto& running = tab_.Sequence();
    return running && running->IsActive() && running->IsPlaying();
}

void NewEventWidget::Notify(const std::string& iconName, const std::string& text, bool showAlert) {
    Notification notification{iconName, text};
    // pending_ covers the queued notices and the one on screen. If A is showing and B, then A, are
    // posted, only B is queued; A is accepted again once its own sequence has ended.
    if (pending_.insert(notification).second) queue_.push_back(std::move(notification));
    if (!IsPlaying()) PlayNext();
    if (auto* alert = alertGroup.Get()) alert->SetActive(showAlert);
}

void NewEventWidget::PlayNext() {
    // A slide left over ends at once, its steps and callbacks included; its end plays the next notice.
    if (auto previous = tab_.Sequence(); previous && previous->IsActive()) {
        // The stored pointer is cleared before Complete because the end callback calls PlayNext
        // again. That nested call must find no active sequence, or it would complete the same one
        // once more. The local copy keeps the sequence alive meanwhile.
        tab_.Sequence().reset();
        previous->Complete(true);
        return;
    }
    if (queue_.empty()) return;
    played_ = queue_.front();
    queue_.pop_front();
    Play(*played_);
}

void NewEventWidget::Play(const Notification& notification) {
    framework::ShowSprite(assetProvider_.get(), iconImage.Get(), notification.first);
    if (auto* label = eventLabel.Get()) label->text = notification.second;
    auto* tweens = tweens_.Get(*this);
    if (!tweens) return;
    // With the default settings a notice takes 0.2 + 2.0 + 0.2 + 0.6 = 3.0 in all: slide in, stay,
    // slide out, pause.
    auto sequence = tweens->CreateSequence();
    sequence->Append(tab_.MakeSlideIn());
    sequence->AppendInterval(notificationDuration);
    sequence->Append(tab_.MakeSlideOut());
    sequence->AppendInterval(delayAtEndOfAnimation);
    // Holds a Ref rather than this, so a callback that outlives the widget does nothing.
    sequence->AppendCallback([self = platform::RefTo<NewEventWidget>(*this)] {
        auto* widget = self.Get();
        if (!widget) return;
        if (widget->played_) widget->pending_.erase(*widget->played_);
        widget->played_.reset();
        // This sequence is ending: the next notice starts a fresh one.
        widget->tab_.Sequence().reset();
        widget->PlayNext();
    });
    tab_.Sequence() = sequence;
}

}  // namespace salon::ui::hud
