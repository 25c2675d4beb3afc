/*
 * Derives one key and IV in the constructor and uses them for every later call in both directions.
 * Encoding and decoding first check that the key exists, and turn an empty result from the cipher
 * into an exception, so a caller gets complete output or an error. Nothing changes after
 * construction.
 */
#include "data/save/AESDataEncoder.h"

#include <stdexcept>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"

namespace data::save {

AESDataEncoder::AESDataEncoder(std::string_view password, std::string_view salt) {
    if (password.empty() || salt.empty()) return;
    // The digest is raw bytes and may contain zeros, so the view below carries its length
    // explicitly.
    const auto passwordBytes = platform::Digest::Sha256(platform::AsBytes(password));
    const std::string_view passwordView(reinterpret_cast<const char*>(passwordBytes.data()),
                                        passwordBytes.size());
    const auto derived =
        platform::Pbkdf2::HmacSha1(passwordView, platform::AsBytes(salt), Iterations,
                                   platform::Aes256Cbc::KeySize + platform::Aes256Cbc::IvSize);
    if (!derived) return;
    // One 48-byte result is split: bytes 0 to 31 become the key, 32 to 47 the IV.
    key_.assign(derived->begin(), derived->begin() + platform::Aes256Cbc::KeySize);
    iv_.assign(derived->begin() + platform::Aes256Cbc::KeySize, derived->end());
}

void AESDataEncoder::RequireKey() const {
    // Testing the key is enough, because key and IV are filled together or not at all.
    if (key_.empty())
        throw std::runtime_error("The save cipher has no key: its pass phrase or salt is not configured.");
}

platform::Bytes AESDataEncoder::EncodeData(std::string_view text) const {
    RequireKey();
    // Padding always adds 1 to 16 bytes: 100 bytes of text give 112, and an empty text gives 16.
    auto cipher = platform::Aes256Cbc::Encrypt(key_, iv_, platform::AsBytes(text));
    if (!cipher) throw std::runtime_error("The save text could not be enciphered.");
    return std::move(*cipher);
}

std::string AESDataEncoder::DecodeData(platform::ByteView bytes) const {
    RequireKey();
    const auto plain = platform::Aes256Cbc::Decrypt(key_, iv_, bytes);
    if (!plain) throw std::runtime_error("Padding is invalid or the data is not whole cipher blocks.");
    return platform::ToText(*plain);
}

}  // namespace data::save
