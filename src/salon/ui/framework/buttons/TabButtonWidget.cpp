/*
 * Runs a tab's selection and the fade of its panel as tween sequences whose callbacks switch the
 * panel, raise the menu events and keep the transition flag. Pointer release leads to Select,
 * which starts ShowMenu; Unselect starts HideMenu. Both share one sequence slot, so starting
 * either first completes a fade still running. Initialize clears the listeners, so subscribers
 * must be added after it.
 */
#include "salon/ui/framework/buttons/TabButtonWidget.h"

#include "core/ui/UIAnimations.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerEventData.h"

namespace salon::ui::framework {

using core::ui::UIAnimations;
using platform::tween::Ease;
using platform::tween::SequencePtr;

void TabButtonWidget::Initialize(int index) {
    index_ = index;
    DropEvents();
}

void TabButtonWidget::Dispose() { DropEvents(); }

void TabButtonWidget::DropEvents() {
    onClicked.RemoveAllListeners();
    onPreShowMenu.RemoveAllListeners();
    onPostShowMenu.RemoveAllListeners();
    onPreHideMenu.RemoveAllListeners();
    onPostHideMenu.RemoveAllListeners();
}

void TabButtonWidget::Select() {
    if (isSelected_ || isTransitioning_) return;
    isSelected_ = true;
    ShowTabulation();
    (void)ShowMenu();
    // Raised last, so listeners such as the tab group find this tab already selected.
    onClicked.Invoke(index_);
}

void TabButtonWidget::Unselect() {
    // Unlike Select there is no guard: a tab in mid fade can be unselected, and one already
    // unselected runs its hide sequence again.
    isSelected_ = false;
    HideTabulation();
    (void)HideMenu();
}

void TabButtonWidget::ShowTabulation() {
    if (const auto image = tabImage_.Get()) image->color.a = 1;
    Tint(selectedColor_);
}

void TabButtonWidget::HideTabulation() {
    if (const auto image = tabImage_.Get()) image->color.a = 0;
    Tint(unselectedColor_);
}

void TabButtonWidget::Tint(platform::Color color) {
    if (const auto icon = iconImage_.Get()) icon->color = color;
    if (const auto title = titleLabel_.Get()) title->color = color;
}

SequencePtr TabButtonWidget::NewSequence() {
    // Completing a running show here fires its onPostShowMenu and clears isTransitioning_ before
    // the hide is built; a running hide likewise deactivates the panel before a show reactivates
    // it.
    if (sequence_ && sequence_->IsActive()) sequence_->Complete(true);
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    // Without a tween manager a standalone sequence stands in, so callers can append without a
    // null check.
    sequence_ = tweens ? tweens->CreateSequence() : std::make_shared<platform::tween::Sequence>();
    return sequence_;
}

SequencePtr TabButtonWidget::ShowMenu() {
    auto sequence = NewSequence();
    const auto self = platform::RefTo<TabButtonWidget>(*this);
    const auto panel = submenuToShow_;
    sequence->AppendCallback([self, panel] {
        const auto tab = self.Get();
        if (const auto group = panel.Get()) {
            // An earlier hide may have left the panel inactive, so it is switched on before the
            // fade, and alpha 0 makes the fade start from transparent.
            if (const auto owner = group->gameObject()) owner->SetActive(true);
            group->alpha = 0;
            group->interactable = false;
        }
        if (!tab) return;
        tab->onPreShowMenu.Invoke();
        tab->isTransitioning_ = true;
    });
    sequence->Append(UIAnimations::FadeIn(panel, kDuration));
    sequence->AppendCallback([self, panel] {
        // The panel's own buttons ask the nearest canvas group whether they may react: the shown panel
        // takes clicks again.
        if (const auto group = panel.Get()) group->interactable = true;
        const auto tab = self.Get();
        if (!tab) return;
        tab->onPostShowMenu.Invoke();
        tab->isTransitioning_ = false;
    });
    return sequence;
}

SequencePtr TabButtonWidget::HideMenu() {
    auto sequence = NewSequence();
    const auto self = platform::RefTo<TabButtonWidget>(*this);
    const auto panel = submenuToShow_;
    sequence->AppendCallback([self, panel] {
        if (const auto group = panel.Get()) group->interactable = false;
        const auto tab = self.Get();
        if (!tab) return;
        tab->onPreHideMenu.Invoke();
        tab->isTransitioning_ = true;
    });
    sequence->Append(UIAnimations::FadeOut(panel, kDuration));
    sequence->AppendCallback([self, panel] {
        // The panel is switched off only after the fade, and before the tab check, so it ends
        // hidden even if the tab is gone.
        if (const auto group = panel.Get()) {
            if (const auto owner = group->gameObject()) owner->SetActive(false);
        }
        const auto tab = self.Get();
        if (!tab) return;
        tab->onPostHideMenu.Invoke();
        tab->isTransitioning_ = false;
    });
    return sequence;
}

void TabButtonWidget::ScaleTo(float scale, Ease ease) {
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    const auto owner = gameObject();
    if (!tweens || !owner) return;
    // A quick release can come before the 0.2 s squeeze ends; dropping the earlier tween keeps the
    // two from writing the scale together.
    tweens->Kill(&owner->transform());
    platform::tween::TweenScale(*tweens, *owner, {scale, scale, scale}, kDuration)->SetEase(ease);
}

void TabButtonWidget::OnPointerDown(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    ScaleTo(0.9f, Ease::OutQuad);
}

void TabButtonWidget::OnPointerUp(platform::ui::PointerEventData& eventData) {
    eventData.Use();
    ScaleTo(1, Ease::OutBack);
    Select();
}

}  // namespace salon::ui::framework
