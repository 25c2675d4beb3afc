#pragma once

#include "data/save/ISaveDataEncoder.h"

namespace data::save {

// The save text's UTF-8 bytes as they are.
class PlainDataEncoder : public ISaveDataEncoder {
  public:
    [[nodiscard]] platform::Bytes EncodeData(std::string_view text) const override {
        return platform::ToBytes(text);
    }
    [[nodiscard]] std::string DecodeData(platform::ByteView bytes) const override {
        return platform::ToText(bytes);
    }
};

}  // namespace data::save
