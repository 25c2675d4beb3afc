#include "modules/wiring/CoreTutorialComponents.h"

#include "modules/coretutorial/TaskInitTutorial.h"
#include "modules/coretutorial/TutorialActions.h"
#include "modules/coretutorial/TutorialController.h"
#include "modules/wiring/DITutorialControllersInstaller.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::coretutorial {

void RegisterCoreTutorialComponents(platform::ComponentRegistry& registry,
                                    platform::fsm::ActionRegistry& actions) {
    registry.Register<TutorialController>();
    registry.Register<TaskInitTutorial>();
    registry.Register<TaskStopAllTutorials>();
    registry.Register<DITutorialControllersInstaller>();
    actions.Register<ResumableTutorialStep>();
    actions.Register<FinishTutorial>();
    actions.Register<SetTutorialProgress>();
    actions.Register<TrackTutorialStep>();
    actions.Register<FilterInput>();
    actions.Register<UnfilterInput>();
    actions.Register<PlaySound>();
}

}  // namespace modules::coretutorial
