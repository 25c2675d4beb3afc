/*
 * Runs the single steps of a tutorial from a state machine: dialog lines, locks, pausing, the
 * clock, money, the camera and colliders. Inject fetches the services an action needs, Describe
 * names its parameters to a visitor, and OnEnter does the work. A service that could not be
 * resolved stays null, so calls through it are guarded and the action still finishes. Finishing
 * normally happens inside OnEnter, but HideTutorialDialog waits for a callback, and
 * ShowTutorialDialog finishes first and sends its event later.
 */
#include "salon/game/tutorials/actions/TutorialActions.h"

#include "modules/camera/Primary/ICameraService.h"
#include "modules/select/Primary/ISelectService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/tutorials/TutorialCollider.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/input/IInputService.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::tutorials::actions {

namespace {

void LogFailure(const std::string& message) { platform::Log::Error("#Tutorial# " + message); }

// The tutorial collider of the named object, or none (logged).
TutorialCollider* FindCollider(const platform::fsm::Action& action, const std::string& name) {
    // A missing owner or world yields an empty reference, so it ends in the same log line as a
    // name that matches nothing.
    const auto owner = action.Owner();
    const auto* object = owner.Get();
    auto* world = object ? object->GetWorld() : nullptr;
    const auto target = world ? world->Find(name) : platform::Ref<platform::GameObject>();
    if (!target) {
        LogFailure("Unable to find object with name " + name);
        return nullptr;
    }
    auto* collider = target->GetComponent<TutorialCollider>().Get();
    if (!collider) LogFailure("The object " + name + " has no tutorial collider");
    return collider;
}

}  // namespace

// Derived overrides call this first; one that skipped it would leave these three pointers null,
// and the guards in OnEnter would silently drop the calls made through them.
void TutorialAction::Inject(platform::DiContainer& container) {
    tutorialsService_ = container.TryResolve<modules::tutorials::Primary::ITutorialsService>();
    tutorialsHelper_ = container.TryResolve<VeskoTutorialsHelper>();
    progressService_ = container.TryResolve<modules::tutorials::Secondary::ITutorialProgressService>();
}

// The visitor learns of a parameter only through the pair passed here, so a new parameter needs
// its own line.
void ShowTutorialDialog::Describe(platform::fsm::ParamVisitor& v) {
    v("MessageKey", MessageKey);
    v("MessageSheet", MessageSheet);
    v("HideOnExit", HideOnExit);
    v("UnlockInputOnExit", UnlockInputOnExit);
    v("UnlockCameraOnExit", UnlockCameraOnExit);
    v("FinishEvent", FinishEvent);
}

// The dialog service is stored as a weak pointer, so something else has to keep it alive, and each
// later use locks it again.
void ShowTutorialDialog::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    selectService_ = container.TryResolve<modules::select::Primary::ISelectService>();
    inputService_ = container.TryResolve<rules::IInputService>();
    cameraService_ = container.TryResolve<modules::camera::Primary::ICameraService>();
    dialogService_ = container.TryResolve<IDialogService>();
}

void ShowTutorialDialog::OnEnter() {
    // Read before LockInput below, because Continue puts this filter back as the one in force
    // before the line. Without a select service it stays empty, which Continue treats as free
    // input.
    previousObjectNameFilter_ = selectService_ ? selectService_->ObjectNameFilter() : std::string();
    if (inputService_) inputService_->LockInput(std::string(DIALOG_BUTTON));
    if (cameraService_) cameraService_->Lock();
    const auto dialog = dialogService_.lock();
    if (!dialog) {
        LogFailure("ShowTutorialDialog has no dialog service; " + MessageKey.Value() + " is not shown");
        Finish();
        return;
    }
    const DialogData data(MessageKey.Value(), MessageSheet.Value(), false, eDialogType::SIMPLE,
                          rules::eDialogCharacterType::NONE, eDialogFaceType::NONE,
                          eDialogCharacterSide::NONE, false, rules::eNamePart::NONE);
    // The callback arrives on a later frame; it holds the action so a left state still completes the line.
    dialog->ShowDialog(data, [self = std::static_pointer_cast<ShowTutorialDialog>(shared_from_this())] {
        self->OnLineDismissed();
    });
    // This does not wait for the player. A state that must last until the line is dismissed has to
    // be left on FinishEvent, not on the action being finished.
    Finish();
}

// Runs when the player dismisses the line. With HideOnExit set, Continue waits until the box has
// hidden; if the dialog service has gone by then, Continue runs directly so that FinishEvent is
// still sent.
void ShowTutorialDialog::OnLineDismissed() {
    const auto dialog = dialogService_.lock();
    if (HideOnExit.Value() && dialog) {
        dialog->HideDialog(
            [self = std::static_pointer_cast<ShowTutorialDialog>(shared_from_this())] { self->Continue(); });
        return;
    }
    Continue();
}

