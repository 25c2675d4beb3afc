/*
 * Types a dialog line by putting the whole text in the label and tweening the count of visible
 * characters from 0 to its length. ShowLine also sets the name plates and the bubble's tail for
 * the speaker. It shares lineSequence_ and isPlayingLine_ with CompleteLine and IsPlayingLine, and
 * a line that ends by itself runs the same callback as one cut short.
 */
#include "salon/ui/dialog/DialogMessageWidget.h"

#include <algorithm>

#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "salon/ui/dialog/DialogTexts.h"

namespace salon::ui::dialog {
namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto target = object.Get()) target->SetActive(active);
}

void SetName(const platform::Ref<platform::ui::Text>& label, const std::string& name) {
    if (const auto text = label.Get()) text->text = name;
}

}  // namespace

void DialogMessageWidget::Initialize() {
    if (const auto object = gameObject().Get())
        canvasGroup_ = object->GetComponent<platform::ui::CanvasGroup>();
}

void DialogMessageWidget::Dispose() { canvasGroup_.Reset(); }

void DialogMessageWidget::HideNames() {
    SetActive(leftNameParent, false);
    SetActive(rightNameParent, false);
}

void DialogMessageWidget::ClearText() {
    if (const auto label = messageLabel.Get()) {
        label->text.clear();
        label->maxVisibleCharacters = 0;
    }
}

// A side other than LEFT or RIGHT leaves the tail as the last line turned it.
void DialogMessageWidget::SetBubbleSide(game::eDialogCharacterSide side) {
    const auto tail = thinkingBubble.Get();
    if (!tail) return;
    if (side == game::eDialogCharacterSide::RIGHT)
        tail->transform().SetLocalRotation(platform::Quaternion::Euler(0, 180, 0));
    else if (side == game::eDialogCharacterSide::LEFT)
        tail->transform().SetLocalRotation(platform::Quaternion::Identity());
}

void DialogMessageWidget::ShowLine(const std::string& characterName, game::eDialogCharacterSide side,
                                   const std::string& text, int charactersPerSecond,
                                   std::function<void()> onFinished) {
    using Side = game::eDialogCharacterSide;
    if (side == Side::NONE) {
        HideNames();
    } else if (side == Side::LEFT) {
        SetActive(leftNameParent, true);
        SetActive(rightNameParent, false);
        SetName(characterLeftName, characterName);
    } else if (side == Side::RIGHT) {
        SetActive(leftNameParent, false);
        SetActive(rightNameParent, true);
        SetName(characterRightName, characterName);
    }
    SetBubbleSide(side);

    const auto label = messageLabel.Get();
    const auto* world = GetWorld();
    // Without a label or a tween manager nothing can be typed, so the callback runs before
    // ShowLine returns and the caller's flow does not stall.
    if (!label || !world || !world->tweens()) {
        if (label) {
            label->text = text;
            label->maxVisibleCharacters = -1;
        }
        if (onFinished) onFinished();
        return;
    }
    // Has to come before the new text is set: completing the old line writes its own character
    // count to this same label.
    CompleteLine();
    label->text = text;
    label->maxVisibleCharacters = 0;
    const int length = TextLength(text);
    // 40 characters at 20 per second take 2 seconds. A rate of 0 or less counts as 1, which avoids
    // dividing by zero.
    const float duration = static_cast<float>(length) / static_cast<float>(std::max(1, charactersPerSecond));
    auto& tweens = *world->tweens();
    // The tween captures the label reference and not the widget, so it can outlast the widget.
    const auto labelRef = messageLabel;
    auto typing = tweens.To<int>(
        [labelRef] {
            const auto target = labelRef.Get();
            return target ? std::max(0, target->maxVisibleCharacters) : 0;
        },
        [labelRef](const int& count) {
            if (const auto target = labelRef.Get()) target->maxVisibleCharacters = count;
        },
        length, duration);
    typing->SetEase(platform::tween::Ease::Linear);
    lineSequence_ = tweens.CreateSequence();
    lineSequence_->SetId(kTweenId);
    lineSequence_->Append(typing);
    isPlayingLine_ = true;
    const auto self = platform::RefTo<DialogMessageWidget>(*this);
    lineSequence_->OnComplete([self, onFinished = std::move(onFinished)] {
        // Cleared before the callback, so that a listener asking IsPlayingLine is told the line is
        // over.
        if (const auto widget = self.Get()) widget->isPlayingLine_ = false;
        if (onFinished) onFinished();
    });
}

bool DialogMessageWidget::IsPlayingLine() const {
    // The flag alone would stay true for a sequence killed before completion, so the sequence's
    // own state is checked too.
    return isPlayingLine_ && lineSequence_ && lineSequence_->IsActive() && !lineSequence_->IsComplete();
}

void DialogMessageWidget::CompleteLine() {
    if (IsPlayingLine()) lineSequence_->Complete(true);
    isPlayingLine_ = false;
}

}  // namespace salon::ui::dialog
