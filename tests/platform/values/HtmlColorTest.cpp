#include <gtest/gtest.h>

#include "platform/values/HtmlColor.h"

namespace platform {
namespace {

TEST(HtmlColorTest, ReadsTheFourHexFormsAndFallsBackOnAnythingElse) {
    EXPECT_EQ(HtmlColorOr("#FF0000", Color::White()), (Color{1, 0, 0, 1}));
    EXPECT_EQ(HtmlColorOr("#0f08", Color::White()), (Color{0, 1, 0, 136 / 255.0f}));
    EXPECT_EQ(HtmlColorOr("#00F", Color::White()), (Color{0, 0, 1, 1}));
    EXPECT_EQ(HtmlColorOr("#FFFFFF80", Color::Black()), (Color{1, 1, 1, 128 / 255.0f}));
    for (const char* bad : {"", "#", "FF0000", "#12345", "#GG0000", "#FF00001"})
        EXPECT_EQ(HtmlColorOr(bad, Color::Black()), Color::Black()) << bad;
}

}  // namespace
}  // namespace platform
