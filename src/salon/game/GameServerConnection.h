#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "data/server/ServerAddresses.h"

namespace salon::game {

// A game server run in-process; it stops when dropped.
class LocalServer {
  public:
    virtual ~LocalServer() = default;
    [[nodiscard]] virtual data::server::ServerAddresses Addresses() const = 0;
};

// The game server the game plays against: the one given with --server, or else a local game server run
// in-process on a free loopback port, its database in the "server" folder of the persistent data folder
// and its request log in "server.log" there. The local server stops with Close or the destructor.
// The application starts the local server (the game does not link it) through the starter it passes in, and
// hands in the registration of the screens' scene components, which the game may not reach either.
class GameServerConnection {
  public:
    static constexpr const char* kLocalServerFolder = "server";
    static constexpr const char* kLocalServerLog = "server.log";
    // The local server's settings, under the assets root.
    static constexpr const char* kLocalServerSettings = "local_server/ServerSettings.json";

    // The local server's "now" in Unix seconds (the system clock when empty); set before Open.
    using LocalServerClock = std::function<std::int64_t()>;
    // Starts a local server keeping its files in `dataDir`; null, with `error` set, when it cannot.
    using LocalServerStarter = std::function<std::unique_ptr<LocalServer>(
        const std::filesystem::path& dataDir, const LocalServerClock& clock, std::string& error)>;

    // Registers the scene components of the layers above the game (the screens) after the game's own.
    using ScreenRegistration = std::function<void(platform::ComponentRegistry& registry)>;

    // Without a starter only a server given with --server can be played against; without a screen
    // registration the scenes that name the game's screens do not load.
    explicit GameServerConnection(LocalServerStarter starter = {}, ScreenRegistration screens = {});
    ~GameServerConnection();
    GameServerConnection(const GameServerConnection&) = delete;
    GameServerConnection& operator=(const GameServerConnection&) = delete;

    void SetLocalServerClock(LocalServerClock clock) { localClock_ = std::move(clock); }

    // Takes the server of `options`, or starts the local one; false, with a log line, when it cannot.
    [[nodiscard]] bool Open(const core::app::AppOptions& options);
    void Close();

    // The server, bucket and geo-IP addresses of a game server whose base address is `url`: the bucket and
    // the geo-IP record are served from the root of the same host.
    [[nodiscard]] static data::server::ServerAddresses AddressesOf(const std::string& url);

    [[nodiscard]] const data::server::ServerAddresses& Addresses() const { return addresses_; }
    [[nodiscard]] bool IsLocal() const { return local_ != nullptr; }
    // The game's scene components and the screens', pointed at Addresses().
    [[nodiscard]] core::app::Application::ComponentRegistration Registration() const;

  private:
    bool StartLocal(const std::filesystem::path& dataDir);

    LocalServerStarter starter_;
    ScreenRegistration screens_;
    LocalServerClock localClock_;
    std::unique_ptr<LocalServer> local_;
    data::server::ServerAddresses addresses_;
};

}  // namespace salon::game
