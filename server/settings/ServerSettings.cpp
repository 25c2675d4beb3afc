/*
 * Loads the server settings from a JSON file and checks them before handing them out. Load reads,
 * parses, fills the struct through Describe, resolves the game-data path and calls Validate; the
 * first step that fails sets `error` and gives none, so a returned value has passed Validate.
 */
#include "server/settings/ServerSettings.h"

#include <fstream>
#include <sstream>

#include "core/json/JsonReader.h"
#include "server/protocol/Names.h"

namespace server {

std::optional<ServerSettings> ServerSettings::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the server settings " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so both cases end in the same message below.
    const auto document = core::json::Json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        error = "the server settings " + file.string() + " are not a JSON object";
        return std::nullopt;
    }
    ServerSettings settings;
    try {
        core::json::ReadValue(document, settings, core::json::JsonContext{});
    } catch (const core::json::JsonError& e) {
        // The message names the member, never its value.
        error = "the server settings " + file.string() + " hold a malformed value: " + e.what();
        return std::nullopt;
    }
    // An empty name is left empty for Validate to report; joined to the folder it would look like
    // a real path. With the settings in "conf/server.json", "data/game.json" becomes
    // "conf/data/game.json".
    if (!settings.gameDataFile.empty() && std::filesystem::path(settings.gameDataFile).is_relative()) {
        settings.gameDataFile = (file.parent_path() / settings.gameDataFile).string();
    }
    error = settings.Validate();
    if (!error.empty()) {
        error = "the server settings " + file.string() + ": " + error;
        return std::nullopt;
    }
    return settings;
}

// The checks run in order and only the first problem is reported.
std::string ServerSettings::Validate() const {
    if (signingKey.empty()) return "no signing key";
    if (!protocol::IsEntryPoint(entryPoint)) return "the entry point must be letters, digits or '_'";
    // The bucket's save tree takes four prefixes of the user id past as many characters as the entry point.
    if (entryPoint.size() + 4 > protocol::UserIdLength) return "the entry point is too long for the user ids";
    if (!protocol::IsBundleName(gameDataBundleName)) return "no usable game-data bundle name";
    if (gameDataFile.empty()) return "no game-data file";
    if (maxBodyBytes < 1024) return "the body limit must be at least 1024 bytes";
    if (videoBoosterGems < 0) return "the video booster gems cannot be negative";
    return {};
}

}  // namespace server
