/*
 * Checks Aes256Cbc against a published vector, then checks that wrong sizes and damaged padding
 * give no result instead of an exception or partial text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/HexBytes.h"

namespace platform {
namespace {

TEST(Aes256CbcTest, MatchesSp80038aCbcVectorAndAppendsAPaddingBlock) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const auto cipher = Aes256Cbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 48u);  // two data blocks and a full padding block
    // The published vector has no padding, so only the first 32 bytes are compared.
    EXPECT_EQ(Digest::ToLowerHex(ByteView(*cipher).first(32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, *cipher), plain);
}

TEST(Aes256CbcTest, RejectsBadSizesAndBadPadding) {
    const Bytes key(32, 7), iv(16, 9);
    // The key must be 32 bytes and the IV 16; these two calls break one rule each.
    EXPECT_FALSE(Aes256Cbc::Encrypt(Bytes(16, 7), iv, ToBytes("x")).has_value());
    EXPECT_FALSE(Aes256Cbc::Encrypt(key, Bytes(32, 9), ToBytes("x")).has_value());
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, Bytes(15, 1)).has_value());
    Bytes cipher = Aes256Cbc::Encrypt(key, iv, ToBytes("secret")).value();
    // A wrong key can by chance decrypt to something with valid padding, so the test asks only
    // that the text differs.
    EXPECT_NE(Aes256Cbc::Decrypt(Bytes(32, 8), iv, cipher), std::optional<Bytes>(ToBytes("secret")));
    cipher.back() ^= 0x5a;  // corrupts the padding block
    EXPECT_FALSE(Aes256Cbc::Decrypt(key, iv, cipher).has_value());
    // An empty text comes back as an empty value, not as a failure.
    EXPECT_EQ(Aes256Cbc::Decrypt(key, iv, Aes256Cbc::Encrypt(key, iv, {}).value()), Bytes{});
}

}  // namespace
}  // namespace platform
