#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/json/Json.h"
#include "server/gamedata/GameDataTables.h"

namespace server::gamedata {

// The one static game-data document the server publishes: its exact bytes (served by the bucket), their
// MD5 (announced by the login), its "gameData" object (answered by the refresh) and the tables the
// server's own rules read.
class GameDataDocument {
  public:
    // None, with `error` set, when the file cannot be read, is not a JSON object with a "gameData" object,
    // or holds a table the server reads in a malformed shape.
    [[nodiscard]] static std::optional<GameDataDocument> Load(const std::filesystem::path& file,
                                                              std::string bundleName, std::string& error);
    [[nodiscard]] static std::optional<GameDataDocument> FromText(std::string text, std::string bundleName,
                                                                  std::string& error);

    [[nodiscard]] const std::string& BundleName() const { return bundleName_; }
    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] const std::string& Md5() const { return md5_; }
    [[nodiscard]] const core::json::Json& GameData() const { return gameData_; }
    [[nodiscard]] const GameDataTables& Tables() const { return tables_; }

    // The table key of the first resource marked premium, in document order.
    [[nodiscard]] std::optional<std::string> PremiumResourceId() const;

  private:
    std::string bundleName_;
    std::string text_;
    std::string md5_;
    core::json::Json gameData_;
    GameDataTables tables_;
};

}  // namespace server::gamedata
