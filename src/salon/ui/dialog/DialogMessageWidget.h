#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "salon/game/dialog/DialogData.h"

namespace salon::ui::dialog {

// One bubble of the dialog box (speech or thought): the name plates on either side and the line, typed
// out a character at a time.
class DialogMessageWidget : public platform::Cloneable<DialogMessageWidget> {
  public:
    static constexpr std::string_view kTypeName = "DialogMessageWidget";
    static constexpr const char* kCharactersSheet = "CHARACTERS";
    static constexpr const char* kTweenId = "UI";

    // Set on the scene object.
    platform::Ref<platform::ui::Text> characterLeftName;
    platform::Ref<platform::ui::Text> characterRightName;
    platform::Ref<platform::GameObject> leftNameParent;
    platform::Ref<platform::GameObject> rightNameParent;
    platform::Ref<platform::ui::Text> messageLabel;
    // The thought bubble's tail, turned towards the speaker; optional.
    platform::Ref<platform::GameObject> thinkingBubble;

    template <class V>
    void Describe(V& v) {
        v("_characterLeftName", characterLeftName);
        v("_characterRightName", characterRightName);
        v("_leftNameParent", leftNameParent);
        v("_rightNameParent", rightNameParent);
        v("_messageLabel", messageLabel);
        v("_thinkingBubble", thinkingBubble);
    }

    DialogMessageWidget() = default;
    DialogMessageWidget(const DialogMessageWidget& other)
        : Cloneable(other),
          characterLeftName(other.characterLeftName),
          characterRightName(other.characterRightName),
          leftNameParent(other.leftNameParent),
          rightNameParent(other.rightNameParent),
          messageLabel(other.messageLabel),
          thinkingBubble(other.thinkingBubble) {}

    // Takes the widget's canvas group.
    void Initialize();
    void Dispose();
    [[nodiscard]] const platform::Ref<platform::ui::CanvasGroup>& canvasGroup() const { return canvasGroup_; }

    void HideNames();
    void ClearText();
    // Turns the thought bubble's tail towards the speaker's side.
    void SetBubbleSide(game::eDialogCharacterSide side);
    // Shows the name plate and types `text` at `charactersPerSecond`; a line still typing is completed first.
    // `onFinished` runs when the whole line shows.
    void ShowLine(const std::string& characterName, game::eDialogCharacterSide side, const std::string& text,
                  int charactersPerSecond, std::function<void()> onFinished);
    // Whether a line is still being typed.
    [[nodiscard]] bool IsPlayingLine() const;
    // Shows the whole line at once (its completion runs).
    void CompleteLine();

  private:
    platform::Ref<platform::ui::CanvasGroup> canvasGroup_;
    platform::tween::SequencePtr lineSequence_;
    bool isPlayingLine_ = false;
};

}  // namespace salon::ui::dialog
