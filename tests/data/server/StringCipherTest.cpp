/*
 * Checks StringCipher from three sides: round trips through Encrypt and Decrypt, a text assembled
 * here from the platform primitives, and a fixed text that only Decrypt touches. They rest on one
 * layout: Base64 over a 32-byte salt, a 32-byte IV and a body of 32-byte blocks. The key is
 * derived from the phrase and that salt, so Decrypt needs nothing but the text and the phrase. It
 * answers unusable input with an empty optional.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/server/StringCipher.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael.h"
#include "platform/encoding/Base64.h"

namespace data::server {
namespace {

constexpr const char* kPhrase = "TestPhrase0123456789";

TEST(StringCipherTest, RoundTripsTextsOfEveryLength) {
    const std::string texts[] = {
        "",
        "k",
        std::string(31, 'a'),
        std::string(32, 'b'),  // a whole block gains a full padding block
        std::string(33, 'c'),
        "sal\xc3\xb3n \xe2\x9c\x82 key",
        std::string(500, 'z'),
    };
    for (const std::string& text : texts) {
        const auto enciphered = StringCipher::Encrypt(text, kPhrase);
        ASSERT_TRUE(enciphered.has_value());
        const auto bytes = platform::Base64::Decode(*enciphered);
        ASSERT_TRUE(bytes.has_value());
        // Salt and IV take 64 bytes and padding adds 1 to 32 more: 31 characters give 64 + 32 =
        // 96, while 32 give 64 + 64 = 128. The size counts UTF-8 bytes, not characters.
        EXPECT_EQ(bytes->size(), 64 + 32 * (text.size() / 32 + 1)) << text.size();
        EXPECT_EQ(StringCipher::Decrypt(*enciphered, kPhrase), text) << text.size();
    }
}

TEST(StringCipherTest, EachEncryptionUsesFreshSaltAndIv) {
    const auto first = StringCipher::Encrypt("same", kPhrase).value();
    const auto second = StringCipher::Encrypt("same", kPhrase).value();
    EXPECT_NE(first, second);
    // At six bits a character, 42 characters hold 252 bits, so the 256 salt bits end inside the
    // 43rd.
    EXPECT_NE(first.substr(0, 43), second.substr(0, 43));  // the salt alone differs
}

TEST(StringCipherTest, DecryptReadsSaltThenIvThenBody) {
    // Built by hand from the primitives, so the layout is checked independently of Encrypt.
    platform::Bytes salt(32), iv(32);
    for (int i = 0; i < 32; ++i) {
        salt[i] = static_cast<std::uint8_t>(i * 7);
        iv[i] = static_cast<std::uint8_t>(255 - i);
    }
    // The round count and key length must equal those Decrypt uses, or it would derive another
    // key.
    const auto key = platform::Pbkdf2::HmacSha1(kPhrase, salt, 1000, 32).value();
    const auto body = platform::Rijndael::EncryptCbc(key, iv, platform::AsBytes("hand-made")).value();
    platform::Bytes all = salt;
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), body.begin(), body.end());
    EXPECT_EQ(StringCipher::Decrypt(platform::Base64::Encode(all), kPhrase), "hand-made");
}

TEST(StringCipherTest, DeciphersATextEncipheredByAnIndependentImplementation) {
    // Made with a third-party Rijndael-256 and PBKDF2 (salt 5 + 11i, IV 200 + 3i, two blocks), so a
    // fault that Encrypt and Decrypt share cannot hide behind a round trip.
    const char* enciphered =
        "BRAbJjE8R1JdaHN+iZSfqrXAy9bh7PcCDRgjLjlET1rIy87R1Nfa3eDj5uns7/L1+Pv+AQQHCg0Q"
        "ExYZHB8iJad9Aytkm/LZL6yq3xoSnAekW57GtQRGFCRemfHqQdCvHH8IbrmuI8A9K1xNgC+mBo8G"
        "oQaVfu/PL0ivLavRxsU=";
    EXPECT_EQ(StringCipher::Decrypt(enciphered, kPhrase),
              "sal\xc3\xb3n key \xe2\x9c\x82 chained over two blocks of thirty-two bytes");
}

TEST(StringCipherTest, RefusesTextsThatDoNotDecipher) {
    const auto valid = StringCipher::Encrypt("secret", kPhrase).value();
    const auto bytes = platform::Base64::Decode(valid).value();
    const platform::Bytes headerOnly(bytes.begin(), bytes.begin() + 64);
    // The body of "secret" is one block, so dropping a byte leaves 31, which is no whole number of
    // blocks.
    const platform::Bytes partialBlock(bytes.begin(), bytes.end() - 1);

    EXPECT_FALSE(StringCipher::Decrypt("not base64!", kPhrase).has_value());
    EXPECT_FALSE(StringCipher::Decrypt("", kPhrase).has_value());
    EXPECT_FALSE(StringCipher::Decrypt(platform::Base64::Encode(headerOnly), kPhrase).has_value());
    EXPECT_FALSE(StringCipher::Decrypt(platform::Base64::Encode(partialBlock), kPhrase).has_value());
    // A wrong key can by chance produce valid padding, so the test asks only that the result is
    // not the original text, not that it is empty.
    EXPECT_NE(StringCipher::Decrypt(valid, "WrongPhrase000000000"), std::optional<std::string>("secret"));
}

TEST(StringCipherTest, EntropyIsThirtyTwoRandomBytes) {
    const auto a = StringCipher::Generate256BitsOfRandomEntropy();
    const auto b = StringCipher::Generate256BitsOfRandomEntropy();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    EXPECT_NE(*a, *b);
}

}  // namespace
}  // namespace data::server
