/*
 * Runs the dialog box: SetDataAndShow builds a tween sequence that opens the box or swaps the line
 * in it, and Hide builds one that takes it away. Both get it from NewSequence, which kills the
 * previous one, so a new request replaces the one in progress. Callbacks placed inside the
 * sequences move isVisible_, isHiding_ and isChangingVisibility_ along, and these flags decide
 * what the next line or tap does. Initialize has to run first, since it fills the map the bubbles
 * are chosen from.
 */
#include "salon/ui/dialog/DialogPopup.h"

#include "core/assets/IAssetProvider.h"
#include "core/text/StringExtensions.h"
#include "core/ui/UIAnimations.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/ui/dialog/DialogTexts.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::dialog {
namespace {

using core::ui::UIAnimations;
using game::eDialogCharacterSide;
using game::eDialogType;
using platform::Ref;
using platform::ui::CanvasGroup;

// Switches the object that owns the component; an empty reference or a component without an object
// is skipped.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    const auto live = component.Get();
    if (const auto object = live ? live->gameObject() : nullptr) object->SetActive(active);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (const auto live = group.Get()) live->alpha = alpha;
}

void SetAnchoredY(const Ref<CanvasGroup>& group, float y) {
    const auto live = group.Get();
    const auto object = live ? live->gameObject() : nullptr;
    if (const auto rect = object ? object->GetComponent<platform::ui::RectTransform>() : nullptr)
        rect->anchoredPosition.y = y;
}

// Empty until the widget's Initialize has fetched its canvas group, which DialogPopup::Initialize
// sees to.
Ref<CanvasGroup> GroupOf(const Ref<DialogMessageWidget>& widget) {
    const auto live = widget.Get();
    return live ? live->canvasGroup() : Ref<CanvasGroup>();
}

}  // namespace

void DialogPopup::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<core::assets::IAssetProvider>(),
                       container.TryResolve<rules::IStorySystem>(),
                       container.TryResolve<platform::Localization>());
    tweens_.Inject(container);
}

void DialogPopup::InjectDependencies(std::shared_ptr<core::assets::IAssetProvider> assets,
                                     std::shared_ptr<rules::IStorySystem> stories,
                                     std::shared_ptr<const platform::Localization> localization) {
    assets_ = std::move(assets);
    stories_ = std::move(stories);
    localization_ = std::move(localization);
}

void DialogPopup::Initialize() {
    widgetsByType_.clear();
    for (const auto& pair : messageWidgets) {
        const auto widget = pair.widget.Get();
        if (!widget) continue;
        widget->Initialize();
        // When two entries share a type, the later one takes its place in the map. An entry whose
        // widget is gone is left out, so its type falls back to SIMPLE in SelectType.
        widgetsByType_[pair.type] = pair.widget;
    }
    if (charactersPerSecond <= 0) {
        platform::Log::Error("#Dialog# The dialog box types at " + std::to_string(charactersPerSecond) +
                             " characters per second; 1 is used");
        charactersPerSecond = 1;
    }
    // Comes last because it walks widgetsByType_ and needs the canvas groups the widgets have just
    // fetched.
    HideInstant();
}

void DialogPopup::Dispose() {
    backgroundClick_.Unsubscribe();
    for (const auto& [type, widget] : widgetsByType_) {
        if (const auto live = widget.Get()) live->Dispose();
    }
}

void DialogPopup::HideInstant() {
    for (const auto& group : {characterLeft, characterRight, nextDialogWidget}) {
        SetActive(group, false);
        SetAlpha(group, 0);
    }
    if (const auto object = gameObject().Get()) object->SetActive(false);
    SetAlpha(backgroundContainer, 0);
    // -100 is the height the background's opening animation starts from in SetDataAndShow, and the
    // one Hide ends at.
    SetAnchoredY(backgroundContainer, -100);
    for (const auto& [type, widget] : widgetsByType_) {
        const auto group = GroupOf(widget);
        SetAlpha(group, 0);
        SetAnchoredY(group, -100);
        SetActive(widget, false);
    }
    isVisible_ = false;
    isChangingVisibility_ = false;
    isHiding_ = false;
}

// Picks the bubble for a type and leaves it inactive; the caller's sequence switches it on.
// dialogType_ is not written here, because SetDataAndShow still has to compare it with the new
// type.
void DialogPopup::SelectType(eDialogType type) {
    // The same type keeps its bubble and names. NONE goes through even when unchanged, so that it
    // still ends up with a bubble.
    if (type == dialogType_ && type != eDialogType::NONE) return;
    if (currentPortrait_) SetActive(currentPortrait_->group, false);
    SetActive(nextDialogWidget, false);
    SetAlpha(nextDialogWidget, 0);
    const auto found = widgetsByType_.find(type);
    if (found != widgetsByType_.end()) {
        currentWidget_ = found->second;
    } else {
        const auto simple = widgetsByType_.find(eDialogType::SIMPLE);
        // With neither the type nor SIMPLE in the map the reference is empty, and ShowLine logs an
        // error in place of the text.
        currentWidget_ = simple != widgetsByType_.end() ? simple->second : Ref<DialogMessageWidget>();
    }
    for (const auto& [each, widget] : widgetsByType_) {
        if (const auto live = widget.Get()) live->HideNames();
        SetActive(widget, false);
    }
}

