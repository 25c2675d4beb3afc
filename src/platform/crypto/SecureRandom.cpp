#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include "platform/log/Log.h"

namespace platform {

bool SecureRandom::Fill(std::span<std::uint8_t> buffer) {
    if (buffer.empty()) return true;
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        Log::Error("SecureRandom: the random generator could not supply bytes");
        return false;
    }
    return true;
}

std::optional<Bytes> SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (!Fill(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace platform
