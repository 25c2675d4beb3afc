/*
 * Signs text by appending the key from the server settings and taking the MD5 hex digest of the
 * whole; a signature is checked by signing the text again and comparing. The settings come through
 * the constructor or Inject and must be there before the first signing.
 */
#include "data/server/CallSecuritySigner.h"

#include <utility>

#include "platform/crypto/Digest.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace data::server {

CallSecuritySigner::CallSecuritySigner(std::shared_ptr<CoreServerSettings> serverSettings)
    : serverSettings(std::move(serverSettings)) {}

void CallSecuritySigner::Inject(platform::DiContainer& container) {
    serverSettings = container.Resolve<CoreServerSettings>();
}

std::optional<std::string> CallSecuritySigner::Sign(std::string_view text) {
    if (!serverSettings) {
        platform::Log::Error("CallSecuritySigner: no server settings; the request cannot be signed");
        return std::nullopt;
    }
    const auto key = serverSettings->serverHash();
    // Only a missing key stops the signing. An empty key goes through, and the digest is then that
    // of the text alone.
    if (!key) return std::nullopt;
    // Text and key are hashed back to back with nothing between them.
    std::string message;
    message.reserve(text.size() + key->size());
    message.append(text).append(*key);
    return platform::Digest::Md5Hex(message);
}

bool CallSecuritySigner::Check(std::string_view text, std::string_view signature) {
    const auto expected = Sign(text);
    // When no signature can be made the answer is false, whatever was passed in.
    return expected && *expected == signature;
}

std::string CallSecuritySigner::Md5(std::string_view text) { return platform::Digest::Md5Hex(text); }

}  // namespace data::server
