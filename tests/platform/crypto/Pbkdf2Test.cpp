/*
 * Checks PBKDF2 with HMAC-SHA1 against known keys, covering one output block, more than one block,
 * and a refused iteration count.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"
#include "platform/crypto/Pbkdf2.h"

namespace platform {
namespace {

TEST(Pbkdf2Test, HmacSha1MatchesRfc6070Vectors) {
    struct Case {
        int iterations;
        const char* hex;
    };
    const Case cases[] = {
        {1, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {2, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {4096, "4b007901b765489abead49d926f721d065a429c1"},
    };
    for (const Case& c : cases) {
        // 20 bytes is exactly one SHA-1 output, so these cases exercise the iteration loop but not
        // the joining of blocks.
        const auto key = Pbkdf2::HmacSha1("password", AsBytes("salt"), c.iterations, 20);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(Digest::ToLowerHex(*key), c.hex) << c.iterations;
    }
}

TEST(Pbkdf2Test, DerivesLongKeysFromUtf8PassPhrases) {
    // Computed independently with Python's hashlib.pbkdf2_hmac.
    Bytes salt(32);
    for (int i = 0; i < 32; ++i) salt[i] = static_cast<std::uint8_t>(i);
    // 32 bytes needs two SHA-1 blocks: 20 bytes of the first and 12 of the second.
    const auto key = Pbkdf2::HmacSha1("p\xc3\xa4ssphrase", salt, 1000, 32);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(Digest::ToLowerHex(*key), "56e74c0b7b92707db19c2dcdfe96a7204e5004cef7ae3fe95eebe346a03e5f4d");
}

TEST(Pbkdf2Test, RefusesZeroIterations) {
    EXPECT_FALSE(Pbkdf2::HmacSha1("password", AsBytes("salt"), 0, 20).has_value());
}

}  // namespace
}  // namespace platform
