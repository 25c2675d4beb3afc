#include "salon/game/cutscenes/actions/CutSceneFlowActions.h"

#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/log/Log.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"

namespace salon::game::cutscenes::actions {

void CutSceneAction::Inject(platform::DiContainer& container) {
    _cutSceneSystem = container.TryResolve<rules::ICutSceneSystem>();
}

void FinishCutScene::OnEnter() {
    if (!_cutSceneSystem) {
        platform::Log::Error("#CutScene# FinishCutScene has no cut-scene system; the cut-scene goes on");
        return;
    }
    _cutSceneSystem->FinishCurrentCutScene();
}

void PauseGame::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    _game = container.TryResolve<root::GameSystem>();
}

void PauseGame::OnEnter() {
    if (const auto game = _game.Lock()) game->PauseGameplay();
    Finish();
}

void ResumeGame::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    _game = container.TryResolve<root::GameSystem>();
}

void ResumeGame::OnEnter() {
    if (const auto game = _game.Lock()) game->ResumeGameplay();
    Finish();
}

void CutSceneSetGameTime::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("NewGameTime"), NewGameTime);
}

void CutSceneSetGameTime::Inject(platform::DiContainer& container) {
    CutSceneAction::Inject(container);
    _time = container.TryResolve<modules::time::Primary::ITimeService>();
}

void CutSceneSetGameTime::OnEnter() {
    Finish();
    if (!_time) return;
    _time->SetGameTime(NewGameTime.Value());
    _time->Tick(0.0f);
}

}  // namespace salon::game::cutscenes::actions
