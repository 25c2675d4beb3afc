/*
 * Fills two registries with the classes of the salon rules: one for scene components, one for
 * state-machine actions. Each class is passed as a template argument, so its full definition must
 * be included here, not just a forward declaration.
 */
#include "salon/rules/wiring/RulesComponents.h"

#include "core/visuals/InteriorArea.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/rules/clients/ClientExpenseView.h"
#include "salon/rules/cutscenes/CutSceneView.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/doors/DoorSensor.h"
#include "salon/rules/doors/DoorView.h"
#include "salon/rules/emotes/EmoteView.h"
#include "salon/rules/employees/EmployeePeopleView.h"
#include "salon/rules/input/InputActions.h"
#include "salon/rules/jobs/VeskoTimedJobView.h"
#include "salon/rules/managers/ManagerView.h"
#include "salon/rules/people/PeopleStyleBlueprintContainerReference.h"
#include "salon/rules/people/VeskoPeopleFX.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"
#include "salon/rules/vfx/Vfx.h"
#include "salon/rules/wiring/EmotesModuleInstaller.h"
#include "salon/rules/wiring/VfxModuleInstaller.h"
#include "salon/rules/zones/views/CutsceneSlotView.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"
#include "salon/rules/zones/views/UpgradeableZoneView.h"
#include "salon/rules/zones/views/VeskoSlotView.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::rules {

// Vfx and EmotesModuleInstaller show the form of such a class: a kTypeName and a Describe that
// visits the authored fields. A new scene component of the salon rules needs its own line in this
// list.
void RegisterRulesComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoZoneView>();
    registry.Register<UpgradeableZoneView>();
    registry.Register<ReceptionZoneView>();
    registry.Register<VeskoSlotView>();
    registry.Register<CutsceneSlotView>();
    registry.Register<VeskoZoneBuildJobView>();
    registry.Register<VeskoTimedJobView>();
    registry.Register<VeskoPeopleView>();
    registry.Register<VeskoPeopleFX>();
    registry.Register<PeopleStyleBlueprintContainerReference>();
    registry.Register<StyleColorMaterialChanger>();
    registry.Register<StyleInteriorMaterialChanger>();
    // This one belongs to core and not to the salon rules, but is registered along with them.
    registry.Register<core::InteriorArea>();
    registry.Register<EmployeePeopleView>();
    registry.Register<EmoteView>();
    // An installer is a component when it carries authored references, here the pool container and
    // the emote blueprint. Installers without fields, such as ShopModuleInstaller, are not in this
    // list.
    registry.Register<EmotesModuleInstaller>();
    registry.Register<DoorActivator>();
    registry.Register<DoorSensor>();
    registry.Register<DoorView>();
    registry.Register<ManagerView>();
    // Vfx describes its type alone, so the listener and the particle effect are not authored but
    // set by Vfx::Initialize.
    registry.Register<Vfx>();
    registry.Register<VfxModuleInstaller>();
    registry.Register<ClientExpenseView>();
    registry.Register<CutSceneView>();
}

// The class name is the key, so a state machine that refers to "LockInput" depends on that name
// staying as it is.
void RegisterRulesActions(platform::fsm::ActionRegistry& actions) {
    actions.Register<LockInput>();
    actions.Register<LockInputToElement>();
    actions.Register<UnlockInput>();
}

}  // namespace salon::rules
