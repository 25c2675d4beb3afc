/*
 * Two 32-byte requests must both succeed with differing contents that are not all zero, and a
 * request for zero bytes succeeds with an empty value.
 */
#include <gtest/gtest.h>

#include "platform/crypto/SecureRandom.h"

namespace platform {
namespace {

TEST(SecureRandomTest, GeneratesFreshBytesOfTheRequestedLength) {
    const auto first = SecureRandom::Generate(32);
    const auto second = SecureRandom::Generate(32);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32u);
    EXPECT_NE(*first, *second);
    EXPECT_NE(*first, Bytes(32, 0));
    EXPECT_TRUE(SecureRandom::Generate(0).value().empty());
}

}  // namespace
}  // namespace platform
