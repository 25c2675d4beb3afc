/*
 * Checks the form of generated ids: the prefix, the date in Unix seconds, a dash and a random
 * number.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/time/RandomIdGenerator.h"

namespace core {
namespace {

using platform::DateTime;

TEST(RandomIdGeneratorTest, GeneratedIdsCarryTheTimestampAndARandomNumberInRange) {
    // A fixed seed keeps the fifty draws the same from run to run.
    platform::Random random(7);
    // 86400 is the second at which 2 January 1970 begins, the date passed in below.
    const std::regex form("ID86400-([0-9]+)");
    for (int i = 0; i < 50; ++i) {
        const std::string id = RandomIdGenerator::GenerateNewId(DateTime(1970, 1, 2), random);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(id, match, form)) << id;
        const long long number = std::stoll(match[1]);
        EXPECT_GE(number, 100000);
        EXPECT_LT(number, 2147483647LL);
    }
}

}  // namespace
}  // namespace core
