#pragma once

#include <memory>

namespace platform {
class ComponentRegistry;
}

namespace platform::fsm {
class MachineLibrary;
}  // namespace platform::fsm

namespace platform::wiring {

// Registers "MachineComponent" for scene and template files, reading its machines through `library`.
// Fields: "file" (path of a machine file under the assets root) or "machine" (the machine document inline),
// "manualUpdate" (bool, default true) and "objects" ({"<variable>": <reference>, ...}: the machine's
// gameObject variables set to objects of the same file). A missing or refused machine leaves the component
// without one; a copy made by Instantiate makes its machine afresh, without the "objects".
void RegisterFsmComponents(ComponentRegistry& registry, std::shared_ptr<fsm::MachineLibrary> library);

}  // namespace platform::wiring
