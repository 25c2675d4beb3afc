/*
 * Hands each cut-scene action type to the registry passed in, one Register call per type, and
 * keeps nothing itself. The types come from the included flow, screen, zone and dialog headers.
 */
#include "salon/game/cutscenes/actions/CutSceneGameActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/cutscenes/actions/CutSceneFlowActions.h"
#include "salon/game/cutscenes/actions/CutSceneScreenActions.h"
#include "salon/game/cutscenes/actions/CutSceneZoneActions.h"
#include "salon/game/cutscenes/actions/ShowCutSceneDialog.h"

namespace salon::game {

// The registry is borrowed for the length of the call only. An action class added to one of these
// headers is not registered by this function until it gets its own line below.
void RegisterCutSceneGameActions(platform::fsm::ActionRegistry& actions) {
    using namespace cutscenes::actions;
    actions.Register<FinishCutScene>();
    actions.Register<PauseGame>();
    actions.Register<ResumeGame>();
    actions.Register<CutSceneSetGameTime>();
    actions.Register<ShowCutSceneDialog>();
    actions.Register<ShowBlackCover>();
    actions.Register<HideBlackCover>();
    actions.Register<HideHeader>();
    actions.Register<ShowHeader>();
    actions.Register<HideMainMenu>();
    actions.Register<ShowMainMenu>();
    actions.Register<ShowLoveInterestSelectionMenu>();
    actions.Register<ShowNewDayWidget>();
    actions.Register<ChangeZoneStyle>();
    actions.Register<LevelUpZone>();
    actions.Register<UnlockZone>();
    actions.Register<ShowZoneStyleChangeMenu>();
}

}  // namespace salon::game
