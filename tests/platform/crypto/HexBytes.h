#pragma once

#include <cstdint>
#include <string>

#include "platform/crypto/Bytes.h"

namespace platform {

// Test vectors are written as hex text; this reads them back into bytes.
inline Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace platform
