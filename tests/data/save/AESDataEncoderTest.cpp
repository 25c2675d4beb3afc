/*
 * Checks the encoders that turn save text into file bytes and back. The AES encoder is compared
 * with a second implementation fed with fixed key and IV bytes, which tests the key derivation and
 * the cipher together; a round trip alone would not notice a wrong derivation. Further tests cover
 * padding, damaged input and missing key material, then the plain encoder and the shape of the
 * configured settings.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "SaveTestSupport.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/PlainDataEncoder.h"
#include "data/save/SaveEncoderSettings.h"
#include "platform/crypto/Rijndael.h"
#include "platform/log/LogCapture.h"

using data::save::AESDataEncoder;
using namespace savetest;

namespace {

// The file another AES implementation (the project's own Rijndael, not OpenSSL) makes with the
// independently derived key and IV.
platform::Bytes IndependentCipher(const std::string& text) {
    // A failed encryption becomes empty bytes. These cannot pass for a match, since the encoder
    // gives at least one block even for empty text.
    auto cipher = platform::Rijndael::EncryptCbc(FromHex(kKeyHex), FromHex(kIvHex), platform::AsBytes(text));
    return cipher.value_or(platform::Bytes{});
}

// Only runtime errors are turned into text; an exception of another kind leaves the helper and
// fails the test.
std::string MessageOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST(AESDataEncoder, MatchesAnIndependentImplementationOfTheDerivedKeyInBothDirections) {
    const AESDataEncoder encoder(kPassPhrase, kSalt);
    // The samples are a short record, 1000 bytes that do not fill whole blocks (62.5 of them,
    // padded to 1008 bytes), and text with multi-byte UTF-8 characters.
    for (const std::string& text : {std::string(R"({"timestamp":5000,"name":"salon"})"),
                                    std::string(1000, 'x'), std::string("caf\xc3\xa9 \xe2\x82\xac")}) {
        const auto independent = IndependentCipher(text);
        // Comparing cipher bytes works only because the IV is derived and not random: equal text
        // gives equal bytes.
        EXPECT_EQ(encoder.EncodeData(text), independent);
        EXPECT_EQ(encoder.DecodeData(independent), text);
    }
}

TEST(AESDataEncoder, EmptyTextIsOneBlockOfPadding) {
    const AESDataEncoder encoder(kPassPhrase, kSalt);
    const auto bytes = encoder.EncodeData("");
    EXPECT_EQ(bytes.size(), 16u);
    EXPECT_EQ(encoder.DecodeData(bytes), "");
}

TEST(AESDataEncoder, ForeignOrDamagedBytesFailToDecode) {
    const AESDataEncoder encoder(kPassPhrase, kSalt);
    const auto good = encoder.EncodeData(std::string(100, 'a'));
    struct Row {
        const char* name;
        platform::Bytes bytes;
    };
    // The 100 letters are padded to 112 bytes. Cutting 16 leaves 96, whole blocks without the one
    // that held the padding; cutting 5 leaves 107, which is no multiple of 16.
    const Row rows[] = {
        {"another pass phrase",
         AESDataEncoder("TestPhrase0123456780", kSalt).EncodeData(std::string(100, 'a'))},
        {"another salt", AESDataEncoder(kPassPhrase, "TestSalt8").EncodeData(std::string(100, 'a'))},
        {"truncated to whole blocks", platform::Bytes(good.begin(), good.end() - 16)},
        {"truncated mid-block", platform::Bytes(good.begin(), good.end() - 5)},
        {"empty file", {}},
    };
    // Either outcome passes, a thrown error or a different text; only getting the original back is
    // a failure.
    for (const auto& row : rows) {
        // A wrong key may by chance leave valid padding; then the text is garbage, never the original.
        try {
            EXPECT_NE(encoder.DecodeData(row.bytes), std::string(100, 'a')) << row.name;
        } catch (const std::runtime_error&) {
        }
    }
    // The row cut mid-block is used because its length alone rules out decoding, so the exact
    // message can be expected.
    EXPECT_EQ(MessageOf([&] { (void)encoder.DecodeData(rows[3].bytes); }),
              "Padding is invalid or the data is not whole cipher blocks.");
}

TEST(AESDataEncoder, WithoutKeyMaterialRefusesBothWays) {
    // Lacking either half is enough. The constructor accepts this, and the refusal comes with each
    // call.
    for (const auto& [phrase, salt] : {std::pair{"", kSalt}, std::pair{kPassPhrase, ""}}) {
        const AESDataEncoder encoder(phrase, salt);
        const std::string expected = "The save cipher has no key: its pass phrase or salt is not configured.";
        EXPECT_EQ(MessageOf([&] { (void)encoder.EncodeData("{}"); }), expected);
        EXPECT_EQ(MessageOf([&] { (void)encoder.DecodeData(platform::Bytes(16, 0)); }), expected);
    }
}

TEST(PlainDataEncoder, KeepsTheBytesAsTheyAre) {
    const data::save::PlainDataEncoder encoder;
    const std::string text = "{\"a\":\"\xc3\xa9\"}";
    // Neither header nor padding is added, and the two bytes of the accented letter pass through
    // unchanged.
    EXPECT_EQ(encoder.EncodeData(text), platform::ToBytes(text));
    EXPECT_EQ(encoder.DecodeData(platform::ToBytes(text)), text);
}

TEST(SaveEncoderSettings, CommittedAssetHoldsAPhraseOfTwentyLettersAndDigitsAndANineByteSalt) {
    platform::LogCapture log;
    const auto settings = data::save::SaveEncoderSettings::Load();
    EXPECT_EQ(log.Entries().size(), 0u);
    ASSERT_EQ(settings->EncodeKey.size(), 20u);
    // The cast matters: isalnum is undefined for a negative char.
    for (const char c : settings->EncodeKey) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    ASSERT_EQ(settings->Salt.size(), 9u);
    // The range covers printable ASCII without the space.
    for (const char c : settings->Salt) EXPECT_TRUE(c > 0x20 && c < 0x7f);
}
