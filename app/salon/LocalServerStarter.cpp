/*
 * Loads the server settings, prepares the data folder and log file, starts a LocalGameServer and
 * wraps it in an object that gives out its addresses. If the settings, the folder or the start
 * fails, the caller gets null and `error` carries the reason. The returned object owns the running
 * server, and destroying it stops the server.
 */
#include "app/salon/LocalServerStarter.h"

#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/assets/Resources.h"
#include "server/LocalGameServer.h"
#include "server/settings/ServerSettings.h"

namespace app::salon {
namespace {

class InProcessServer final : public ::salon::game::LocalServer {
  public:
    explicit InProcessServer(std::unique_ptr<server::LocalGameServer> server) : server_(std::move(server)) {}
    // Stop runs while server_ is still whole; the member is released only after this body.
    ~InProcessServer() override { server_->Stop(); }

    [[nodiscard]] data::server::ServerAddresses Addresses() const override {
        return {server_->ServerBaseUrl(), server_->BucketUrl(), server_->GeoIpUrl()};
    }

  private:
    std::unique_ptr<server::LocalGameServer> server_;
};

}  // namespace

std::unique_ptr<::salon::game::LocalServer> StartLocalGameServer(
    const std::filesystem::path& dataDir, const ::salon::game::GameServerConnection::LocalServerClock& clock,
    std::string& error) {
    const auto settingsFile =
        platform::Resources::Root() / ::salon::game::GameServerConnection::kLocalServerSettings;
    auto settings = server::ServerSettings::Load(settingsFile, error);
    if (!settings) return nullptr;
    // The error_code overload reports failure instead of throwing, and a folder that already
    // exists is not an error.
    std::error_code dirError;
    std::filesystem::create_directories(dataDir, dirError);
    if (dirError) {
        error = "no folder " + dataDir.string() + ": " + dirError.message();
        return nullptr;
    }
    // The server's request threads write its lines; the engine log is the main thread's, so they go to a
    // file of their own.
    auto log = std::make_shared<std::ofstream>(dataDir / ::salon::game::GameServerConnection::kLocalServerLog,
                                               std::ios::app);
    server::ServerOptions options;
    options.settings = std::move(*settings);
    options.dataDir = dataDir;
    options.clock = clock;
    // The callback holds its own share of the stream, so the file stays open after this function
    // returns, for as long as the callback exists. endl flushes each line.
    options.log = [log](std::string_view line) { *log << line << std::endl; };
    auto local = std::make_unique<server::LocalGameServer>(std::move(options));
    if (!local->Start()) {
        error = local->Error();
        return nullptr;
    }
    return std::make_unique<InProcessServer>(std::move(local));
}

}  // namespace app::salon
