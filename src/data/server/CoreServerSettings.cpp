#include "data/server/CoreServerSettings.h"

#include "data/server/StringCipher.h"
#include "platform/log/Log.h"
#include "platform/values/EnumNames.h"

namespace data::server {

namespace {

constexpr platform::EnumNames<eSelectedServer, 4> kServerNames = {{
    {eSelectedServer::local, "local"},
    {eSelectedServer::development, "development"},
    {eSelectedServer::production, "production"},
    {eSelectedServer::localhost, "localhost"},
}};

}  // namespace

std::string_view ToString(eSelectedServer server) { return platform::NameOf(kServerNames, server, "local"); }

std::optional<eSelectedServer> ParseSelectedServer(std::string_view text) {
    return platform::FromName(kServerNames, text);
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
        platform::Log::Error(
            "CoreServerSettings: the stored server hash cannot be deciphered; requests cannot be signed");
        return std::nullopt;
    }
    _decryptedServerHash = std::move(*key);
    hashAlreadyDecrypted = true;
    return _decryptedServerHash;
}

}  // namespace data::server
