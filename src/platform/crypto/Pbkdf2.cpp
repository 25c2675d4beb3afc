#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

namespace platform {

std::optional<Bytes> Pbkdf2::HmacSha1(std::string_view passPhrase, ByteView salt, int iterations,
                                      std::size_t length) {
    if (iterations < 1) return std::nullopt;
    Bytes key(length);
    const int ok = PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                     static_cast<int>(key.size()), key.data());
    if (ok != 1) return std::nullopt;
    return key;
}

}  // namespace platform
