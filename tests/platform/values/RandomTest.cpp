/*
 * Checks the seeded generator: equal whole-second seeds repeat their sequence, different ones do
 * not, and doubles lie in [0, 1).
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/values/Random.h"

namespace {

// Takes the generator by value, so drawing here does not advance the caller's object.
std::vector<double> FirstDraws(platform::Random random, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextDouble());
    return draws;
}

TEST(RandomTest, GeneratorsOfTheSameSecondRepeatTheirSequence) {
    const auto first = FirstDraws(platform::Random::FromWholeSeconds(1'767'000'000), 8);
    EXPECT_EQ(FirstDraws(platform::Random::FromWholeSeconds(1'767'000'000), 8), first);
    EXPECT_NE(FirstDraws(platform::Random::FromWholeSeconds(1'767'000'001), 8), first);
}

TEST(RandomTest, SecondsBeyondThirtyTwoBitsStillChangeTheSeed) {
    const std::int64_t seconds = 5'000'000'000;  // past 2106
    // Adding 2^32 leaves the low 32 bits as they were, so a seed cut to 32 bits would make both
    // sequences equal.
    EXPECT_NE(FirstDraws(platform::Random::FromWholeSeconds(seconds), 4),
              FirstDraws(platform::Random::FromWholeSeconds(seconds + (std::int64_t{1} << 32)), 4));
}

TEST(RandomTest, DoublesStayInTheHalfOpenUnitRange) {
    platform::Random random(7);
    // Both start at the opposite end of the range, so the first draw replaces them.
    double low = 1, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

}  // namespace
