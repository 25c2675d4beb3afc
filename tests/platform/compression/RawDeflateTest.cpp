/*
 * Checks RawDeflate by round trips, by inflating its output with zlib directly, and by feeding it
 * input it must refuse. Failure shows as an empty result, so an empty text and a failed call stay
 * distinct.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "platform/compression/RawDeflate.h"

namespace platform {
namespace {

// The span only points into the string, so the string has to outlive it; a temporary lasts until
// the end of the calling expression.
std::span<const std::uint8_t> BytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Text(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

TEST(RawDeflateTest, RoundTripsAndWritesAHeaderlessStream) {
    std::string text;
    // The text repeats every 97 rounds, which is what makes a ratio better than four to one a fair
    // demand.
    for (int i = 0; i < 20000; ++i) text += "salon " + std::to_string(i % 97);
    const auto packed = RawDeflate::Compress(BytesOf(text));
    ASSERT_TRUE(packed);
    EXPECT_LT(packed->size(), text.size() / 4);
    EXPECT_EQ(Text(RawDeflate::Inflate(*packed).value()), text);

    // A zlib stream would start with 0x78; a raw stream must inflate with zlib's raw mode alone.
    z_stream stream{};
    // Negative window bits select raw mode, with no header or checksum; 15 is the largest window,
    // 32 KB.
    ASSERT_EQ(inflateInit2(&stream, -15), Z_OK);
    std::vector<std::uint8_t> out(text.size());
    stream.next_in = const_cast<Bytef*>(packed->data());
    stream.avail_in = static_cast<uInt>(packed->size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH returns Z_STREAM_END only if the whole stream fits the output, which is sized to
    // the original text.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    inflateEnd(&stream);
    EXPECT_EQ(Text(out), text);
}

TEST(RawDeflateTest, EmptyInputMakesAStreamThatInflatesToNothing) {
    const auto packed = RawDeflate::Compress({});
    ASSERT_TRUE(packed);
    EXPECT_FALSE(packed->empty());
    EXPECT_TRUE(RawDeflate::Inflate(*packed).value().empty());
}

TEST(RawDeflateTest, RefusesAnythingButOneCompleteStream) {
    const auto packed = RawDeflate::Compress(BytesOf("hello hello hello")).value();
    std::vector<std::uint8_t> truncated(packed.begin(), packed.end() - 1);
    std::vector<std::uint8_t> trailing = packed;
    trailing.push_back(0);
    const std::vector<std::uint8_t> garbage{0xff, 0xfe, 0xfd, 0x00};
    EXPECT_FALSE(RawDeflate::Inflate(truncated));
    EXPECT_FALSE(RawDeflate::Inflate(trailing));
    EXPECT_FALSE(RawDeflate::Inflate(garbage));
    // No bytes at all is not a stream, whereas the packed form of an empty text has some.
    EXPECT_FALSE(RawDeflate::Inflate({}));
}

TEST(RawDeflateTest, StopsAtTheOutputLimit) {
    const std::string big(100000, 'a');
    const auto packed = RawDeflate::Compress(BytesOf(big)).value();
    EXPECT_FALSE(RawDeflate::Inflate(packed, 1000));
    // The limit is inclusive: output of exactly that size passes.
    EXPECT_TRUE(RawDeflate::Inflate(packed, big.size()));
}

}  // namespace
}  // namespace platform
