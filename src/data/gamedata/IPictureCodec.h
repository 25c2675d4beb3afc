#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/gamedata/Picture.h"

namespace data::gamedata {

// Turns encoded picture files into pictures and back. Bound by whoever provides an image library; without
// one, downloaded pictures cannot be used.
class IPictureCodec {
  public:
    virtual ~IPictureCodec() = default;
    // None when the bytes are no picture the codec reads.
    [[nodiscard]] virtual std::shared_ptr<Picture> Decode(std::string_view bytes) = 0;
    // The picture as PNG file bytes; none when it cannot be encoded.
    [[nodiscard]] virtual std::optional<std::string> EncodePng(const Picture& picture) = 0;
};

}  // namespace data::gamedata
