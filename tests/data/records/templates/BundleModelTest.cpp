/*
 * Checks the values a BundleModel derives from its text fields: the joined address, the numeric
 * checksum and the binary hash. Malformed or absent text gives an empty optional instead of an
 * exception or a partly read value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "data/records/templates/BundleModel.h"

namespace data::records::templates {
namespace {

TEST(BundleModel, AddressJoinsFolderAndNameWithOneSlash) {
    const BundleModel bundle("hair.bundle", "https://cdn.test/bundles", std::nullopt, std::nullopt);
    EXPECT_EQ(bundle.URL(), "https://cdn.test/bundles/hair.bundle");
}

TEST(BundleModel, CrcReadsAsAnUnsignedDecimalNumber) {
    struct Case {
        std::optional<std::string> crc;
        std::optional<std::uint32_t> value;
    };
    // 4294967295 is the largest 32-bit unsigned number; one more must give no value instead of
    // wrapping to 0. Trailing letters and a sign also spoil the whole text.
    const Case cases[] = {
        {"4294967295", 4294967295u}, {"0", 0u},          {"4294967296", std::nullopt}, {"12ab", std::nullopt},
        {"-1", std::nullopt},        {"", std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        BundleModel bundle;
        bundle.crc = c.crc;
        EXPECT_EQ(bundle.CRC(), c.value) << c.crc.value_or("null");
    }
}

TEST(BundleModel, HashReadsThirtyTwoHexDigits) {
    BundleModel bundle;
    bundle.hash = "00112233445566778899aabbccddeeFF";
    const auto hash = bundle.HASH();
    ASSERT_TRUE(hash.has_value());
    // Two digits make one byte, in text order: the sixth pair, "55", is byte 5.
    EXPECT_EQ((*hash)[0], 0x00);
    EXPECT_EQ((*hash)[5], 0x55);
    EXPECT_EQ((*hash)[15], 0xff);
    // One text is too short, one has letters outside the hex range, and one is a byte too long.
    for (const char* bad :
         {"0011", "zz112233445566778899aabbccddeeff", "00112233445566778899aabbccddeeff00"}) {
        bundle.hash = bad;
        EXPECT_FALSE(bundle.HASH().has_value()) << bad;
    }
}

}  // namespace
}  // namespace data::records::templates
