/*
 * Checks how a purchase record answers questions about its three numbered resource slots and its
 * optional list of warehouses to fill. The slot tests build their record through Product, whose
 * amounts differ from slot to slot, so a read of the wrong slot shows in the number that comes
 * back. The warehouse test starts from a default record, because it needs the list unset at first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/records/sales/InAppStaticModel.h"

namespace data::gamedata {
namespace {

records::sales::InAppStaticModel Product(std::optional<std::string> r1, std::optional<std::string> r2,
                                         std::optional<std::string> r3) {
    records::sales::InAppStaticModel product;
    product.resource1 = std::move(r1);
    product.amount1 = 100;
    product.resource2 = std::move(r2);
    product.amount2 = 200;
    product.resource3 = std::move(r3);
    product.amount3 = 500;
    return product;
}

// The expected count is the number of the last filled slot, not how many are filled: gems, "-",
// money gives 3 with only two resources, so code that walks up to the count can still meet an
// empty slot.
TEST(InAppStaticModel, ResourcesCountIsDecidedFromTheThirdSlotDown) {
    struct Case {
        std::optional<std::string> r1, r2, r3;
        int count;
    };
    const Case cases[] = {
        {"gems", "-", "-", 1},
        {"gems", "-", "money", 3},  // an empty second slot before a filled third one
        {"gems", "money", "-", 2},
        {"-", "-", "-", 0},
        {"gems", "-", std::nullopt, 3},  // only the text "-" marks an empty slot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Product(c.r1, c.r2, c.r3).GetResourcesCount(), c.count)
            << c.r1.value_or("null") << "," << c.r2.value_or("null") << "," << c.r3.value_or("null");
    }
}

TEST(InAppStaticModel, IndexedReadsAnswerNoneAndZeroOutsideTheThreeSlots) {
    const records::sales::InAppStaticModel product = Product("gems", "money", "wood");
    EXPECT_EQ(product.GetResourceType(0), "gems");
    EXPECT_EQ(product.GetResourceType(2), "wood");
    // Indexes start at zero, so index 1 reads amount2.
    EXPECT_EQ(product.GetResourceAmount(1), 200);
    EXPECT_EQ(product.GetResourceType(3), std::nullopt);
    EXPECT_EQ(product.GetResourceType(-1), std::nullopt);
    EXPECT_EQ(product.GetResourceAmount(-1), 0);
    EXPECT_EQ(product.GetResourceAmount(3), 0);
}

TEST(InAppStaticModel, WarehouseFilledComparesExactlyAndWithoutTheListFillsNothing) {
    records::sales::InAppStaticModel product;
    // The list is still unset here, and the question must be answered with false all the same.
    EXPECT_FALSE(product.IsWarehouseFilled("money"));
    product.fill_warehouses = std::vector<std::string>{"money", "wood"};
    EXPECT_TRUE(product.IsWarehouseFilled("wood"));
    EXPECT_FALSE(product.IsWarehouseFilled("Money"));
    EXPECT_FALSE(product.IsWarehouseFilled(""));
}

}  // namespace
}  // namespace data::gamedata
