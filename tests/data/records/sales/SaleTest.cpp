/*
 * Checks that sale objects answer from the records attached to them, and give zero or false while
 * a needed record is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/sales/IncrementalSale.h"
#include "data/records/sales/Sale.h"

namespace data::records::sales {
namespace {

TEST(Sale, PriceAndWarehouseQuestionGoThroughTheProduct) {
    auto record = std::make_shared<SaleDynamicModel>();
    record->id = "sale1";
    record->in_app = "gems_s";
    Sale sale;
    // The record supplies the id and the product name, but naming "gems_s" does not attach a
    // product. Until SetInApp is called the price is 0 and no warehouse counts as filled.
    sale.AssociateWith(record);
    EXPECT_EQ(sale.InAppId(), "gems_s");
    EXPECT_EQ(sale.Price(), 0.0f);
    EXPECT_FALSE(sale.IsWarehouseFilled("money"));

    auto product = std::make_shared<InAppStaticModel>();
    product->pseudoprice = 5;
    product->fill_warehouses = std::vector<std::string>{"money"};
    sale.SetInApp(product);
    EXPECT_EQ(sale.Price(), 5.0f);
    EXPECT_TRUE(sale.IsWarehouseFilled("money"));
    EXPECT_EQ(sale.Id(), "sale1");
}

TEST(IncrementalSale, ReadsTheRecordsMembers) {
    auto record = std::make_shared<IncrementalSaleDynamicModel>();
    record->base_price = 10;
    record->by_purchase_multiplier = 2;
    record->times_purchased = 3;
    IncrementalSale sale;
    // Reading before AssociateWith is allowed and gives 0, so callers need no check for a missing
    // record.
    EXPECT_EQ(sale.BasePrice(), 0);
    sale.AssociateWith(record);
    EXPECT_EQ(sale.BasePrice(), 10);
    EXPECT_EQ(sale.Multiplier(), 2);
    EXPECT_EQ(sale.TimesPurchased(), 3);
}

}  // namespace
}  // namespace data::records::sales
