/*
 * Checks the parsing of hex colour strings, and the wrapper that returns a given colour when
 * parsing fails. Digits may be in either case, but the leading # is required.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/values/HtmlColor.h"

namespace platform {
namespace {

TEST(HtmlColor, ReadsTheFourHexFormsAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        std::optional<Color> colour;
    };
    // Alpha defaults to 255, so the forms without an alpha part are expected to be opaque.
    const auto c = [](int r, int g, int b, int a = 255) {
        return std::optional<Color>(Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f});
    };
    // The short forms double each digit: in #F0A8 the A stands for AA and the 8 for 88.
    for (const Case& test : {
             Case{"#0088E0", c(0x00, 0x88, 0xE0)},
             Case{"#0088e0", c(0x00, 0x88, 0xE0)},
             Case{"#0088E080", c(0x00, 0x88, 0xE0, 0x80)},
             Case{"#F0A", c(0xFF, 0x00, 0xAA)},
             Case{"#F0A8", c(0xFF, 0x00, 0xAA, 0x88)},
             Case{"0088E0", std::nullopt},
             Case{"#0088E", std::nullopt},
             Case{"#0088G0", std::nullopt},
             Case{"#", std::nullopt},
             Case{"", std::nullopt},
         }) {
        SCOPED_TRACE(test.text);
        const auto parsed = ParseHtmlColor(test.text);
        // Stops the test on a mismatch, so the comparisons below never read an empty optional.
        ASSERT_EQ(parsed.has_value(), test.colour.has_value());
        if (!parsed) continue;
        EXPECT_FLOAT_EQ(parsed->r, test.colour->r);
        EXPECT_FLOAT_EQ(parsed->g, test.colour->g);
        EXPECT_FLOAT_EQ(parsed->b, test.colour->b);
        EXPECT_FLOAT_EQ(parsed->a, test.colour->a);
    }
}

TEST(HtmlColor, ATextThatIsNoColourGivesTheFallback) {
    EXPECT_EQ(HtmlColorOr("blue", Color::White()), Color::White());
    // The fallback is white, so black can only come from the text.
    EXPECT_EQ(HtmlColorOr("#000000", Color::White()), Color::Black());
}

}  // namespace
}  // namespace platform
