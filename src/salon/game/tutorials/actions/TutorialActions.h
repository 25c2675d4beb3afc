#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/objects/Ref.h"
#include "salon/game/tutorials/eVeskoTutorial.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::select::Primary {
class ISelectService;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace modules::tutorials::Primary {
class ITutorialsService;
}
namespace modules::tutorials::Secondary {
class ITutorialProgressService;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class ICurrencyService;
class IInputService;
}  // namespace salon::rules
namespace salon::game {
class IDialogService;
}
namespace salon::game::root {
class GameSystem;
}
namespace platform::fsm {
class ActionRegistry;
}

namespace salon::game::tutorials {
class VeskoTutorialsHelper;
}

namespace salon::game::tutorials::actions {

// The base of the tutorial actions: the module, the gate and the progress. Every action acts once on
// entering its state.
class TutorialAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    std::shared_ptr<modules::tutorials::Primary::ITutorialsService> tutorialsService_;
    std::shared_ptr<VeskoTutorialsHelper> tutorialsHelper_;
    std::shared_ptr<modules::tutorials::Secondary::ITutorialProgressService> progressService_;
};

// Shows one line of the guide, locking input to the dialog and the camera; finishes at once and sends
// `FinishEvent` once the line is dismissed.
class ShowTutorialDialog final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "ShowTutorialDialog";
    static constexpr std::string_view DIALOG_BUTTON = "DialogBackgroundButton";
    platform::fsm::StringParam MessageKey;
    platform::fsm::StringParam MessageSheet;
    platform::fsm::BoolParam HideOnExit;
    platform::fsm::BoolParam UnlockInputOnExit;
    platform::fsm::BoolParam UnlockCameraOnExit;
    platform::fsm::EventParam FinishEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    void OnLineDismissed();
    void Continue();

    std::shared_ptr<modules::select::Primary::ISelectService> selectService_;
    std::shared_ptr<rules::IInputService> inputService_;
    std::shared_ptr<modules::camera::Primary::ICameraService> cameraService_;
    // Weak: the service keeps this action in the callback of the line it shows.
    std::weak_ptr<IDialogService> dialogService_;
    std::string previousObjectNameFilter_;
};

// Hides the dialog box; finishes once it has hidden.
class HideTutorialDialog final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "HideTutorialDialog";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<IDialogService> dialogService_;
};

class CompleteTutorialStep final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "CompleteTutorialStep";
    eVeskoTutorial tutorial = eVeskoTutorial::INTRO;
    platform::fsm::IntParam step;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Frees input, then finishes the tutorial in the module.
class FinishTutorial final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "FinishTutorial";
    eVeskoTutorial tutorial = eVeskoTutorial::INTRO;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IInputService> inputService_;
};

// Starts the tutorial directly, without the gate.
class StartTutorial final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "StartTutorial";
    eVeskoTutorial tutorial = eVeskoTutorial::INTRO;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class EnableTutorialLock final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "EnableTutorialLock";
    eTutorialLock tutorialLock = eTutorialLock::TIME_FLOW;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class DisableTutorialLock final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "DisableTutorialLock";
    eTutorialLock tutorialLock = eTutorialLock::TIME_FLOW;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class DisableAllTutorialLocks final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "DisableAllTutorialLocks";
    void OnEnter() override;
};

// Pauses gameplay. Registered under a tutorial name: the plain name belongs to another machine family.
class PauseGame final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "TutorialPauseGame";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> gameSystem_;
};

// Resumes gameplay, unless a cut-scene plays.
class TutorialResumeGame final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "TutorialResumeGame";
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    platform::Ref<root::GameSystem> gameSystem_;
};

// Sets the clock to hour:minute and ticks it once by one second, so its listeners see the change.
class SetGameTime final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "TutorialSetGameTime";
    platform::fsm::IntParam hour;
    platform::fsm::IntParam minute;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
};

// Credits Constant + Variable as tutorial money.
class AddMoney final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "AddMoney";
    platform::fsm::IntParam Constant;
    platform::fsm::IntParam Variable;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::ICurrencyService> currencyService_;
};

// Centres (and, with a zoom point, zooms) the camera on a salon zone; a zone that is not one is logged.
class LockCameraOnZone final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "TutorialLockCameraOnZone";
    static constexpr float ZOOM_DURATION = 0.3f;
    static constexpr float MOVE_DURATION = 0.5f;
    platform::fsm::StringParam ZoneId;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::camera::Primary::ICameraService> cameraService_;
};

// Sends exactly one of its two events.
class CheckFsmBool final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "CheckFsmBool";
    platform::fsm::BoolParam variable;
    platform::fsm::EventParam trueEvent;
    platform::fsm::EventParam falseEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// Switches the tutorial collider of the named object; a name without one is logged.
class EnableTutorialCollider final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "EnableTutorialCollider";
    platform::fsm::StringParam name;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class DisableTutorialCollider final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "DisableTutorialCollider";
    platform::fsm::StringParam name;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

class DisableAllTutorialColliders final : public TutorialAction {
  public:
    static constexpr std::string_view kTypeName = "DisableAllTutorialColliders";
    void OnEnter() override;
};

void RegisterTutorialActions(platform::fsm::ActionRegistry& actions);

}  // namespace salon::game::tutorials::actions
