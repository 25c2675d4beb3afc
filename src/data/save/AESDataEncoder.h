#pragma once

#include <string>
#include <string_view>

#include "data/save/ISaveDataEncoder.h"

namespace data::save {

// AES-256-CBC with PKCS#7 padding over the save text's UTF-8 bytes; no header, no stored IV. Key and IV
// are the first 32 and the next 16 bytes of PBKDF2-HMAC-SHA1 (1000 iterations) over the SHA-256 of the
// pass phrase, with the salt: the same for every file, so that every stored save reads back.
class AESDataEncoder : public ISaveDataEncoder {
  public:
    static constexpr int Iterations = 1000;

    // An empty pass phrase or salt leaves the encoder without a key: every call then fails.
    AESDataEncoder(std::string_view password, std::string_view salt);

    [[nodiscard]] platform::Bytes EncodeData(std::string_view text) const override;
    // Fails on a length that is not whole blocks and on bad padding (a foreign or damaged file).
    [[nodiscard]] std::string DecodeData(platform::ByteView bytes) const override;

  private:
    void RequireKey() const;

    platform::Bytes key_;
    platform::Bytes iv_;
};

}  // namespace data::save
