/*
 * Enters the tutorial framework's types in two registries, so that its controller, tasks and
 * installer can sit in a scene and its steps can run in state machines.
 */
#include "modules/wiring/CoreTutorialComponents.h"

#include "modules/coretutorial/TaskInitTutorial.h"
#include "modules/coretutorial/TutorialActions.h"
#include "modules/coretutorial/TutorialController.h"
#include "modules/wiring/DITutorialControllersInstaller.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterCoreTutorialComponents(platform::ComponentRegistry& registry,
                                    platform::fsm::ActionRegistry& actions) {
    registry.Register<coretutorial::TutorialController>();
    registry.Register<coretutorial::TaskInitTutorial>();
    registry.Register<coretutorial::TaskStopAllTutorials>();
    // The installer is a scene component too, since its list of controllers is a described field.
    // It is registered along with TutorialController because a scene that uses it holds both
    // types.
    registry.Register<DITutorialControllersInstaller>();
    actions.Register<coretutorial::ResumableTutorialStep>();
    actions.Register<coretutorial::FinishTutorial>();
    actions.Register<coretutorial::SetTutorialProgress>();
    actions.Register<coretutorial::TrackTutorialStep>();
    actions.Register<coretutorial::FilterInput>();
    actions.Register<coretutorial::UnfilterInput>();
    actions.Register<coretutorial::PlaySound>();
}

}  // namespace modules::wiring