platform::tween::SequencePtr DialogPopup::NewSequence() {
    // Killed without completing, so callbacks still waiting in the old sequence are dropped. A
    // Hide cut short by a new line therefore does not raise onClose or run its onFinished.
    if (showSequence_) showSequence_->Kill(false);
    auto* tweens = tweens_.Get(*this);
    // Without a tween manager the callers still get a sequence to append to and need no null
    // check.
    showSequence_ = tweens ? tweens->CreateSequence() : std::make_shared<platform::tween::Sequence>();
    showSequence_->SetId(kTweenId);
    return showSequence_;
}

void DialogPopup::SetDataAndShow(const game::DialogData& data) {
    SetBlocksTaps(true);
    SelectType(data.dialogType);
    // A second SIMPLE line in a standing box just fades the line over. A different type, a hidden
    // box or one on its way out takes the full opening below.
    const bool nextLine = data.dialogType == dialogType_ && isVisible_ && !isHiding_;
    auto sequence = NewSequence();
    const auto self = platform::RefTo<DialogPopup>(*this);
    const auto widget = currentWidget_;
    // Taps are ignored until a callback in the sequence clears this.
    isChangingVisibility_ = true;
    if (nextLine) {
        SetActive(widget, true);
        sequence->Append(UIAnimations::FadeOut(lineContainer, kFade));
        // Portrait and text are swapped between the fade-out and the fade-in, while the line
        // container is transparent.
        sequence->AppendCallback([self, data] {
            const auto popup = self.Get();
            if (!popup) return;
            popup->isChangingVisibility_ = false;
            popup->ShowCharacterTexture(data);
            popup->ShowLine(data);
        });
        sequence->Append(UIAnimations::FadeIn(lineContainer, kFade));
    } else {
        SelectType(data.dialogType);
        // Stored after the nextLine test and SelectType, both of which compare against the
        // previous line's type.
        dialogType_ = data.dialogType;
        isHiding_ = false;
        if (const auto object = gameObject().Get()) object->SetActive(true);
        SetActive(nextDialogWidget, true);
        if (const auto live = widget.Get()) {
            // Keeps the previous line from showing while the bubble slides in.
            live->ClearText();
            live->SetBubbleSide(data.characterSide);
        }
        sequence->Append(UIAnimations::AppearVertical(backgroundContainer, -100, 0, kFade));
        sequence->AppendInterval(kFade);
        sequence->AppendCallback([widget] { SetActive(widget, true); });
        sequence->Append(UIAnimations::AppearVertical(GroupOf(widget), -250, 290, kFade));
        // Background, pause and bubble are timed at kFade apiece, so typing starts about 3 * kFade
        // after the call. The flags change before ShowLine, so the box already counts as visible
        // when the line begins.
        sequence->AppendCallback([self, data] {
            const auto popup = self.Get();
            if (!popup) return;
            popup->isHiding_ = false;
            popup->isVisible_ = true;
            popup->isChangingVisibility_ = false;
            popup->ShowLine(data);
        });
        sequence->Append(UIAnimations::FadeIn(nextDialogWidget, kFade));
        sequence->AppendCallback([self, data] {
            if (const auto popup = self.Get()) popup->ShowCharacterTexture(data);
        });
    }
    // Added at the end of both branches, so a box that has just opened starts listening for taps
    // once its animation is through.
    sequence->AppendCallback([self] {
        if (const auto popup = self.Get()) popup->SubscribeBackground();
    });
}

void DialogPopup::SubscribeBackground() {
    // Dropping the old listener first leaves one per box; otherwise a tap after the second line
    // would be handled twice.
    backgroundClick_.Unsubscribe();
    const auto button = backgroundButton.Get();
    if (!button) return;
    const auto self = platform::RefTo<DialogPopup>(*this);
    backgroundClick_ = button->onClick.AddListener([self] {
        if (const auto popup = self.Get()) popup->OnContinueButtonClicked();
    });
}

int DialogPopup::LoveInterest() const { return stories_ ? stories_->LoveInterest() : 0; }

void DialogPopup::ShowLine(const game::DialogData& data) {
    const auto widget = currentWidget_.Get();
    if (!widget) {
        platform::Log::Error("#Dialog# No bubble to show the line " + data.messageKey + " in");
        return;
    }
    const auto speaker = SpeakerName(data.characterType, LoveInterest());
    // Stays empty for a line without a side, whose name plates are hidden anyway, and when there
    // is no localization.
    std::string name;
    if (data.characterSide != eDialogCharacterSide::NONE && localization_)
        name = localization_->Get(speaker + "_NAME", DialogMessageWidget::kCharactersSheet);
    const auto self = platform::RefTo<DialogPopup>(*this);
    widget->ShowLine(name, data.characterSide, LineText(data, LoveInterest(), localization_.get()),
                     charactersPerSecond, [self] {
                         // Raised both when typing ends by itself and when a tap completes the
                         // line.
                         if (const auto popup = self.Get()) popup->onLineFinishedDisplaying.Invoke();
                     });
}

