#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/ServerLog.h"
#include "server/settings/ServerSettings.h"
#include "server/storage/ServerStore.h"

namespace server::gamedata {
class GameDataDocument;
}
namespace server::protocol {
struct Reply;
}

namespace server {

// The game server's protocol without the HTTP around it. Requests are taken one at a time, each in one
// transaction that is committed only when its route answers with success.
class RequestProcessor {
  public:
    using Clock = std::function<std::int64_t()>;  // server time, Unix seconds

    RequestProcessor(ServerSettings settings, gamedata::GameDataDocument document,
                     std::unique_ptr<storage::ServerStore> store, Clock clock, ServerLog& log);
    ~RequestProcessor();

    // One POST to a route: the form's "data" and its signature "data2". Gives the reply's JSON text.
    [[nodiscard]] std::string Post(std::string_view route, std::string_view data, std::string_view data2);
    // The stored body a bucket save-copy path names (the path below the bucket root); none when the
    // path is not a save copy's or nothing is stored there.
    [[nodiscard]] std::optional<std::string> SaveCopy(std::string_view path);

    [[nodiscard]] const ServerSettings& Settings() const { return settings_; }
    [[nodiscard]] const gamedata::GameDataDocument& Document() const { return *document_; }

  private:
    [[nodiscard]] protocol::Reply Process(std::string_view route, std::string_view data,
                                          std::string_view data2);
    [[nodiscard]] bool SignatureMatches(std::string_view data, std::string_view data2) const;

    const ServerSettings settings_;
    const std::unique_ptr<const gamedata::GameDataDocument> document_;
    Clock clock_;
    ServerLog& log_;
    std::mutex mutex_;  // guards store_: SQLite connections are not shared between threads
    std::unique_ptr<storage::ServerStore> store_;
};

}  // namespace server
