#include <gtest/gtest.h>

#include "core/text/ZipWrapper.h"
#include "platform/encoding/Base64.h"

namespace core {
namespace {

TEST(ZipWrapperTest, RoundTripsAnyText) {
    const std::string texts[] = {
        "",
        "{}",
        R"({"timestamp":1700000000,"zones":[{"id":"reception","level":3}]})",
        "Salón de belleza — 美容院 — салон 💇",
        std::string(5000, 'x'),
    };
    for (const std::string& text : texts) {
        const std::string packed = ZipWrapper::CompressString(text);
        EXPECT_TRUE(platform::Base64::Decode(packed).has_value()) << text;
        EXPECT_EQ(ZipWrapper::DecompressToString(packed), text);
    }
}

TEST(ZipWrapperTest, HandsBackWhatItCannotDecompress) {
    const std::string inputs[] = {
        "",                                              // empty
        "{}",                                            // plain JSON, not Base64
        platform::Base64::Encode(std::string("hello")),  // Base64, not DEFLATE
        "AAAA",                                          // Base64 of zero bytes: an unfinished stored block
        platform::Base64::Encode(std::string("\x03\x00", 2)),  // an empty stream...
    };
    for (std::size_t i = 0; i + 1 < std::size(inputs); ++i) {
        EXPECT_EQ(ZipWrapper::DecompressToString(inputs[i]), inputs[i]) << inputs[i];
    }
    // ...is a valid one: it decompresses to the empty text.
    EXPECT_EQ(ZipWrapper::DecompressToString(inputs[4]), "");
}

TEST(ZipWrapperTest, RefusesDecompressedBytesThatAreNotUtf8) {
    // "\x01\x01\x00\xfe\xff\xc3" is a stored block holding the single byte 0xC3, half a UTF-8 character.
    const std::string halfCharacter = platform::Base64::Encode(std::string("\x01\x01\x00\xfe\xff\xc3", 6));
    EXPECT_EQ(ZipWrapper::DecompressToString(halfCharacter), halfCharacter);
}

}  // namespace
}  // namespace core
