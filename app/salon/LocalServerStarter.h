#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "salon/game/GameServerConnection.h"

namespace app::salon {

// The game's local game server, started in-process: its settings read from the assets root, its request
// log in "server.log" of `dataDir`. The starter `salon` hands its GameServerConnection; tests and
// benchmarks that boot the game as `salon` does hand it too.
[[nodiscard]] std::unique_ptr<::salon::game::LocalServer> StartLocalGameServer(
    const std::filesystem::path& dataDir, const ::salon::game::GameServerConnection::LocalServerClock& clock,
    std::string& error);

}  // namespace app::salon
