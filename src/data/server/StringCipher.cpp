/*
 * Enciphers and deciphers text with a key derived from a pass phrase. Encrypt draws a new salt and
 * IV, derives the key from the salt and packs salt, IV and body into one Base64 text; Decrypt cuts
 * the same three parts out again and derives the same key.
 */
#include "data/server/StringCipher.h"

#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/crypto/SecureWipe.h"
#include "platform/encoding/Base64.h"

namespace data::server {

namespace {

// 256 bits / 8 = 32 bytes, the length of each fixed part.
constexpr std::size_t kPartBytes = StringCipher::kKeysize / 8;

// Derived keys are wiped as soon as they have been used.
struct DerivedKey {
    // The declared destructor suppresses the implicit move, so returning a key in an optional
    // copies these bytes, and the temporary wipes its own.
    platform::Bytes bytes;
    ~DerivedKey() { platform::SecureWipe(bytes.data(), bytes.size()); }
};

std::optional<DerivedKey> DeriveKey(std::string_view passPhrase, platform::ByteView salt) {
    auto key = platform::Pbkdf2::HmacSha1(passPhrase, salt, StringCipher::kDerivationIterations, kPartBytes);
    if (!key) return std::nullopt;
    return DerivedKey{std::move(*key)};
}

}  // namespace

std::optional<platform::Bytes> StringCipher::Generate256BitsOfRandomEntropy() {
    return platform::SecureRandom::Generate(kPartBytes);
}

std::optional<std::string> StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    // New random values on each call make the same text and phrase encipher differently each time.
    const auto salt = Generate256BitsOfRandomEntropy();
    const auto iv = Generate256BitsOfRandomEntropy();
    if (!salt || !iv) return std::nullopt;
    const auto key = DeriveKey(passPhrase, *salt);
    if (!key) return std::nullopt;
    const auto body = platform::Rijndael::EncryptCbc(key->bytes, *iv, platform::AsBytes(plainText));
    if (!body) return std::nullopt;
    // Decrypt relies on this order and on the fixed lengths, since nothing in the result marks the
    // parts.
    platform::Bytes all = *salt;
    all.insert(all.end(), iv->begin(), iv->end());
    all.insert(all.end(), body->begin(), body->end());
    return platform::Base64::Encode(all);
}

std::optional<std::string> StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const auto all = platform::Base64::Decode(cipherText);
    if (!all || all->size() < 3 * kPartBytes) return std::nullopt;  // salt, IV and at least one block
    const platform::ByteView bytes(*all);
    // Bytes 0 to 31 are the salt, 32 to 63 the IV, and the body starts at 64.
    const auto key = DeriveKey(passPhrase, bytes.first(kPartBytes));
    if (!key) return std::nullopt;
    auto plain = platform::Rijndael::DecryptCbc(key->bytes, bytes.subspan(kPartBytes, kPartBytes),
                                                bytes.subspan(2 * kPartBytes));
    if (!plain) return std::nullopt;
    std::string text = platform::ToText(*plain);
    platform::SecureWipe(plain->data(), plain->size());
    return text;
}

}  // namespace data::server
