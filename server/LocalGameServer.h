#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "data/server/ServerAddresses.h"
#include "server/RequestProcessor.h"
#include "server/ServerLog.h"
#include "server/settings/ServerSettings.h"

namespace server {

class BoundedHttpServer;

struct ServerOptions {
    ServerSettings settings;
    std::filesystem::path dataDir;  // holds the database; created when missing
    int port = 0;                   // 0 picks a free port
    // Connections served at once: each keeps its thread while open, slow ones until their request's deadline.
    int threads = 64;
    std::chrono::milliseconds requestDeadline{10'000};  // to receive one request whole, and to send its reply
    RequestProcessor::Clock clock;                      // the system clock when empty
    ServerLog::Sink log;                                // where the server's lines go; none when empty
};

// The local game server: the client's protocol over HTTP on 127.0.0.1 only.
//   POST [/<base>]/<entry point>.php/<route>  form "data" (JSON parameters) and "data2" (its signature)
//   GET  /bucket/<document name>              the static game-data document, byte for byte
//   GET  /bucket/<entry>/user_data/<p1>/<p2>/<p3>/<p4>/<user id>/<data name>   a stored save's body
//   GET  /json.gp                             a fixed geo-IP record
// It serves on a thread of its own from Start to Stop, so a game or a test can run it in-process.
class LocalGameServer {
  public:
    static constexpr const char* BucketRoot = data::server::kBucketRoot;

    explicit LocalGameServer(ServerOptions options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // Loads the document, opens the storage, binds and starts serving; false with Error() set when any
    // step fails (nothing is left running then).
    [[nodiscard]] bool Start();
    // Stops serving and closes the storage; requests in progress finish first. Safe to call twice.
    void Stop();

    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] const std::string& Error() const { return error_; }

    // Addresses for the client's settings: the server base (the entry point follows), the bucket, and the
    // geo-IP host (the client appends "json.gp").
    [[nodiscard]] std::string ServerBaseUrl() const;
    [[nodiscard]] std::string BucketUrl() const;
    [[nodiscard]] std::string GeoIpUrl() const;

  private:
    bool Fail(std::string error);
    void Route();

    ServerOptions options_;
    ServerLog log_;
    std::unique_ptr<RequestProcessor> processor_;
    std::unique_ptr<BoundedHttpServer> http_;
    std::thread thread_;
    int port_ = 0;
    std::string error_;
};

}  // namespace server