// Settles input and the camera before sending FinishEvent, so whatever the event starts finds them
// in their final state. With UnlockInputOnExit off and a saved filter of "ShopButton", input is
// locked to "ShopButton" again; with an empty filter it is freed. With UnlockCameraOnExit off, the
// camera lock taken in OnEnter is left for a later action to release.
void ShowTutorialDialog::Continue() {
    if (UnlockInputOnExit.Value()) {
        if (inputService_) inputService_->UnlockInput();
        if (const auto dialog = dialogService_.lock()) dialog->AllowSceneInteraction(true);
    } else if (inputService_) {
        // The lock of an earlier action, or free input, as it was before the line.
        if (previousObjectNameFilter_.empty())
            inputService_->UnlockInput();
        else
            inputService_->LockInput(previousObjectNameFilter_);
    }
    if (UnlockCameraOnExit.Value() && cameraService_) cameraService_->Unlock();
    SendEvent(FinishEvent);
}

void HideTutorialDialog::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    dialogService_ = container.TryResolve<IDialogService>();
}

// Without a service no callback would ever come, so the action finishes at once instead of holding
// its state open. Otherwise the callback keeps the action alive until the box has hidden.
void HideTutorialDialog::OnEnter() {
    if (!dialogService_) {
        Finish();
        return;
    }
    dialogService_->HideDialog([self = shared_from_this()] { self->Finish(); });
}

void CompleteTutorialStep::Describe(platform::fsm::ParamVisitor& v) {
    v("tutorial", tutorial);
    v("step", step);
}

void CompleteTutorialStep::OnEnter() {
    if (progressService_) progressService_->CompleteStep(TutorialName(tutorial), step.Value());
    Finish();
}

void FinishTutorial::Describe(platform::fsm::ParamVisitor& v) { v("tutorial", tutorial); }

void FinishTutorial::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    inputService_ = container.TryResolve<rules::IInputService>();
}

// By the time the module hears that the tutorial is over, this action is finished and input is
// free, so anything the module does in response is not held back by this tutorial's input lock.
void FinishTutorial::OnEnter() {
    Finish();
    if (inputService_) inputService_->UnlockInput();
    if (tutorialsService_) tutorialsService_->FinishTutorial(TutorialName(tutorial));
}

void StartTutorial::Describe(platform::fsm::ParamVisitor& v) { v("tutorial", tutorial); }

void StartTutorial::OnEnter() {
    Finish();
    if (tutorialsService_) tutorialsService_->StartTutorial(TutorialName(tutorial));
}

void EnableTutorialLock::Describe(platform::fsm::ParamVisitor& v) { v("tutorialLock", tutorialLock); }

void EnableTutorialLock::OnEnter() {
    if (tutorialsHelper_) tutorialsHelper_->EnableTutorialLock(tutorialLock);
    Finish();
}

void DisableTutorialLock::Describe(platform::fsm::ParamVisitor& v) { v("tutorialLock", tutorialLock); }

void DisableTutorialLock::OnEnter() {
    if (tutorialsHelper_) tutorialsHelper_->DisableTutorialLock(tutorialLock);
    Finish();
}

// Clears the whole list in the helper, including locks that other actions set.
void DisableAllTutorialLocks::OnEnter() {
    if (tutorialsHelper_) tutorialsHelper_->DisableAllTutorialLocks();
    Finish();
}

void PauseGame::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    gameSystem_ = container.TryResolveRef<root::GameSystem>();
}

void PauseGame::OnEnter() {
    if (auto* game = gameSystem_.Get()) game->PauseGameplay();
    Finish();
}

void TutorialResumeGame::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    gameSystem_ = container.TryResolveRef<root::GameSystem>();
}

void TutorialResumeGame::OnEnter() {
    auto* game = gameSystem_.Get();
    // Either source is enough to block the resume: the helper's check or the game's own flag. A
    // blocked resume is not retried here, and the action finishes all the same.
    const bool cutScene =
        (tutorialsHelper_ && tutorialsHelper_->IsAnyCutScenePlaying()) || (game && game->IsCutsceneRunning);
    if (game && !cutScene) game->ResumeGameplay();
    Finish();
}

void SetGameTime::Describe(platform::fsm::ParamVisitor& v) {
    v("hour", hour);
    v("minute", minute);
}

void SetGameTime::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

void SetGameTime::OnEnter() {
    Finish();
    if (!timeService_) {
        LogFailure("SetGameTime has no time service; the clock stays");
        return;
    }
    // The clock value packs the time as hour * 100 + minute: 9 and 30 give 930, 14 and 5 give
    // 1405. It is not a count of minutes, and the parameters are passed on without a range check.
    timeService_->SetGameTime(hour.Value() * 100 + minute.Value());
    timeService_->Tick(1.0f);
}

