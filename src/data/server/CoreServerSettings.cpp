#include "data/server/CoreServerSettings.h"

#include <array>
#include <utility>

#include "data/server/StringCipher.h"
#include "platform/log/Log.h"

namespace data::server {

namespace {

constexpr std::array<std::pair<eSelectedServer, std::string_view>, 4> kServerNames = {{
    {eSelectedServer::local, "local"},
    {eSelectedServer::development, "development"},
    {eSelectedServer::production, "production"},
    {eSelectedServer::localhost, "localhost"},
}};

}  // namespace

std::string_view ToString(eSelectedServer server) {
    for (const auto& [value, name] : kServerNames) {
        if (value == server) return name;
    }
    return "local";
}

std::optional<eSelectedServer> ParseSelectedServer(std::string_view text) {
    for (const auto& [value, name] : kServerNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

CoreServerSettings::CoreServerSettings() {
    for (const auto& entry : kServerNames) serverList[entry.first] = "";
}

std::string CoreServerSettings::serverURL() const {
    const eSelectedServer server = debugBuild_ ? _selectedServer : _productionServer;
    const auto it = serverList.find(server);
    const std::string base = it != serverList.end() ? it->second : std::string();
    return base + _entryPoint + ".php/";
}

std::optional<std::string> CoreServerSettings::serverHash() {
    if (hashAlreadyDecrypted) return _decryptedServerHash;
    // Nothing stored: sign with no key, and try again on the next read.
    if (_serverHash.empty()) return std::string();
    auto key = StringCipher::Decrypt(_serverHash, _passPhrase);
    if (!key) {
        platform::Log::Error("CoreServerSettings: the stored server hash cannot be deciphered; requests cannot be signed");
        return std::nullopt;
    }
    _decryptedServerHash = std::move(*key);
    hashAlreadyDecrypted = true;
    return _decryptedServerHash;
}

}  // namespace data::server
