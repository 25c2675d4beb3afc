/*
 * Table tests for two parsers behind the save routes. One turns a bucket path into a user id and
 * data name if it matches the save tree for the given entry point, and the other reads a save time
 * from text. Both tables fold a refusal into a plain value, an empty string or -1, so one
 * comparison covers accepted and refused input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/protocol/Names.h"
#include "server/protocol/SaveCopyAddress.h"

using server::protocol::SaveCopyAddress;

TEST(SaveCopyAddress, OnlyTheExactSaveTreeOfAUserParses) {
    struct Row {
        const char* path;
        const char* entryPoint;
        std::string parsed;  // "id name", or empty for none
    };
    // The folders are prefixes of the id after as many characters as the entry point has are
    // dropped. With "index", abcde12345 leaves 12345 and gives 1/12/123/1234; with "ab" it leaves
    // cde12345 and gives c/cd/cde/cde1. Refused rows break one part, such as 124 in place of 123.
    const std::vector<Row> rows = {
        {"index/user_data/1/12/123/1234/abcde12345/Save", "index", "abcde12345 Save"},
        {"index/test_user_data/1/12/123/1234/abcde12345/Save", "index", "abcde12345 Save"},
        {"ab/user_data/c/cd/cde/cde1/abcde12345/Save-2_b", "ab", "abcde12345 Save-2_b"},
        {"index/user_data/1/12/123/1234/abcde12345/Save", "ab", ""},
        {"index/user_data/a/ab/abc/abcd/abcde12345/Save", "index", ""},
        {"index/user_data/1/12/124/1234/abcde12345/Save", "index", ""},
        {"index/user_data/1/12/123/1234/abcde12345", "index", ""},
        {"index/user_data/1/12/123/1234/abcde12345/Save/x", "index", ""},
        {"index/user_data/1/12/123/1234/abcde12345/", "index", ""},
        {"index/user_data/1/12/123/1234/abcde12345/..", "index", ""},
        {"index/other_data/1/12/123/1234/abcde12345/Save", "index", ""},
        {"index/user_data/1/12/123/1234/ABCDE12345/Save", "index", ""},
        {"index/user_data/1/12/123/123/abcde1234/Save", "index", ""},  // too short an id
        {"verylongentry/user_data/1/12/123/1234/abcde12345/Save", "verylongentry", ""},
        {"", "index", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const auto address = SaveCopyAddress::Parse(row.path, row.entryPoint);
        EXPECT_EQ(address ? address->userId + " " + address->dataName : "", row.parsed);
    }
}

TEST(SaveCopyAddress, SaveTimesAreWholeSecondsWithin32Bits) {
    struct Row {
        const char* text;
        long long parsed;  // -1 for refused
    };
    // 2147483647 is the largest signed 32-bit value, so the next number is refused. Signs, spaces,
    // fractions and empty text are refused too, not trimmed or rounded.
    const std::vector<Row> rows = {{"0", 0},
                                   {"1700000000", 1700000000},
                                   {"2147483647", 2147483647},
                                   {"2147483648", -1},
                                   {"99999999999", -1},
                                   {"", -1},
                                   {"-5", -1},
                                   {"+5", -1},
                                   {"12.5", -1},
                                   {" 12", -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        long long seconds = -1;
        const bool ok = server::protocol::ParseUnixSeconds(row.text, seconds);
        // The output is read only on success, so the test says nothing about what a refusal leaves
        // in it.
        EXPECT_EQ(ok ? seconds : -1, row.parsed);
    }
}