void AddMoney::Describe(platform::fsm::ParamVisitor& v) {
    v("Constant", Constant);
    v("Variable", Variable);
}

void AddMoney::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
}

void AddMoney::OnEnter() {
    // The cast makes the sum a double addition, so two large int values cannot overflow. Constant
    // 100 with Variable 50 credits 150.
    if (currencyService_)
        currencyService_->AddMoney(static_cast<double>(Constant.Value()) + Variable.Value(), "Money",
                                   rules::eCurrencyConcept::Tutorial);
    Finish();
}

void LockCameraOnZone::Describe(platform::fsm::ParamVisitor& v) { v("ZoneId", ZoneId); }

void LockCameraOnZone::Inject(platform::DiContainer& container) {
    TutorialAction::Inject(container);
    zonesSystem_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    cameraService_ = container.TryResolve<modules::camera::Primary::ICameraService>();
}

// A null passes through each cast, so a missing zones system, an unknown id, another kind of zone
// and a missing view all end in the one check on the view.
void LockCameraOnZone::OnEnter() {
    Finish();
    const auto zone = std::dynamic_pointer_cast<rules::VeskoZoneController>(
        zonesSystem_ ? zonesSystem_->Find(ZoneId.Value()) : nullptr);
    const auto* view = zone ? dynamic_cast<const rules::VeskoZoneView*>(zone->View().Get()) : nullptr;
    if (!view) {
        LogFailure("LockCameraOnZone: " + ZoneId.Value() + " is not a salon zone");
        return;
    }
    if (!cameraService_) return;
    // Both the flag and a live reference are needed to use the zoom point. Otherwise the camera
    // centres on the zone's own object and its zoom is left as it was.
    if (const auto* zoomPoint = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr) {
        cameraService_->ZoomTo(zoomPoint->zoom, ZOOM_DURATION);
        (void)cameraService_->CenterOn(zoomPoint->position(), MOVE_DURATION);
    } else {
        (void)cameraService_->CenterOn(view->gameObject()->transform().position(), MOVE_DURATION);
    }
}

void CheckFsmBool::Describe(platform::fsm::ParamVisitor& v) {
    v("variable", variable);
    v("trueEvent", trueEvent);
    v("falseEvent", falseEvent);
}

// Finishes before sending, because the event may move the machine on to another state.
void CheckFsmBool::OnEnter() {
    Finish();
    SendEvent(variable.Value() ? trueEvent : falseEvent);
}

void EnableTutorialCollider::Describe(platform::fsm::ParamVisitor& v) { v("name", name); }

// A failed lookup is logged by FindCollider, and the action still finishes, so a mistyped name
// does not stall the state.
void EnableTutorialCollider::OnEnter() {
    if (auto* collider = FindCollider(*this, name.Value())) collider->Enable();
    Finish();
}

void DisableTutorialCollider::Describe(platform::fsm::ParamVisitor& v) { v("name", name); }

void DisableTutorialCollider::OnEnter() {
    if (auto* collider = FindCollider(*this, name.Value())) collider->Disable();
    Finish();
}

void DisableAllTutorialColliders::OnEnter() {
    const auto owner = Owner();
    const auto* object = owner.Get();
    if (auto* world = object ? object->GetWorld() : nullptr)
        for (const auto& collider : world->FindObjectsOfType<TutorialCollider>(true))
            if (auto* live = collider.Get()) live->Disable();
    Finish();
}

// A new action class needs a line here. Graphs refer to an action by its kTypeName, which can
// differ from the class name: PauseGame is TutorialPauseGame, and SetGameTime is
// TutorialSetGameTime.
void RegisterTutorialActions(platform::fsm::ActionRegistry& actions) {
    actions.Register<ShowTutorialDialog>();
    actions.Register<HideTutorialDialog>();
    actions.Register<CompleteTutorialStep>();
    actions.Register<FinishTutorial>();
    actions.Register<StartTutorial>();
    actions.Register<EnableTutorialLock>();
    actions.Register<DisableTutorialLock>();
    actions.Register<DisableAllTutorialLocks>();
    actions.Register<PauseGame>();
    actions.Register<TutorialResumeGame>();
    actions.Register<SetGameTime>();
    actions.Register<AddMoney>();
    actions.Register<LockCameraOnZone>();
    actions.Register<CheckFsmBool>();
    actions.Register<EnableTutorialCollider>();
    actions.Register<DisableTutorialCollider>();
    actions.Register<DisableAllTutorialColliders>();
}

}  // namespace salon::game::tutorials::actions
