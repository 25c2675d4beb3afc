#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/crypto/Bytes.h"

namespace platform {

// The Rijndael block cipher, generic over block and key size (16, 24 or 32 bytes each). With a 16-byte
// block it is AES; OpenSSL covers that case, so this class exists for the larger blocks that stored data
// formats need. Round keys are wiped when the object goes away.
class Rijndael {
  public:
    [[nodiscard]] static bool IsValidSize(std::size_t bytes) {
        return bytes == 16 || bytes == 24 || bytes == 32;
    }

    // None when the key or block size is not 16, 24 or 32 bytes.
    [[nodiscard]] static std::optional<Rijndael> Create(ByteView key, std::size_t blockSize);

    Rijndael(const Rijndael&) = default;
    Rijndael& operator=(const Rijndael&) = default;
    ~Rijndael();

    [[nodiscard]] std::size_t BlockSize() const { return static_cast<std::size_t>(columns_) * 4; }

    // One block in, one block out; both spans must hold BlockSize() bytes (they may alias).
    void EncryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const;
    void DecryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const;

    // CBC with PKCS#7 padding; the block size is the IV's size. None on a bad key or IV size.
    [[nodiscard]] static std::optional<Bytes> EncryptCbc(ByteView key, ByteView iv, ByteView plain);
    // None on a bad key or IV size, input that is not a whole, non-zero number of blocks, or bad padding.
    [[nodiscard]] static std::optional<Bytes> DecryptCbc(ByteView key, ByteView iv, ByteView cipher);

  private:
    static constexpr std::size_t kMaxRoundKeyBytes = 15 * 32;  // (14 rounds + 1) x 32-byte block

    Rijndael(ByteView key, int columns);
    void AddRoundKey(std::uint8_t* state, int round) const;

    int columns_;  // block size in 4-byte columns
    int rounds_;
    std::array<std::uint8_t, kMaxRoundKeyBytes> roundKeys_{};
};

}  // namespace platform