void DialogPopup::ShowCharacterTexture(const game::DialogData& data) {
    // A line without a face hides the portrait but keeps currentPortrait_, so a later line can
    // bring it back.
    if (data.faceType == game::eDialogFaceType::NONE) {
        if (currentPortrait_) SetActive(currentPortrait_->group, false);
        return;
    }
    if (data.characterSide == eDialogCharacterSide::LEFT) {
        currentPortrait_ = Portrait{characterLeft, characterLeftImage, characterLeftBaseImage};
        SetActive(characterRight, false);
        SetActive(characterRightBaseImage, false);
    } else if (data.characterSide == eDialogCharacterSide::RIGHT) {
        currentPortrait_ = Portrait{characterRight, characterRightImage, characterRightBaseImage};
        SetActive(characterLeft, false);
        SetActive(characterLeftBaseImage, false);
    }
    // A side other than LEFT or RIGHT reuses the last portrait; before the first one there is
    // nothing to draw.
    if (!currentPortrait_) return;
    SetActive(currentPortrait_->group, true);
    SetActive(currentPortrait_->body, true);
    if (const auto group = currentPortrait_->group.Get()) {
        if (auto* tweens = tweens_.Get(*this)) {
            // A fade still running on this group, such as the one Hide starts, would otherwise
            // fight the new one over alpha.
            tweens->Kill(group);
            platform::ui::TweenAlpha(*tweens, *group, 1, kFade);
        } else {
            group->alpha = 1;
        }
    }
    const auto speaker = SpeakerName(data.characterType, LoveInterest());
    const auto face = std::string(platform::NameOf(JsonEnumNames(data.faceType), data.faceType, "NONE"));
    using core::StringExtensions;
    // The sprite names are lower case: a speaker "GUEST" with a face named "SMILE" loads
    // "guest_smile" for the face and "guest_base" for the body.
    framework::ShowSprite(assets_.get(), currentPortrait_->face.Get(),
                          StringExtensions::ToLower(speaker + "_" + face));
    framework::ShowSprite(assets_.get(), currentPortrait_->body.Get(),
                          StringExtensions::ToLower(speaker + "_base"));
}

// While a line is typing, the first tap completes it, which raises onLineFinishedDisplaying; the
// next one raises onLineDismissed. What follows is up to the listeners, as the box neither
// advances nor closes by itself here.
void DialogPopup::OnContinueButtonClicked() {
    if (isChangingVisibility_) return;
    const auto widget = currentWidget_.Get();
    if (widget && widget->IsPlayingLine()) {
        widget->CompleteLine();
        return;
    }
    onLineDismissed.Invoke();
}

void DialogPopup::Hide(std::function<void()> onFinished) {
    auto sequence = NewSequence();
    // Makes a SetDataAndShow that arrives during the animation open the box again in full, even
    // for the same type.
    isHiding_ = true;
    isChangingVisibility_ = true;
    // The portrait fades beside the sequence, not as a step of it. Without a tween manager it
    // stays as it is until the final callback switches it off.
    if (currentPortrait_) {
        if (const auto group = currentPortrait_->group.Get()) {
            if (auto* tweens = tweens_.Get(*this)) {
                tweens->Kill(group);
                platform::ui::TweenAlpha(*tweens, *group, 0, kFade);
            }
        }
    }
    if (currentWidget_) {
        sequence->Append(UIAnimations::DisappearVertical(GroupOf(currentWidget_), 108, -250, kFade));
        sequence->Append(UIAnimations::FadeOut(nextDialogWidget, kFade));
    }
    sequence->Append(UIAnimations::DisappearVertical(backgroundContainer, 0, -100, kFade));
    sequence->Append(UIAnimations::FadeOut(nextDialogWidget, kFade));
    const auto self = platform::RefTo<DialogPopup>(*this);
    sequence->AppendCallback([self, onFinished = std::move(onFinished)] {
        // If the popup is destroyed before this point, neither onClose nor onFinished runs.
        const auto popup = self.Get();
        if (!popup) return;
        popup->isHiding_ = false;
        popup->isVisible_ = false;
        popup->isChangingVisibility_ = false;
        if (popup->currentPortrait_) SetActive(popup->currentPortrait_->group, false);
        if (const auto object = popup->gameObject().Get()) object->SetActive(false);
        SetActive(popup->nextDialogWidget, false);
        popup->backgroundClick_.Unsubscribe();
        // Raised after the flags are reset and the object is switched off, so a listener that
        // opens the next dialog finds a closed box and its work is not undone here. onFinished
        // follows the listeners.
        popup->onClose.Invoke();
        if (onFinished) onFinished();
    });
}

// SetDataAndShow turns blocking on, and Hide leaves the setting untouched, so releasing taps is a
// separate call.
void DialogPopup::SetBlocksTaps(bool blocks) {
    if (const auto group = backgroundContainer.Get()) group->blocksRaycasts = blocks;
}

}  // namespace salon::ui::dialog
