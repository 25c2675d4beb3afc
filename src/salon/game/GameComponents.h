#pragma once

namespace platform {
class ComponentRegistry;
}

namespace salon::game {

// Registers every scene component type the game's scenes use beyond the kernel's: the server layer, the
// platform services, the asset chain, the user interface, the game's services installer and its save
// pipeline (GameSaveInstaller with "settings", TaskLoadGame, TaskSaveGame). The game and its tests boot
// through it.
void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace salon::game
