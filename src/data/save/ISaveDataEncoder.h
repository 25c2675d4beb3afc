#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace data::save {

// Turns the save text into the bytes of the local file and back. Both directions throw
// std::runtime_error with a readable message when they cannot (the save controller reports it).
class ISaveDataEncoder {
  public:
    virtual ~ISaveDataEncoder() = default;
    [[nodiscard]] virtual platform::Bytes EncodeData(std::string_view text) const = 0;
    [[nodiscard]] virtual std::string DecodeData(platform::ByteView bytes) const = 0;
};

}  // namespace data::save
