/*
 * Pins the numeric values of the general error codes and which numbers IsNonErrorCode accepts. A
 * changed constant fails here even if all code uses its name.
 */
#include <gtest/gtest.h>

#include "data/errors/ErrorCodes.h"

namespace data::errors {
namespace {

TEST(ErrorCodesTest, GeneralCodesHaveTheirWireValues) {
    EXPECT_EQ(ErrorCodes::None, 99);
    EXPECT_EQ(ErrorCodes::NotImplemented, -1);
    EXPECT_EQ(ErrorCodes::ResultFatalError, 0);
    EXPECT_EQ(ErrorCodes::ResultOK, 1);
    EXPECT_EQ(ErrorCodes::ResultCallError, 2);
    EXPECT_EQ(ErrorCodes::ConnectionError, 4);
    EXPECT_EQ(ErrorCodes::ProxyError, 7);
    EXPECT_EQ(ErrorCodes::BadSign, 10);
    EXPECT_EQ(ErrorCodes::ClientVersionRequireUpdate, 12);
    EXPECT_EQ(ErrorCodes::ResultSessionAnotherDevice, 101);
}

TEST(ErrorCodesTest, NonErrorCodesAreTheNoneValuesOnly) {
    // Acceptance goes by single values, not by ranges or round hundreds: 20000 passes and 20001
    // does not, and 200 passes while 1200 does not.
    for (int code : {99, 200, 300, 355, 500, 600, 1600, 1700, 20000, 20100, 20200, 20300, 20400, 30100}) {
        EXPECT_TRUE(ErrorCodes::IsNonErrorCode(code)) << code;
    }
    // Some none values do count as errors.
    for (int code : {0, 1, 2, 4, 7, 10, 101, 1200, 1800, 1900, 1901, 2000, 2100, 20001}) {
        EXPECT_FALSE(ErrorCodes::IsNonErrorCode(code)) << code;
    }
}

}  // namespace
}  // namespace data::errors
