/*
 * Covers purchases by store receipt, both directly and through a timed sale. Both tests run on the
 * rig's document extended with a store id and three sales. The first buys a product and then sends
 * receipts that repeat, travel to another player or name another product, and compares both
 * balances at the end. The second lists the running sale, tries purchases that must fail, buys it
 * once and checks that it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerRig.h"

using servertest::Json;
using servertest::Outcome;
using servertest::ServerRig;

namespace {

// The rig's document with a store id for its product, a running sale, a past one and one not yet begun.
ServerRig::Options WithSales() {
    // Works on a parsed copy, so the shared document text stays as it is for other tests. The
    // windows are fixed Unix seconds: with the clock between 1600000000 and 1800000000, "spring"
    // alone is open.
    Json document = Json::parse(servertest::kDocument);
    document["gameData"]["inApps"]["pack"]["sku"] = "store.pack";
    document["gameData"]["sales"] = {
        {"spring", {{"in_app", "pack"}, {"start_date", 0}, {"end_date", 2000000000}}},
        {"past", {{"in_app", "pack"}, {"start_date", 0}, {"end_date", 1600000000}}},
        {"future", {{"in_app", "pack"}, {"start_date", 1800000000}, {"end_date", 1900000000}}}};
    ServerRig::Options options;
    options.document = document.dump();
    return options;
}

// The receipt is JSON serialized to text and travels as a string parameter, not as a nested
// object. The default product matches the store id set in WithSales.
Json Receipt(const std::string& order, const std::string& product = "store.pack") {
    return Json{{"orderId", order}, {"productId", product}, {"purchaseToken", "t"}}.dump();
}

}  // namespace

TEST(StoreRoutes, AReceiptCreditsOnceWhoeverSendsItAndOnlyForItsOwnProduct) {
    ServerRig rig(WithSales());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto buyer = rig.Register();
    const auto other = rig.Register();
    const Json bought = rig.Call(buyer, "Buy/InApp", {{"inApp", "pack"}, {"receipt", Receipt("GPA.1")}});
    EXPECT_EQ(Outcome(bought), "1/99");
    EXPECT_EQ(bought["tid"], "GPA.1");

    struct Row {
        const char* name;
        const ServerRig::Account* account;
        std::string receipt;
        std::string outcome;
    };
    // The rows run in order against one database, where GPA.1 is already spent. The second row
    // reorders the keys and drops the token, so a repeat has to be recognized by its order id and
    // not by its text.
    const std::vector<Row> rows = {
        {"the same receipt again", &buyer, Receipt("GPA.1"), "2/803"},
        {"the same order in another text", &buyer,
         Json{{"productId", "store.pack"}, {"orderId", "GPA.1"}}.dump(), "2/803"},
        {"the receipt replayed by another player", &other, Receipt("GPA.1"), "2/803"},
        {"a receipt for another product", &buyer, Receipt("GPA.2", "store.other"), "2/803"},
        {"a new order", &buyer, Receipt("GPA.3"), "1/99"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Outcome(rig.Call(*row.account, "Buy/InApp", {{"inApp", "pack"}, {"receipt", row.receipt}})),
                  row.outcome);
    }
    // A new player has 10 coins and 50 gems, and a pack adds 5 and 100. Two accepted orders give
    // 10 + 2 * 5 = 20 and 50 + 2 * 100 = 250.
    EXPECT_EQ(rig.Post("User/Login", {{"id_user", buyer.id}})["player"]["resources"],
              (Json{{"coins", 20}, {"gems", 250}}));
    // The replayed receipt left the second player at the starting balance.
    EXPECT_EQ(rig.Post("User/Login", {{"id_user", other.id}})["player"]["resources"],
              (Json{{"coins", 10}, {"gems", 50}}));
}

TEST(SalesRoutes, RunningSalesAreAssignedAndSellTheirProductOnce) {
    ServerRig rig(WithSales());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();

    const Json refreshed = rig.Call(account, "Sales/Refresh");
    EXPECT_EQ(Outcome(refreshed), "1/99");
    EXPECT_EQ(refreshed["noSales"], false);
    // The whole object is compared, so a past or future sale in the reply would fail here. The
    // document's start_date and end_date come back as start_time and end_time.
    EXPECT_EQ(refreshed["dynamicData"]["sales"],
              (Json{{"spring",
                     {{"id", "spring"}, {"in_app", "pack"}, {"start_time", 0}, {"end_time", 2000000000}}}}));

    const auto buy = [&](const std::string& sale, const std::string& inApp, const std::string& order) {
        return rig.Call(account, "Sales/Purchase",
                        {{"saleId", sale}, {"inApp", inApp}, {"receipt", Receipt(order)}});
    };
    // These three refusals use order GPA.1, which is accepted right after them, so a refused
    // purchase does not use up its receipt. A sale not on offer answers 1302, while a running sale
    // asked for the wrong product answers 11.
    EXPECT_EQ(Outcome(buy("past", "pack", "GPA.1")), "2/1302");
    EXPECT_EQ(Outcome(buy("nope", "pack", "GPA.1")), "2/1302");
    EXPECT_EQ(Outcome(buy("spring", "other", "GPA.1")), "2/11");
    const Json bought = buy("spring", "pack", "GPA.1");
    EXPECT_EQ(Outcome(bought), "1/99");
    EXPECT_EQ(bought["noSales"], true);
    EXPECT_EQ(bought["tid"], "GPA.1");
    // With nothing left the reply carries an empty object, not null.
    EXPECT_EQ(bought["dynamicData"]["sales"], Json::object());
    EXPECT_EQ(bought["player"]["resources"], (Json{{"coins", 15}, {"gems", 150}}));
    EXPECT_EQ(rig.Call(account, "Buy/Test", {{"tid", "GPA.1"}})["v"], true);

    // Uses a fresh order id, so the refusal comes from the sale and not from a repeated receipt.
    EXPECT_EQ(Outcome(buy("spring", "pack", "GPA.2")), "2/1302") << "a bought sale is not offered again";
    EXPECT_EQ(rig.Call(account, "Sales/Refresh")["noSales"], true);
}
