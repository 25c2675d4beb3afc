/*
 * Compares MD5 and SHA-256 results with known digests and checks the hex writer on its own. Md5Hex
 * returns text directly, while Sha256 returns bytes that go through ToLowerHex, so a fault in the
 * hex writer would also show in the SHA-256 test.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"

namespace platform {
namespace {

TEST(DigestTest, Md5HexMatchesPublishedAndIndependentDigests) {
    struct Case {
        const char* text;
        const char* hex;
    };
    const Case cases[] = {
        // RFC 1321 test suite
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        // UTF-8 bytes are hashed as they are
        {"\xc3\xa9 sal\xc3\xb3n \xe2\x9c\x82", "7a629ea5500cf08ac9a2ede8d2ab1e40"},
        // digests whose first byte is below 16 keep their leading zero
        {"27", "02e74f10e0327ad868d138f2b4fdd6f0"},
        {"jk", "051a9911de7b5bbc610b76f4eda834a0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Digest::Md5Hex(c.text), c.hex) << c.text;
}

TEST(DigestTest, Sha256MatchesFips180Vector) {
    EXPECT_EQ(Digest::ToLowerHex(Digest::Sha256(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(DigestTest, ToLowerHexWritesTwoDigitsPerByte) {
    // The first two bytes are below 16, so a writer that dropped leading zeros would give a
    // shorter string.
    const Bytes bytes = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(Digest::ToLowerHex(bytes), "000fa0ff");
    EXPECT_EQ(Digest::ToLowerHex({}), "");
}

}  // namespace
}  // namespace platform
