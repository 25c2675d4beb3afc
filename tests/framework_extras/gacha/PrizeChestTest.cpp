/*
 * Checks how a prize line turns its quantity text into a minimum and a maximum, and how it draws a
 * quantity between them.
 */
#include <gtest/gtest.h>

#include "framework_extras/gacha/PrizeChest.h"
#include "framework_extras/gacha/ScriptedRandom.h"

namespace framework_extras::gacha {
namespace {

PrizeChest Line(const std::string& range) {
    PrizeChest line;
    line.force_qty = range;
    return line;
}

TEST(PrizeChestTest, TheQuantityRangeIsReadFromItsText) {
    struct Row {
        const char* text;
        int32_t min, max;
    };
    // Text that is no number reads as 0, a third part is ignored, and a number too large stops at
    // the 32-bit maximum.
    for (const Row& row :
         {Row{"3", 3, 3}, Row{"2-5", 2, 5}, Row{"5-2", 5, 2}, Row{"1-4-9", 1, 4}, Row{"-3", 0, 3},
          Row{"x", 0, 0}, Row{"", 0, 0}, Row{" 7kg-12", 7, 12}, Row{"99999999999", 2147483647, 2147483647}}) {
        const PrizeChest line = Line(row.text);
        EXPECT_EQ(line.GetMin(), row.min) << row.text;
        EXPECT_EQ(line.GetMax(), row.max) << row.text;
    }
}

TEST(PrizeChestTest, TheFinalQuantityIncludesBothBoundsAndIsTheMinimumForAnInvertedRange) {
    testing::ScriptedRandom random{0, 3};
    // The bound is 5 - 2 + 1 = 4, so draw 0 gives 2 and draw 3 gives 5.
    const PrizeChest range = Line("2-5");
    EXPECT_EQ(range.GetFinalQuantity(random), 2);
    EXPECT_EQ(range.GetFinalQuantity(random), 5);
    EXPECT_EQ(random.bounds, (std::vector<int32_t>{4, 4}));
    const PrizeChest inverted = Line("5-2");
    EXPECT_EQ(inverted.GetFinalQuantity(random), 5);  // no draw made
    EXPECT_EQ(random.bounds.size(), 2u);
}

}  // namespace
}  // namespace framework_extras::gacha
