/*
 * Puts one authored line into the dialog box and steers input around it. OnEnter saves the current
 * filter, locks input and the camera, shows the line and finishes. The player's dismissal then
 * runs OnLineDispatched, which hides the box first if asked, and Continue, which restores the
 * filter and sends FinishEvent. The action must outlive its own Finish for those callbacks to have
 * an effect, as they hold it weakly.
 */
#include "salon/game/cutscenes/actions/ShowCutSceneDialog.h"

#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/rules/input/IInputService.h"

namespace salon::game::cutscenes::actions {

void ShowCutSceneDialog::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("MessageKey"), MessageKey);
    v("MessageSheet", MessageSheet);
    v("FormatWithVariable", FormatWithVariable);
    v("OnlyDialog", OnlyDialog);
    v("HideOnExit", HideOnExit);
    v("LoveInterest", LoveInterest);
    v("NamePart", NamePart);
    v("DialogType", DialogType);
    v("Face", Face);
    v("Character", Character);
    v("CharacterSide", CharacterSide);
    v("FinishEvent", FinishEvent);
}

void ShowCutSceneDialog::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    select_ = container.TryResolve<modules::select::Primary::ISelectService>();
    input_ = container.TryResolve<rules::IInputService>();
    camera_ = container.TryResolve<modules::camera::Primary::ICameraService>();
    dialog_ = container.TryResolve<IDialogService>();
}

DialogData ShowCutSceneDialog::BuildDialogData() const {
    DialogData data(MessageKey.Value(), MessageSheet.Value());
    data.format = FormatWithVariable.Value();
    // The authored flag is the inverse of the data's: OnlyDialog true gives showCharacterTexture
    // false.
    data.showCharacterTexture = !OnlyDialog.Value();
    data.isLoveInterest = LoveInterest.Value();
    // The enum fields are plain members rather than params, so they are copied without Value().
    data.dialogType = DialogType;
    data.characterType = Character;
    data.faceType = Face;
    data.characterSide = CharacterSide;
    data.namePart = NamePart;
    return data;
}

void ShowCutSceneDialog::OnEnter() {
    // Read before LockInput below puts the dialog's own filter in force; afterwards the earlier
    // one could no longer be saved for Continue.
    previousObjectNameFilter_ = select_ ? select_->ObjectNameFilter() : std::string();
    if (input_) input_->LockInput(DIALOG_BACKGROUND_BUTTON);
    if (camera_) camera_->Lock();
    if (!dialog_) {
        // Without a dialog box nobody can dismiss the line: the cut-scene moves on at once.
        platform::Log::Error("#CutScene# ShowCutSceneDialog has no dialog service; line " +
                             MessageKey.Value() + " is skipped");
        // Same order as the normal path, Finish and then Continue, so the filter set above is also
        // undone when no line is shown.
        Finish();
        Continue();
        return;
    }
    const std::weak_ptr<platform::fsm::Action> self = weak_from_this();
    dialog_->ShowDialog(BuildDialogData(), [self] {
        if (const auto live = self.lock()) static_cast<ShowCutSceneDialog&>(*live).OnLineDispatched();
    });
    // Finishes while the line is still on screen; the machine learns of the dismissal from
    // FinishEvent, not from this call.
    Finish();
}

// With HideOnExit off the box stays up, so the next action can show its line in it without a hide
// and show between.
void ShowCutSceneDialog::OnLineDispatched() {
    if (!HideOnExit.Value() || !dialog_) {
        Continue();
        return;
    }
    const std::weak_ptr<platform::fsm::Action> self = weak_from_this();
    // Continue waits for the end of the hide, so neither the old filter nor the event comes back
    // while the box is still closing.
    dialog_->HideDialog([self] {
        if (const auto live = self.lock()) static_cast<ShowCutSceneDialog&>(*live).Continue();
    });
}

void ShowCutSceneDialog::Continue() {
    if (input_) input_->LockInput(previousObjectNameFilter_);
    SendEvent(FinishEvent);
}

}  // namespace salon::game::cutscenes::actions
