#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace data::server {

// Pass-phrase text cipher for stored secrets. Enciphered form: Base64 of salt (32 bytes) || IV (32 bytes)
// || Rijndael with a 32-byte block and a 32-byte key, CBC, PKCS#7. The key is PBKDF2-HMAC-SHA1 of the
// pass phrase's UTF-8 bytes with that salt. No header, version or length field.
class StringCipher {
  public:
    static constexpr int kKeysize = 256;  // bits: key, block, salt and IV alike
    static constexpr int kDerivationIterations = 1000;

    // None only when the random generator fails.
    [[nodiscard]] static std::optional<std::string> Encrypt(std::string_view plainText,
                                                            std::string_view passPhrase);
    // None when the text is not Base64, too short, not whole blocks, or does not decipher with the phrase.
    [[nodiscard]] static std::optional<std::string> Decrypt(std::string_view cipherText,
                                                            std::string_view passPhrase);
    // 32 bytes from the platform's cryptographic random generator; none when it fails.
    [[nodiscard]] static std::optional<platform::Bytes> Generate256BitsOfRandomEntropy();
};

}  // namespace data::server
