/*
 * Keeps the server choice, the request address and the signing key. The name table serves both
 * directions of the enum's text form and also seeds the address list, while the key is deciphered
 * on demand and then kept.
 */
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

// A value outside the table reads as "local".
std::string_view ToString(eSelectedServer server) { return platform::NameOf(kServerNames, server, "local"); }

std::optional<eSelectedServer> ParseSelectedServer(std::string_view text) {
    return platform::FromName(kServerNames, text);
}

CoreServerSettings::CoreServerSettings() {
    for (const auto& entry : kServerNames) serverList[entry.first] = "";
}

std::string CoreServerSettings::serverURL() const {
    const eSelectedServer server = debugBuild_ ? selectedServer_ : productionServer_;
    const auto it = serverList.find(server);
    const std::string base = it != serverList.end() ? it->second : std::string();
    // With the base "base/" and the entry point "index" this gives "base/index.php/"; an empty
    // base leaves "index.php/".
    return base + entryPoint_ + ".php/";
}

std::optional<std::string> CoreServerSettings::serverHash() {
    if (hashAlreadyDecrypted_) return decryptedServerHash_;
    // Nothing stored: sign with no key, and try again on the next read.
    if (serverHash_.empty()) return std::string();
    // A failure is not remembered: each later call deciphers again and logs again.
    auto key = StringCipher::Decrypt(serverHash_, passPhrase_);
    if (!key) {
        platform::Log::Error(
            "CoreServerSettings: the stored server hash cannot be deciphered; requests cannot be signed");
        return std::nullopt;
    }
    decryptedServerHash_ = std::move(*key);
    // Set only once the key is stored, since the flag alone decides whether the cached text is
    // returned.
    hashAlreadyDecrypted_ = true;
    return decryptedServerHash_;
}

}  // namespace data::server
