#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace server {

// The local game server's own settings file. `signingKey` is the plain request-signing key (the text the
// client deciphers from its settings); it is a secret: it is never logged and never part of a reply.
struct ServerSettings {
    std::string signingKey;
    std::string entryPoint = "index";  // the script name before ".php/" and of the bucket's save tree
    std::string gameDataBundleName;    // the name the login announces and the bucket serves the document by
    std::string gameDataFile;          // relative to the settings file's folder when read by Load
    std::int64_t maxBodyBytes = 4 * 1024 * 1024;
    int videoBoosterGems = 5;  // gems the video booster grants per claim

    template <class V>
    void Describe(V& v) {
        v("signingKey", signingKey);
        v("entryPoint", entryPoint);
        v("gameDataBundleName", gameDataBundleName);
        v("gameDataFile", gameDataFile);
        v("maxBodyBytes", maxBodyBytes);
        v("videoBoosterGems", videoBoosterGems);
    }

    // Reads the file; none, with `error` set, when it cannot be read or a required value is missing or
    // malformed. A relative `gameDataFile` is resolved against the file's folder.
    [[nodiscard]] static std::optional<ServerSettings> Load(const std::filesystem::path& file,
                                                            std::string& error);
    // Empty when the values can serve; otherwise what is wrong with them.
    [[nodiscard]] std::string Validate() const;
};

}  // namespace server
