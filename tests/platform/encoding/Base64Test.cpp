/*
 * Checks Base64 encoding and decoding in both directions against fixed pairs, on a long binary
 * input, and on malformed text, which must decode to an empty optional and not to a partial
 * result.
 */
#include <gtest/gtest.h>

#include "platform/encoding/Base64.h"

namespace platform {
namespace {

struct Vector {
    std::string plain;
    std::string encoded;
};

// RFC 4648 section 10 test vectors.
const Vector kVectors[] = {{"", ""},
                           {"f", "Zg=="},
                           {"fo", "Zm8="},
                           {"foo", "Zm9v"},
                           {"foob", "Zm9vYg=="},
                           {"fooba", "Zm9vYmE="},
                           {"foobar", "Zm9vYmFy"}};

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(Base64::Encode(v.plain), v.encoded);
        EXPECT_EQ(Base64::DecodeToString(v.encoded), v.plain) << v.encoded;
    }
}

TEST(Base64Test, LongInputHasNoLineBreaksAndRoundTripsBinary) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<char>(i % 256));
    const std::string encoded = Base64::Encode(bytes);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // Each started group of three bytes becomes four characters, padding included: 1000 bytes make
    // 334 groups, so 1336 characters.
    EXPECT_EQ(encoded.size(), 4u * ((bytes.size() + 2) / 3));
    EXPECT_EQ(Base64::DecodeToString(encoded), bytes);
}

TEST(Base64Test, RefusesTextThatIsNotCanonicalBase64) {
    // Covers missing and surplus padding, padding inside a group, surrounding whitespace, and the
    // URL-safe characters '-' and '_'.
    for (const char* text :
         {"{}", "Zg=", "Zg", "Zm9v\n", " Zm9v", "Zm=v", "Z===", "Zm9v====", "Zm-v", "Zm_v"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace platform
