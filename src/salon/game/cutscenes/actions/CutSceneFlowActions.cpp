/*
 * Runs the cut-scene steps that end the cut-scene, pause or resume gameplay and set the game
 * clock. Actions needing a further service extend Inject and call the base version too, which
 * fills the shared ones. All but FinishCutScene call Finish, even when their service is missing.
 */
#include "salon/game/cutscenes/actions/CutSceneFlowActions.h"

#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"

namespace salon::game::cutscenes::actions {

void FinishCutScene::OnEnter() {
    if (!cutSceneSystem_) {
        platform::Log::Error("#CutScene# FinishCutScene has no cut-scene system; the cut-scene goes on");
        return;
    }
    cutSceneSystem_->FinishCurrentCutScene();
}

void PauseGame::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    game_ = container.TryResolve<root::GameSystem>();
}

void PauseGame::OnEnter() {
    if (const auto game = game_.Lock()) game->PauseGameplay();
    Finish();
}

void ResumeGame::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    game_ = container.TryResolve<root::GameSystem>();
}

void ResumeGame::OnEnter() {
    if (const auto game = game_.Lock()) game->ResumeGameplay();
    Finish();
}

void CutSceneSetGameTime::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("NewGameTime"), NewGameTime);
}

void CutSceneSetGameTime::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    time_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

void CutSceneSetGameTime::OnEnter() {
    // Called ahead of the check so that the early return also leaves the action finished.
    Finish();
    if (!time_) return;
    // Passed on unconverted, so 1430 means 14:30. It must precede the tick, or listeners would see
    // the old time.
    time_->SetGameTime(NewGameTime.Value());
    time_->Tick(0.0f);
}

}  // namespace salon::game::cutscenes::actions
