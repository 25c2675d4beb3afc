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
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
    IsSelected = false;
}

void TabButton::DisposeInternal() {
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
}

void TabButton::OnClickDetected() {
    if (IsTransitioning || !_isInteractable || IsSelected || !WouldClick()) return;
    Select();
    ButtonBase::OnClickDetected();
}

void TabButton::Select() {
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
    return ShowTransition(_selectedArea, _nonSelectedArea, _nonSelectedWidth, _selectedWidth);
}

SequencePtr TabButton::ShowDeselected() {
    return ShowTransition(_nonSelectedArea, _selectedArea, _selectedWidth, _nonSelectedWidth);
}

SequencePtr TabButton::ShowTransition(const platform::Ref<platform::ui::CanvasGroup>& fadeIn,
                                      const platform::Ref<platform::ui::CanvasGroup>& fadeOut,
                                      float fromWidth, float toWidth) {
    // A running tab animation ends first, callbacks included, so its end state never lands late.
    if (_sequence && _sequence->IsActive()) _sequence->Complete(true);
    auto* tweens = Tweens();
    _sequence = tweens ? tweens->CreateSequence() : std::make_shared<platform::tween::Sequence>();
    const auto self = platform::RefTo<TabButton>(*this);
    _sequence->AppendCallback([self] {
        if (const auto tab = self.Get()) tab->IsTransitioning = true;
    });
    constexpr float kDuration = 0.2f;
    // Areas a tab was not given are left out of the animation.
    if (fadeIn) _sequence->Join(UIAnimations::FadeIn(fadeIn, kDuration));
    if (fadeOut) _sequence->Join(UIAnimations::FadeOut(fadeOut, kDuration));
    if (const auto area = _resizableArea.Get()) {
        const auto owner = area->gameObject();
        const bool layout = owner && owner->GetComponent<platform::ui::LayoutElement>();
        _sequence->Join(
            layout ? UIAnimations::ResizeHorizontalLayout(_resizableArea, fromWidth, toWidth, kDuration)
                   : UIAnimations::ResizeHorizontal(_resizableArea, fromWidth, toWidth, kDuration));
    }
    _sequence->AppendCallback([self] {
        if (const auto tab = self.Get()) tab->IsTransitioning = false;
    });
    return _sequence;
}

}  // namespace core::ui
