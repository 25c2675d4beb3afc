/*
 * Gives a salon screen its sounds, transitions and background click on top of the core menu's life
 * cycle. Showing and hiding each play a sound, finish an earlier transition that still plays by
 * itself, then build a sequence from the menu animation or, without one, from a plain fade. A
 * screen that shows the header lifts it above itself in PreShow and again on gaining focus, and
 * resets the header's layer in PostHide.
 */
#include "salon/ui/framework/VeskoMenu.h"

#include "core/audio/ISoundService.h"
#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/MenuAnimation.h"
#include "salon/ui/framework/VeskoUISystem.h"

namespace salon::ui::framework {

VeskoMenu::VeskoMenu(const VeskoMenu& other)
    : Menu(other),
      backgroundCloseButton(other.backgroundCloseButton),
      menuAnimation_(other.menuAnimation_),
      showHeader_(other.showHeader_),
      hideCamera_(other.hideCamera_) {}

void VeskoMenu::Inject(platform::DiContainer& container) {
    Menu::Inject(container);
    InjectDependencies(container.TryResolve<VeskoUISystem>(),
                       container.TryResolve<core::audio::ISoundService>());
}

void VeskoMenu::InjectDependencies(platform::Ref<VeskoUISystem> uiSystem,
                                   std::shared_ptr<core::audio::ISoundService> soundService) {
    uiSystem_ = std::move(uiSystem);
    soundService_ = std::move(soundService);
}

void VeskoMenu::OnBackgroundButtonClicked() { OnCloseButtonClicked(); }

void VeskoMenu::InitializeInternal() {
    if (const auto animation = menuAnimation_.Get()) animation->Initialize();
}

void VeskoMenu::DisposeInternal() {
    if (const auto animation = menuAnimation_.Get()) animation->Dispose();
}

void VeskoMenu::SubscribeToEventsInternal() {
    const auto button = backgroundCloseButton.Get();
    if (!button) return;
    // The slot keeps the subscription so that UnSubscribeToEventsInternal can end it. The handler
    // holds a reference that it looks up at each click instead of a bare pointer, so a click that
    // arrives after the menu is gone does nothing.
    backgroundClick_ = button->onClick.AddListener([self = platform::RefTo<VeskoMenu>(*this)] {
        if (const auto menu = self.Get()) menu->OnBackgroundButtonClicked();
    });
}

void VeskoMenu::UnSubscribeToEventsInternal() { backgroundClick_.Unsubscribe(); }

platform::tween::SequencePtr VeskoMenu::ShowInternal() {
    PlaySound(APPEAR_SOUND);
    // Drawn at full opacity from its activation on: without an animation the fade only sets the pace.
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
    CompletePreviousTransition();
    sequence_ = NewSequence();
    if (const auto animation = menuAnimation_.Get())
        sequence_->Append(animation->Show());
    else
        sequence_->Append(core::ui::UIAnimations::FadeIn(canvasGroup_, kFadeDuration));
    return sequence_;
}

platform::tween::SequencePtr VeskoMenu::HideInternal() {
    PlaySound(DISAPPEAR_SOUND);
    CompletePreviousTransition();
    sequence_ = NewSequence();
    if (const auto animation = menuAnimation_.Get())
        sequence_->Append(animation->Hide());
    else
        sequence_->Append(core::ui::UIAnimations::FadeOut(canvasGroup_, kFadeDuration));
    return sequence_;
}

void VeskoMenu::ShowInstantlyInternal() {
    if (const auto object = gameObject()) object->SetActive(true);
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

// Changes both the object's active state and the group's opacity, so ShowInstantlyInternal has to
// restore both to make the screen visible again.
void VeskoMenu::HideInstantlyInternal() {
    if (const auto object = gameObject()) object->SetActive(false);
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

void VeskoMenu::PreShow() {
    Menu::PreShow();
    if (showHeader_) RaiseHeader();
}

void VeskoMenu::PostHide() {
    Menu::PostHide();
    if (!showHeader_) return;
    if (IHeaderWidget* header = HeaderWidget()) header->ResetSortingLayer();
}

// A screen above that also shows the header moves it to its own order plus one, so this screen
// claims it back with the focus: at sorting order 10 the header returns to 11. Without a canvas
// the header is left where it is.
void VeskoMenu::GainFocusInternal() {
    Menu::GainFocusInternal();
    if (showHeader_ && canvas_) RaiseHeader();
}

IHeaderWidget* VeskoMenu::HeaderWidget() const {
    const auto* system = uiSystem_.Get();
    return system ? system->Header() : nullptr;
}

void VeskoMenu::RaiseHeader() const {
    if (IHeaderWidget* header = HeaderWidget()) header->ChangeSortingOrder(SortingOrder() + 1);
}

void VeskoMenu::PlaySound(const std::string& name) const {
    if (soundService_) soundService_->PlaySound(name);
}

// Must run before sequence_ is replaced, because the old transition cannot be reached through this
// menu afterwards. Before the first transition sequence_ is null and nothing happens.
void VeskoMenu::CompletePreviousTransition() {
    // A transition nested in the menu's show or hide is played by that sequence alone; only one that plays
    // by itself can be finished here.
    if (sequence_ && sequence_->IsActive() && !sequence_->isNested()) sequence_->Complete(true);
}

}  // namespace salon::ui::framework
