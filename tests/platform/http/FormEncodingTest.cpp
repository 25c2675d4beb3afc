#include <gtest/gtest.h>

#include "platform/http/FormEncoding.h"

using namespace platform;

TEST(FormEncoding, EncodesEveryByteOutsideTheUnreservedSet) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"{\"k\":1,\"s\":\"x&y=z\"}", "%7B%22k%22%3A1%2C%22s%22%3A%22x%26y%3Dz%22%7D"},
        {"+/%", "%2B%2F%25"},
        {"\xC3\xB1", "%C3%B1"},
        {std::string("\0\n", 2), "%00%0A"},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.in), c.out) << c.in;
}

TEST(FormEncoding, JoinsFieldsInGivenOrder) {
    EXPECT_EQ(EncodeForm({{"data", "{\"a\":1}"}, {"data2", "ab12"}}), "data=%7B%22a%22%3A1%7D&data2=ab12");
    EXPECT_EQ(EncodeForm({{"z", ""}, {"a", "1"}}), "z=&a=1");
    EXPECT_EQ(EncodeForm({}), "");
}
