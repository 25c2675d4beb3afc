/*
 * Makes the developer tools' component types known to a component registry given by the caller.
 * The list covers the overlay, the component that fills it with pages, the cheats and the
 * components of two demos. It keeps no state of its own, so what is registered lives entirely in
 * the registry that was passed in.
 */
#include "devtools/wiring/DevToolsComponents.h"

#include "devtools/cheats/EmployeeHacks.h"
#include "devtools/cheats/PlaceholderHacks.h"
#include "devtools/cheats/StoryHacks.h"
#include "devtools/cheats/SystemHacks.h"
#include "devtools/cheats/TestNotificationGenerator.h"
#include "devtools/demos/fsm/FSMDemoController.h"
#include "devtools/demos/walk/WalkDemoController.h"
#include "devtools/demos/walk/WalkTestInstaller.h"
#include "devtools/demos/walk/WalkTestUnit.h"
#include "devtools/demos/walk/WalkTestUnitController.h"
#include "devtools/overlay/GameEditor.h"
#include "devtools/pages/GameEditorRegister.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace devtools {

// Each line passes a type as a template argument and no object, so the full class definition has
// to be included above. A new developer component needs both its header and a line here. Listing a
// type does not order its start: GameEditorRegister still needs an overlay that is awake when it
// runs.
void RegisterDevToolsComponents(platform::ComponentRegistry& registry) {
    registry.Register<overlay::GameEditor>();
    registry.Register<pages::GameEditorRegister>();
    registry.Register<cheats::SystemHacks>();
    registry.Register<cheats::EmployeeHacks>();
    registry.Register<cheats::StoryHacks>();
    registry.Register<cheats::ManagerHacks>();
    registry.Register<cheats::SpawnHacks>();
    registry.Register<cheats::BoosterHacks>();
    registry.Register<cheats::CampaignHacks>();
    registry.Register<cheats::CardHacks>();
    registry.Register<cheats::CurrencyHacks>();
    registry.Register<cheats::CutSceneHacks>();
    registry.Register<cheats::ShowMenusHacks>();
    registry.Register<cheats::ZonesHacks>();
    registry.Register<cheats::TestNotificationGenerator>();
    registry.Register<demos::fsm::FSMDemoController>();
    registry.Register<demos::walk::WalkDemoController>();
    registry.Register<demos::walk::WalkTestUnitController>();
    registry.Register<demos::walk::WalkTestUnit>();
    registry.Register<demos::walk::WalkTestInstaller>();
}

}  // namespace devtools
