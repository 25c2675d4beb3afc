#include <gtest/gtest.h>

#include "core/colors/ColorLibrary.h"

namespace core::util {
namespace {

using platform::Color;

TEST(ColorLibraryTest, ColorLibraryAnswersTheFirstExactKeyOrTheDefault) {
    ColorLibrary library;
    library.colors = {{"money_available", Color::Black()}, {"money_available", Color::Clear()}};
    EXPECT_EQ(library.GetAssociatedColor("money_available"), Color::Black());
    EXPECT_EQ(library.GetAssociatedColor("MONEY_AVAILABLE"), Color::White());
    EXPECT_EQ(library.GetAssociatedColor("unknown"), library.defaultColor);
}

}  // namespace
}  // namespace core::util
