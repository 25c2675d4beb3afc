#include "platform/wiring/FsmComponents.h"

#include <nlohmann/json.hpp>

#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ComponentRegistry.h"

namespace platform::fsm {

void RegisterFsmComponents(ComponentRegistry& registry, std::shared_ptr<MachineLibrary> library) {
    registry.Register<MachineComponent>("MachineComponent", [library](MachineComponent& component,
                                                                      const ComponentRegistry::Json& fields,
                                                                      const ReferenceResolver&) {
        if (const auto it = fields.find("manualUpdate"); it != fields.end() && it->is_boolean()) {
            component.SetManualUpdate(it->get<bool>());
        }
        std::shared_ptr<const MachineDefinition> definition;
        if (const auto file = fields.find("file"); file != fields.end() && file->is_string()) {
            definition = library->Load(file->get<std::string>());
        } else if (const auto inline_ = fields.find("machine"); inline_ != fields.end()) {
            definition = library->Read(*inline_, "inline machine of " + component.name());
        } else {
            Log::Error("#Fsm# MachineComponent on " + component.name() + " names no \"file\" or \"machine\"");
        }
        component.SetDefinition(library, std::move(definition));
    });
}

}  // namespace platform::fsm
