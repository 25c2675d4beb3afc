#pragma once

#include <memory>

namespace platform {
class ComponentRegistry;
namespace fsm {
class MachineLibrary;
}
}  // namespace platform

namespace salon::game {

// Registers every scene component type the game's scenes use beyond the kernel's: the server layer, the
// platform services, the asset chain, the user interface, the game's services installer and its save
// pipeline (GameSaveInstaller with "settings", TaskLoadGame, TaskSaveGame), and the state machines: the
// runtime's "MachineComponent" reading through `machines`, the wrappers "Fsm" and "AsyncLoadedFsm", and the
// action classes the game's machines name (the stock actions) in `machines`. The game and its tests boot
// through it.
void RegisterGameComponents(platform::ComponentRegistry& registry,
                            const std::shared_ptr<platform::fsm::MachineLibrary>& machines);

}  // namespace salon::game
