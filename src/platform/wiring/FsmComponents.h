#pragma once

#include <memory>

namespace platform {
class ComponentRegistry;
}

namespace platform::fsm {

class MachineLibrary;

// Registers "MachineComponent" for scene and template files, reading its machines through `library`.
// Fields: "file" (path of a machine file under the assets root) or "machine" (the machine document inline),
// and "manualUpdate" (bool, default true). A missing or refused machine leaves the component without one.
void RegisterFsmComponents(ComponentRegistry& registry, std::shared_ptr<MachineLibrary> library);

}  // namespace platform::fsm
