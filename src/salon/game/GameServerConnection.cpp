#include "salon/game/GameServerConnection.h"

#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "data/wiring/ServerComponents.h"
#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "salon/game/wiring/GameComponents.h"
#include "server/LocalGameServer.h"
#include "server/ServerSettings.h"

namespace salon::game {

GameServerConnection::GameServerConnection() = default;

GameServerConnection::~GameServerConnection() { Close(); }

bool GameServerConnection::Open(const core::app::AppOptions& options) {
    Close();
    if (options.server) {
        addresses_ = AddressesOf(*options.server);
        platform::Log::Info("#Salon# Playing against the game server at " + addresses_.server);
        return true;
    }
    return StartLocal(options.dataDir / kLocalServerFolder);
}

bool GameServerConnection::StartLocal(const std::filesystem::path& dataDir) {
    const auto settingsFile = platform::Resources::Root() / kLocalServerSettings;
    std::string error;
    auto settings = server::ServerSettings::Load(settingsFile, error);
    if (!settings) {
        platform::Log::Error("#Salon# The local game server cannot start: " + error);
        return false;
    }
    std::error_code dirError;
    std::filesystem::create_directories(dataDir, dirError);
    if (dirError) {
        platform::Log::Error("#Salon# The local game server cannot start: no folder " + dataDir.string() +
                             ": " + dirError.message());
        return false;
    }
    // The server's request threads write its lines; the engine log is the main thread's, so they go to a
    // file of their own.
    auto log = std::make_shared<std::ofstream>(dataDir / kLocalServerLog, std::ios::app);
    server::ServerOptions serverOptions;
    serverOptions.settings = std::move(*settings);
    serverOptions.dataDir = dataDir;
    serverOptions.clock = localClock_;
    serverOptions.log = [log](std::string_view line) { *log << line << std::endl; };
    auto local = std::make_unique<server::LocalGameServer>(std::move(serverOptions));
    if (!local->Start()) {
        platform::Log::Error("#Salon# The local game server cannot start: " + local->Error());
        return false;
    }
    local_ = std::move(local);
    addresses_ = {local_->ServerBaseUrl(), local_->BucketUrl(), local_->GeoIpUrl()};
    platform::Log::Info("#Salon# Local game server listening on " + addresses_.server + " (data in " +
                        dataDir.string() + ")");
    return true;
}

void GameServerConnection::Close() {
    if (!local_) return;
    local_->Stop();
    local_.reset();
    platform::Log::Info("#Salon# Local game server stopped");
}

data::server::ServerAddresses GameServerConnection::AddressesOf(const std::string& url) {
    std::string base = url.ends_with('/') ? url : url + "/";
    const auto hostStart = base.find("//");
    const auto pathStart = base.find('/', hostStart == std::string::npos ? 0 : hostStart + 2);
    const std::string root = base.substr(0, pathStart + 1);
    return {base, root + std::string(server::LocalGameServer::BucketRoot).substr(1), root};
}

core::app::Application::ComponentRegistration GameServerConnection::Registration() const {
    return [addresses = addresses_](platform::ComponentRegistry& registry,
                                    const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
        RegisterGameComponents(registry, machines);
        data::wiring::UseServerAddresses(registry, addresses);
    };
}

}  // namespace salon::game
