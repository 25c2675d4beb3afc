/*
 * Builds the game-data document from a file or from text, keeping the exact text beside its digest
 * and the parsed tables. Load reads the file and passes its content to FromText, which validates
 * before it fills in the remaining members, so a caller gets a complete document or none.
 */
#include "server/gamedata/GameDataDocument.h"

#include <fstream>
#include <sstream>

#include "core/json/JsonReader.h"
#include "platform/crypto/Digest.h"

namespace server::gamedata {

std::optional<GameDataDocument> GameDataDocument::Load(const std::filesystem::path& file,
                                                       std::string bundleName, std::string& error) {
    // Binary mode keeps line endings as they are on disk; a translated CRLF would change both the
    // served text and its MD5.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the game-data document " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto document = FromText(text.str(), std::move(bundleName), error);
    if (!document) error = file.string() + ": " + error;
    return document;
}

std::optional<GameDataDocument> GameDataDocument::FromText(std::string text, std::string bundleName,
                                                           std::string& error) {
    // With exceptions turned off, a syntax error yields a discarded value, which fails the
    // is_object test below.
    const auto parsed = core::json::Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        error = "the game-data document is not a JSON object";
        return std::nullopt;
    }
    const auto gameData = parsed.find("gameData");
    if (gameData == parsed.end() || !gameData->is_object()) {
        error = "the game-data document has no \"gameData\" object";
        return std::nullopt;
    }
    GameDataDocument document;
    try {
        core::json::ReadValue(*gameData, document.tables_, core::json::JsonContext{});
    } catch (const core::json::JsonError& e) {
        error = std::string("the game-data document holds a malformed table: ") + e.what();
        return std::nullopt;
    }
    document.bundleName_ = std::move(bundleName);
    // Must run before text is moved from on the next line.
    document.md5_ = platform::Digest::Md5Hex(text);
    document.text_ = std::move(text);
    document.gameData_ = *gameData;
    return document;
}

std::optional<std::string> GameDataDocument::PremiumResourceId() const {
    for (const auto& [id, resource] : tables_.resources) {
        if (resource.premium) return id;
    }
    return std::nullopt;
}

}  // namespace server::gamedata
