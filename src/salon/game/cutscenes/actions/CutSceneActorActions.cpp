/*
 * Registers the actor and camera actions with the action registry; a new action of either kind
 * needs its own line in the function below. The shared bases, such as MoveActorAction, are not
 * registered.
 */
#include "salon/game/cutscenes/actions/CutSceneActorActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "salon/game/cutscenes/actions/ActorActions.h"
#include "salon/game/cutscenes/actions/CameraActions.h"

namespace salon::game::cutscenes {

void RegisterCutSceneActorActions(platform::fsm::ActionRegistry& actions) {
    using namespace cutscenes::actions;
    // Actors.
    actions.Register<SpawnActor>();
    actions.Register<DespawnActor>();
    actions.Register<AnimateActor>();
    actions.Register<SetActorStyle>();
    // Goes by its kTypeName, "SetActorWalkType", which differs from the class name.
    actions.Register<SetWalkType>();
    actions.Register<MoveActorToSlot>();
    actions.Register<MoveActorToZone>();
    actions.Register<TeleportActorInToSlot>();
    actions.Register<TeleportActorInToZone>();
    // Camera.
    actions.Register<CameraZoom>();
    actions.Register<LockCameraOnPerson>();
    actions.Register<LockCameraOnSlot>();
    actions.Register<LockCameraOnZone>();
    actions.Register<UnlockCamera>();
}

}  // namespace salon::game::cutscenes
