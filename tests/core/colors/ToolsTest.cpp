/*
 * Checks the conversions between hex text, colour channels, XYZ and Lab, and the two distance
 * measures built on channels and on Lab values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/colors/Tools.h"

namespace core {
namespace {

using platform::Color;

TEST(ToolsTest, HexTextsConvertBothWays) {
    const auto color = Tools::HexToRGB("ff8000").value();
    // Hex 80 is 128, so green becomes 128 / 255, about 0.502. Alpha is not read from the text and
    // stays 1.
    EXPECT_EQ(color, (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Tools::HexToRGB("FF8000EE"), color);  // only the first six characters count
    EXPECT_FALSE(Tools::HexToRGB("#ff8000").has_value());
    EXPECT_FALSE(Tools::HexToRGB("ff80").has_value());
    // Channels are given here as 0 to 255, not 0 to 1. The value 10 is padded to 0A, and alpha is
    // left out.
    EXPECT_EQ(Tools::ColorToHex({255, 128, 10, 7}), "FF800A");
}

TEST(ToolsTest, DistanceSumsTheWholeChannelSteps) {
    EXPECT_EQ(Tools::Distance(Color::White(), Color::Black()), 765);
    // 0.5 * 255 = 127.5 is cut to the whole step 127 before summing; white against black gives 3 *
    // 255 = 765.
    EXPECT_EQ(Tools::Distance({0.5f, 0, 0, 1}, {0, 0, 0, 1}), 127);
}

TEST(ToolsTest, LabValuesOfWhiteAndBlackAndTheirDistance) {
    const auto xyzWhite = Tools::RGBToXYZ(Color::White());
    EXPECT_NEAR(xyzWhite.x, 95.05f, 0.01f);
    EXPECT_NEAR(xyzWhite.y, 100.0f, 0.01f);
    EXPECT_NEAR(xyzWhite.z, 108.9f, 0.01f);
    // Without a reference white, Y = 100 gives L = 116 * cbrt(100) - 16.
    const auto labWhite = Tools::XYZToCIE_LAB(xyzWhite);
    EXPECT_NEAR(labWhite.L, 116 * std::cbrt(100.0) - 16, 0.01);
    const auto labBlack = Tools::XYZToCIE_LAB(Tools::RGBToXYZ(Color::Black()));
    EXPECT_NEAR(labBlack.L, 0.0f, 1e-4);
    EXPECT_EQ(Tools::ColorDistance(Color::White(), Color::White()), 0.0f);
    EXPECT_GT(Tools::ColorDistance(Color::White(), Color::Black()), 100.0f);
    EXPECT_FALSE(Tools::IsEditorInputPrefixPressed());
}

}  // namespace
}  // namespace core
