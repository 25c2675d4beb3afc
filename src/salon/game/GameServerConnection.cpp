/*
 * Chooses the game server, keeps its addresses and hands them to the component registration. Open
 * either derives the addresses from a given URL or has the starter run a local server, which
 * local_ then owns. Registration copies the addresses, so it has to be called after a successful
 * Open.
 */
#include "salon/game/GameServerConnection.h"

#include <utility>

#include "data/wiring/ServerComponents.h"
#include "platform/log/Log.h"
#include "salon/game/wiring/GameComponents.h"

namespace salon::game {

GameServerConnection::GameServerConnection(LocalServerStarter starter, ScreenRegistration screens)
    : starter_(std::move(starter)), screens_(std::move(screens)) {}

GameServerConnection::~GameServerConnection() { Close(); }

bool GameServerConnection::Open(const core::app::AppOptions& options) {
    // Drops a local server left from an earlier Open, so IsLocal is false once a given server is
    // taken.
    Close();
    if (options.server) {
        addresses_ = AddressesOf(*options.server);
        platform::Log::Info("#Salon# Playing against the game server at " + addresses_.server);
        return true;
    }
    return StartLocal(options.dataDir / kLocalServerFolder);
}

bool GameServerConnection::StartLocal(const std::filesystem::path& dataDir) {
    if (!starter_) {
        platform::Log::Error(
            "#Salon# The local game server cannot start: none is linked; name a game server "
            "with --server");
        return false;
    }
    std::string error;
    auto local = starter_(dataDir, localClock_, error);
    if (!local) {
        platform::Log::Error("#Salon# The local game server cannot start: " + error);
        return false;
    }
    local_ = std::move(local);
    addresses_ = local_->Addresses();
    platform::Log::Info("#Salon# Local game server listening on " + addresses_.server + " (data in " +
                        dataDir.string() + ")");
    return true;
}

void GameServerConnection::Close() {
    if (!local_) return;
    local_.reset();
    platform::Log::Info("#Salon# Local game server stopped");
}

data::server::ServerAddresses GameServerConnection::AddressesOf(const std::string& url) {
    // The closing slash ensures that one follows the host even when the URL has no path. With host
    // h and path /v1, base ends in h/v1/ while root ends in h/. The bucket root loses its first
    // character because root already ends in a slash.
    std::string base = url.ends_with('/') ? url : url + "/";
    const auto hostStart = base.find("//");
    const auto pathStart = base.find('/', hostStart == std::string::npos ? 0 : hostStart + 2);
    const std::string root = base.substr(0, pathStart + 1);
    return {base, root + std::string(data::server::kBucketRoot).substr(1), root};
}

core::app::Application::ComponentRegistration GameServerConnection::Registration() const {
    // Captures by value, so the callback does not depend on this connection staying alive.
    return [addresses = addresses_, screens = screens_](
               platform::ComponentRegistry& registry,
               const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
        RegisterGameComponents(registry, machines);
        if (screens) screens(registry);
        data::wiring::UseServerAddresses(registry, addresses);
    };
}

}  // namespace salon::game
