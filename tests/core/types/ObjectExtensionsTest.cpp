/*
 * Calls IsNull with a null raw pointer, the address of a live int and an empty shared_ptr, one
 * expectation each.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/types/ObjectExtensions.h"

namespace core {
namespace {

TEST(ObjectExtensionsTest, IsNullIsAPlainReferenceTest) {
    int x = 0;
    EXPECT_TRUE(ObjectExtensions::IsNull(static_cast<int*>(nullptr)));
    EXPECT_FALSE(ObjectExtensions::IsNull(&x));
    EXPECT_TRUE(ObjectExtensions::IsNull(std::shared_ptr<int>()));
}

}  // namespace
}  // namespace core
