/*
 * Drives a tab's selected state and the animation that shows it. A click passes several guards and
 * then calls Select, which sets the flag, starts the transition and raises the event; Deselect
 * mirrors it. Both directions share ShowTransition, which keeps the running animation in one
 * member, and the transition's own callbacks raise and lower the flag that blocks clicks
 * meanwhile.
 */
#include "core/ui/TabButton.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"

namespace core::ui {

using platform::tween::SequencePtr;

void TabButton::InitializeInternal() {
    // Listeners added before this point are lost, so whoever wants the tab's events must subscribe
    // after initialising it.
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
    IsSelected = false;
}

void TabButton::DisposeInternal() {
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
}

void TabButton::OnClickDetected() {
    // These guards cover clicks only: a direct call to Select runs even during a transition or on
    // a tab already selected.
    if (IsTransitioning || !isInteractable_ || IsSelected || !WouldClick()) return;
    Select();
    ButtonBase::OnClickDetected();
}

void TabButton::Select() {
    // Set before the event is raised, so listeners already see the tab as selected.
    IsSelected = true;
    ShowSelected();
    onSelected.Invoke(*this);
}

void TabButton::Deselect() {
    IsSelected = false;
    ShowDeselected();
    onDeselected.Invoke(*this);
}

SequencePtr TabButton::ShowSelected() {
    return ShowTransition(selectedArea_, nonSelectedArea_, nonSelectedWidth_, selectedWidth_);
}

SequencePtr TabButton::ShowDeselected() {
    // The selecting transition with areas and widths swapped: with widths 80 and 120, selecting
    // goes from 80 to 120 and this goes from 120 to 80.
    return ShowTransition(nonSelectedArea_, selectedArea_, selectedWidth_, nonSelectedWidth_);
}

SequencePtr TabButton::ShowTransition(const platform::Ref<platform::ui::CanvasGroup>& fadeIn,
                                      const platform::Ref<platform::ui::CanvasGroup>& fadeOut,
                                      float fromWidth, float toWidth) {
    // A running tab animation ends first, callbacks included, so its end state never lands late.
    if (sequence_ && sequence_->IsActive()) sequence_->Complete(true);
    auto* tweens = Tweens();
    // Without a tween manager a bare sequence stands in, so the steps below need no null checks.
    sequence_ = tweens ? tweens->CreateSequence() : std::make_shared<platform::tween::Sequence>();
    const auto self = platform::RefTo<TabButton>(*this);
    // The flag goes up when the sequence runs this callback, not when the sequence is built.
    sequence_->AppendCallback([self] {
        if (const auto tab = self.Get()) tab->IsTransitioning = true;
    });
    constexpr float kDuration = 0.2f;
    // Areas a tab was not given are left out of the animation.
    if (fadeIn) sequence_->Join(UIAnimations::FadeIn(fadeIn, kDuration));
    if (fadeOut) sequence_->Join(UIAnimations::FadeOut(fadeOut, kDuration));
    if (const auto area = resizableArea_.Get()) {
        const auto owner = area->gameObject();
        // With a layout element on the object the preferred width is animated, otherwise the width
        // of the rect transform.
        const bool layout = owner && owner->GetComponent<platform::ui::LayoutElement>();
        sequence_->Join(
            layout ? UIAnimations::ResizeHorizontalLayout(resizableArea_, fromWidth, toWidth, kDuration)
                   : UIAnimations::ResizeHorizontal(resizableArea_, fromWidth, toWidth, kDuration));
    }
    sequence_->AppendCallback([self] {
        if (const auto tab = self.Get()) tab->IsTransitioning = false;
    });
    return sequence_;
}

}  // namespace core::ui
