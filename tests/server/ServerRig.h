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
inline std::string Outcome(const Json& reply) {
    return std::to_string(reply.value("result", -99)) + "/" + std::to_string(reply.value("errorCode", -99));
}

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

inline std::string Sign(const std::string& data, const std::string& key = kSigningKey) {
    return platform::Digest::Md5Hex(data + key);
}

// Sends a form POST in chunked transfer encoding over a plain socket, in one write, and gives the reply's
// body (empty when there is none).
inline std::string PostChunked(int port, const std::string& path, const std::string& form) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        char size[32];
        std::snprintf(size, sizeof(size), "%zx", form.size());
        const std::string request =
            "POST " + path +
            " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n\r\n" +
            size + "\r\n" + form + "\r\n0\r\n\r\n";
        if (::send(sock, request.data(), request.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::recv(sock, buffer, sizeof(buffer), 0)) > 0)
                reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(sock);
    const auto bodyStart = reply.find("\r\n\r\n");
    return bodyStart == std::string::npos ? std::string() : reply.substr(bodyStart + 4);
}

// A plain loopback connection, for requests no HTTP client would send.
class RawConnection {
  public:
    struct Received {
        std::string text;
        bool closed = false;  // the server ended the connection, rather than falling silent
    };

    explicit RawConnection(int port) : sock_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval sendLimit{2, 0};
        ::setsockopt(sock_, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof(sendLimit));
        connected_ = ::connect(sock_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~RawConnection() { ::close(sock_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False when the server stopped taking the bytes before all of them were sent.
    bool Send(std::string_view bytes) {
        while (connected_ && !bytes.empty()) {
            const ssize_t sent = ::send(sock_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return connected_;
    }

    // What the server sends until it closes the connection, or until `silence` passes without a byte.
    Received Read(std::chrono::milliseconds silence) {
        const timeval limit{static_cast<time_t>(silence.count() / 1000),
                            static_cast<suseconds_t>(silence.count() % 1000 * 1000)};
        ::setsockopt(sock_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        Received received;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(sock_, buffer, sizeof(buffer), 0);
            if (n > 0) {
                received.text.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            received.closed = n == 0 || errno == ECONNRESET;
            return received;
        }
    }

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

    ServerRig() : ServerRig(Options{}) {}
    explicit ServerRig(Options options) : options_(std::move(options)) {
        documentFile_ = folder_.Path() / "document.json";
        std::ofstream(documentFile_, std::ios::binary) << options_.document;
        started_ = Start();
    }

    [[nodiscard]] bool Started() const { return started_; }
    server::LocalGameServer& Server() { return *server_; }
    [[nodiscard]] std::filesystem::path DataDir() const { return folder_.Path() / "data"; }

    server::ServerSettings Settings() const {
        server::ServerSettings settings;
        settings.signingKey = kSigningKey;
        settings.gameDataBundleName = "rig_document";
        settings.gameDataFile = documentFile_.string();
        settings.maxBodyBytes = options_.maxBodyBytes;
        settings.videoBoosterGems = options_.videoBoosterGems;
        return settings;
    }

    // Stops and starts again on the same data folder (and a new port).
    bool Restart() {
        server_.reset();
        started_ = Start();
        return started_;
    }

    // A signed POST of `parameters`; the reply's JSON, or null when it is not JSON.
    Json Post(const std::string& route, const Json& parameters) {
        const std::string data = parameters.dump();
        return PostRaw(route, data, Sign(data));
    }
    Json PostRaw(const std::string& route, const std::string& data, const std::string& data2) {
        httplib::Client client("127.0.0.1", server_->Port());
        const httplib::Params form = {{"data", data}, {"data2", data2}};
        const auto result = client.Post(("/index.php/" + route).c_str(), form);
        if (!result) return nullptr;
        return Json::parse(result->body, nullptr, false);
    }
    // A session-bound POST as `account`.
    Json Call(const Account& account, const std::string& route, Json parameters = Json::object()) {
        parameters["session"] = account.session;
        return Post(route, parameters);
    }

    Account Register(const std::string& device = "Rig Device") {
        const Json reply = Post("User/Register", Json{{"device", device}});
        return Account{reply["player"]["id_user"].get<std::string>(), reply["session"].get<std::string>()};
    }
    Account Login(const Account& account) {
        const Json reply = Post("User/Login", Json{{"id_user", account.id}});
        return Account{account.id, reply["session"].get<std::string>()};
    }

    httplib::Result Get(const std::string& path) {
        httplib::Client client("127.0.0.1", server_->Port());
        return client.Get(path.c_str());
    }

    // Every table's rows in one text: equal before and after exactly when nothing was stored.
    std::string Stored() {
        server::storage::SqliteDatabase db(DataDir() / server::storage::ServerStore::FileName);
        std::vector<std::string> tables;
        auto names = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (names.Step()) tables.push_back(names.Text(0));
        std::string all;
        for (const auto& table : tables) {
            auto select = db.Prepare("SELECT * FROM " + table + " ORDER BY rowid");
            all += table;
            while (select.Step()) {
                for (int column = 0; column < select.Columns(); ++column) all += "|" + select.Text(column);
                all += ";";
            }
        }
        return all;
    }

    // How many of the server's log lines so far are exactly `line`.
    int LogCount(std::string_view line) {
        const std::lock_guard lock(logMutex_);
        return static_cast<int>(std::count(log_.begin(), log_.end(), line));
    }

    std::atomic<std::int64_t> now{kStartTime};

  private:
    bool Start() {
        server::ServerOptions options;
        options.settings = Settings();
        options.dataDir = DataDir();
        options.clock = [this] { return now.load(); };
        options.requestDeadline = options_.requestDeadline;
        options.log = [this](std::string_view line) {
            const std::lock_guard lock(logMutex_);
            log_.emplace_back(line);
        };
        server_ = std::make_unique<server::LocalGameServer>(std::move(options));
        return server_->Start();
    }

    Options options_;
    platform::testing::TempFolder folder_{"salon-server"};
    std::filesystem::path documentFile_;
    std::mutex logMutex_;  // before the server, which writes to the log until it stops
    std::vector<std::string> log_;
    std::unique_ptr<server::LocalGameServer> server_;
    bool started_ = false;
};

}  // namespace servertest
