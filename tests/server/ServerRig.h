#pragma once

// A local game server on a free loopback port with its own data folder, a settable clock and a small
// game-data document, plus a signing HTTP client and a look at what the database holds.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/Json.h"
#include "platform/crypto/Digest.h"
#include "platform/fixtures/TempFolder.h"
#include "server/LocalGameServer.h"
#include "server/storage/ServerStore.h"
#include "server/storage/SqliteDatabase.h"

namespace servertest {

using core::json::Json;

inline constexpr const char* kSigningKey = "rig-signing-key";
inline constexpr std::int64_t kStartTime = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

// A reply's "result/errorCode", -99 for either one missing.
std::string Outcome(const Json& reply);

// Two resources (one premium), a product, an offer, spins in every state (the open one prizes a card
// twice and a resource), two cards, a quest group a new user starts with and one it does not.
inline constexpr const char* kDocument = R"({"gameData":{
  "resources":{"coins":{"id":"coins","initial":10},"gems":{"id":"gems","initial":50,"premium":true}},
  "inApps":{"pack":{"resource1":"gems","amount1":100,"resource2":"coins","amount2":5,"resource3":"-"}},
  "inGames":{"coins_for_gems":{"resource":"gems","amount":20,"result_resource":"coins","amount_result":300}},
  "spins":{
    "open":{"active":true,"start_date":0,"end_date":4102444800,"resource":"gems","amount":30,
      "prizes":[{"type":"CARD","json":"c1","value":3},{"type":"CARD","json":"c1","value":1},
                {"type":"RESOURCES","json":"gems","value":2}]},
    "off":{"active":false,"start_date":0,"end_date":4102444800},
    "later":{"active":true,"start_date":1800000000,"end_date":1900000000},
    "ended":{"active":true,"start_date":0,"end_date":1700000000},
    "pricey":{"active":true,"start_date":0,"end_date":4102444800,"resource":"gems","amount":51}},
  "premiumResearches":{"c1":{"max_level":2,"fragmentsToLevelUp":[2,3]},"c2":{"max_level":1,"prices":[[0.5]]}},
  "questGroups":{"g1":{"quests":["q1","q2","q3"],"active_on_register":true,"active_quests":2},
                 "g2":{"quests":["q1"]}},
  "quests":{"q1":{"reward_resource":["gems","coins"],"reward_amount":[7,3]},"q2":{},"q3":{}}
}})";

std::string Sign(const std::string& data, const std::string& key = kSigningKey);

// Sends a form POST in chunked transfer encoding over a plain socket, in one write, and gives the reply's
// body (empty when there is none).
std::string PostChunked(int port, const std::string& path, const std::string& form);

// A plain loopback connection, for requests no HTTP client would send.
class RawConnection {
  public:
    struct Received {
        std::string text;
        bool closed = false;  // the server ended the connection, rather than falling silent
    };

    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False when the server stopped taking the bytes before all of them were sent.
    bool Send(std::string_view bytes);

    // What the server sends until it closes the connection, or until `silence` passes without a byte.
    Received Read(std::chrono::milliseconds silence);

  private:
    int sock_;
    bool connected_ = false;
};

class ServerRig {
  public:
    struct Options {
        std::string document = kDocument;
        std::int64_t maxBodyBytes = 64 * 1024;
        int videoBoosterGems = 5;
        std::chrono::milliseconds requestDeadline = server::ServerOptions().requestDeadline;
    };

    struct Account {
        std::string id;
        std::string session;
    };

    ServerRig();
    explicit ServerRig(Options options);
    ~ServerRig();
    ServerRig(const ServerRig&) = delete;
    ServerRig& operator=(const ServerRig&) = delete;

    [[nodiscard]] bool Started() const { return started_; }
    server::LocalGameServer& Server() { return *server_; }
    [[nodiscard]] std::filesystem::path DataDir() const;

    server::ServerSettings Settings() const;

    // Stops and starts again on the same data folder (and a new port).
    bool Restart();

    // A signed POST of `parameters`; the reply's JSON, or null when it is not JSON.
    Json Post(const std::string& route, const Json& parameters);
    Json PostRaw(const std::string& route, const std::string& data, const std::string& data2);
    // A session-bound POST as `account`.
    Json Call(const Account& account, const std::string& route, Json parameters = Json::object());

    Account Register(const std::string& device = "Rig Device");
    Account Login(const Account& account);

    httplib::Result Get(const std::string& path);

    // Every table's rows in one text: equal before and after exactly when nothing was stored.
    std::string Stored();

    // How many of the server's log lines so far are exactly `line`.
    int LogCount(std::string_view line);

    std::atomic<std::int64_t> now{kStartTime};

  private:
    bool Start();

    Options options_;
    platform::testing::TempFolder folder_{"salon-server"};
    std::filesystem::path documentFile_;
    std::mutex logMutex_;  // before the server, which writes to the log until it stops
    std::vector<std::string> log_;
    std::unique_ptr<server::LocalGameServer> server_;
    bool started_ = false;
};

}  // namespace servertest
