#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "salon/game/cutscenes/actions/CutSceneFlowActions.h"
#include "salon/game/dialog/DialogData.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::select::Primary {
class ISelectService;
}
namespace salon::rules {
class IInputService;
}
namespace salon::game {
class IDialogService;
}

namespace salon::game::cutscenes::actions {

// Shows one dialog line with input locked to the dialog's background and finishes; once the player
// dismisses the line (and the box has hidden, with `HideOnExit`), the input filter in force before comes
// back and `FinishEvent` is sent. The camera stays locked.
class ShowCutSceneDialog final : public CutSceneAction {
  public:
    static constexpr std::string_view kTypeName = "ShowCutSceneDialog";
    static constexpr const char* DIALOG_BACKGROUND_BUTTON = "DialogBackgroundButton";

    platform::fsm::StringParam MessageKey;
    platform::fsm::StringParam MessageSheet;
    platform::fsm::StringParam FormatWithVariable;
    platform::fsm::BoolParam OnlyDialog;
    platform::fsm::BoolParam HideOnExit;
    platform::fsm::BoolParam LoveInterest;
    rules::eNamePart NamePart = rules::eNamePart::NONE;
    eDialogType DialogType = eDialogType::SIMPLE;
    eDialogFaceType Face = eDialogFaceType::NEUTRAL;
    rules::eDialogCharacterType Character = rules::eDialogCharacterType::PROTAGONIST;
    eDialogCharacterSide CharacterSide = eDialogCharacterSide::LEFT;
    platform::fsm::EventParam FinishEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

    // The line the authored fields describe.
    [[nodiscard]] DialogData BuildDialogData() const;

  private:
    void OnLineDispatched();
    void Continue();

    std::shared_ptr<modules::select::Primary::ISelectService> select_;
    std::shared_ptr<rules::IInputService> input_;
    std::shared_ptr<modules::camera::Primary::ICameraService> camera_;
    std::shared_ptr<IDialogService> dialog_;
    std::string previousObjectNameFilter_;
};

}  // namespace salon::game::cutscenes::actions
