/*
 * Teaches the component registry to read a MachineComponent from JSON fields. The reader applies
 * the update mode, obtains a definition from the library, hands it to the component, and then
 * fills the resulting machine's object variables from the scene.
 */
#include "platform/wiring/FsmComponents.h"

#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::wiring {

namespace {

// "objects": {"<variable>": <scene reference>, ...} sets the machine's scene-object variables to objects
// of the same scene file, as a machine placed in a scene holds its scene's objects.
void BindSceneObjects(fsm::MachineComponent& component, const ComponentRegistry::Json& fields,
                      const ReferenceResolver& resolver) {
    // The field is optional; a missing one is accepted silently, while a wrong type is logged.
    const auto objects = fields.find("objects");
    if (objects == fields.end()) return;
    if (!objects->is_object()) {
        Log::Error("#Fsm# MachineComponent on " + component.name() + ": \"objects\" is not an object");
        return;
    }
    fsm::Machine* machine = component.GetMachine();
    if (!machine) return;  // the machine file was refused; the reader said why
    for (const auto& [name, reference] : objects->items()) {
        // The lookup is by name and type, so a variable of another type is reported as missing
        // too. The loop then goes on with the remaining names.
        const auto variable = machine->GetVariables().Find<Ref<GameObject>>(name);
        if (!variable) {
            Log::Error("#Fsm# MachineComponent on " + component.name() +
                       ": the machine has no gameObject variable '" + name + "'");
            continue;
        }
        variable->value = resolver.ResolveObject(reference);
    }
}

}  // namespace

// The reader captures the shared pointer by value, which keeps the library alive as long as the
// reader exists.
void RegisterFsmComponents(ComponentRegistry& registry, std::shared_ptr<fsm::MachineLibrary> library) {
    registry.Register<fsm::MachineComponent>(
        "MachineComponent", [library](fsm::MachineComponent& component, const ComponentRegistry::Json& fields,
                                      const ReferenceResolver& resolver) {
            // A value that is not a boolean is skipped without a log line.
            if (const auto it = fields.find("manualUpdate"); it != fields.end() && it->is_boolean()) {
                component.SetManualUpdate(it->get<bool>());
            }
            std::shared_ptr<const fsm::MachineDefinition> definition;
            // A string "file" wins over "machine"; a "file" of another type is passed over and
            // "machine" is tried.
            if (const auto file = fields.find("file"); file != fields.end() && file->is_string()) {
                definition = library->Load(file->get<std::string>());
            } else if (const auto inlineMachine = fields.find("machine"); inlineMachine != fields.end()) {
                definition = library->Read(*inlineMachine, "inline machine of " + component.name());
            } else {
                Log::Error("#Fsm# MachineComponent on " + component.name() +
                           " names no \"file\" or \"machine\"");
            }
            // The definition may be null here. It must be set before BindSceneObjects, which asks
            // the component for its machine.
            component.SetDefinition(library, std::move(definition));
            BindSceneObjects(component, fields, resolver);
        });
}

}  // namespace platform::wiring
