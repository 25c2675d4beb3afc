#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerRig.h"

using servertest::Json;
using servertest::Outcome;
using servertest::ServerRig;

namespace {

Json Resources(ServerRig& rig, const ServerRig::Account& account) {
    return rig.Post("User/Login", {{"id_user", account.id}})["player"]["resources"];
}

// Logs in again (the login supersedes the account's session) and gives the reply.
Json LoginAgain(ServerRig& rig, ServerRig::Account& account) {
    const Json reply = rig.Post("User/Login", {{"id_user", account.id}});
    account.session = reply.value("session", "");
    return reply;
}

}  // namespace

TEST(StoreRoutes, StorePurchaseGrantsTheProductAndItsTransactionVerifiesForItsBuyerOnly) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto buyer = rig.Register();
    const auto other = rig.Register();

    const Json bought =
        rig.Call(buyer, "Buy/InApp", {{"inApp", "pack"}, {"receipt", "r-1"}, {"price", 1.99}});
    EXPECT_EQ(Outcome(bought), "1/99");
    EXPECT_EQ(bought["player"]["resources"], (Json{{"coins", 15}, {"gems", 150}}));
    EXPECT_EQ(bought["prizes"], Json::array());
    const std::string tid = bought["tid"];
    EXPECT_EQ(rig.Call(buyer, "Buy/Test", {{"tid", tid}})["v"], true);
    EXPECT_EQ(rig.Call(other, "Buy/Test", {{"tid", tid}})["v"], false);

    EXPECT_EQ(Outcome(rig.Call(buyer, "Buy/InApp", {{"inApp", "nope"}, {"receipt", "r"}})), "2/800");
    EXPECT_EQ(Outcome(rig.Call(buyer, "Buy/InApp", {{"inApp", "pack"}, {"receipt", ""}})), "2/803");
    EXPECT_EQ(Resources(rig, buyer), (Json{{"coins", 15}, {"gems", 150}}));
}

// A receipt's order id is its transaction id; a receipt that cannot be read as a document, such as one
// nested too deeply, is kept as opaque text and named by its digest.
TEST(StoreRoutes, ReceiptsAreNamedByTheirOrderIdOrElseByTheirDigest) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto buyer = rig.Register();
    const std::string nested = std::string(1000, '[') + std::string(1000, ']');
    struct Row {
        const char* name;
        std::string receipt;
        std::string tidPrefix;
    };
    const std::vector<Row> rows = {
        {"order id", R"({"orderId":"order-1","payload":[1]})", "order-1"},
        {"plain text", "receipt-text", "sha256:"},
        {"nested too deeply", R"({"orderId":"order-2","payload":)" + nested + "}", "sha256:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Json bought = rig.Call(buyer, "Buy/InApp", {{"inApp", "pack"}, {"receipt", row.receipt}});
        EXPECT_EQ(Outcome(bought), "1/99");
        EXPECT_EQ(bought.value("tid", "").substr(0, row.tidPrefix.size()), row.tidPrefix);
    }
}

TEST(StoreRoutes, PaidRoutesTakeThePriceOnlyWhenThePlayerCanPay) {
    struct Row {
        const char* name;
        const char* route;
        Json parameters;
        std::string outcome;
        Json resources;  // afterwards; the start is coins 10, gems 50
    };
    const std::vector<Row> rows = {
        {"offer", "Buy/InGame", {{"inGame", "coins_for_gems"}}, "1/99", {{"coins", 310}, {"gems", 30}}},
        {"unknown offer", "Buy/InGame", {{"inGame", "nope"}}, "2/801", {{"coins", 10}, {"gems", 50}}},
        {"spin", "Spin/Launch", {{"spin", "open"}, {"variant", ""}}, "1/99", {{"coins", 10}, {"gems", 20}}},
        {"unknown spin", "Spin/Launch", {{"spin", "nope"}}, "2/703", {{"coins", 10}, {"gems", 50}}},
        {"inactive spin", "Spin/Launch", {{"spin", "off"}}, "2/705", {{"coins", 10}, {"gems", 50}}},
        {"spin not started", "Spin/Launch", {{"spin", "later"}}, "2/706", {{"coins", 10}, {"gems", 50}}},
        {"spin ending now", "Spin/Launch", {{"spin", "ended"}}, "2/706", {{"coins", 10}, {"gems", 50}}},
        {"spin beyond the purse",
         "Spin/Launch",
         {{"spin", "pricey"}},
         "2/704",
         {{"coins", 10}, {"gems", 50}}},
        {"premium spend", "User/UsePremium", {{"amount", 50}}, "1/99", {{"coins", 10}, {"gems", 0}}},
        {"premium spend beyond the purse",
         "User/UsePremium",
         {{"amount", 51}},
         "2/802",
         {{"coins", 10}, {"gems", 50}}},
        {"premium spend of nothing",
         "User/UsePremium",
         {{"amount", 0}},
         "2/11",
         {{"coins", 10}, {"gems", 50}}},
    };
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto account = rig.Register();
        const Json reply = rig.Call(account, row.route, row.parameters);
        EXPECT_EQ(Outcome(reply), row.outcome);
        if (reply["result"] == 1) {
            EXPECT_EQ(reply["player"]["resources"], row.resources);
        }
        EXPECT_EQ(Resources(rig, account), row.resources);
    }
}

TEST(StoreRoutes, VideoBoosterGemsAreGrantedOncePerKill) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto account = rig.Register();

    EXPECT_EQ(Outcome(rig.Call(account, "User/DroneClaim")), "2/11");
    EXPECT_EQ(rig.Call(account, "User/DroneKill")["prizeGems"], 5);
    EXPECT_EQ(rig.Call(account, "User/DroneClaim")["player"]["resources"]["gems"], 55);
    EXPECT_EQ(Outcome(rig.Call(account, "User/DroneClaim")), "2/11");
}

TEST(StoreRoutes, AClaimCreditsItsRewardOnceAndTheGroupOffersItsNextQuest) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    auto account = rig.Register();
    const auto offered = [&](const Json& reply) {
        return reply["dynamicData"]["questGroups"]["g1"]["quests"];
    };

    const Json login = LoginAgain(rig, account);
    EXPECT_EQ(offered(login), (Json{"q1", "q2"})) << "a new user starts with the group's first quests";
    EXPECT_EQ(login["dynamicData"]["questGroups"].size(), 1u) << "only the group marked for new users";
    EXPECT_EQ(login["dynamicData"]["quests"]["q2"], (Json{{"id", "q2"}, {"template_id", "q2"}}));

    EXPECT_EQ(Outcome(rig.Call(account, "Quests/Claim", {{"quest_group", "g1"}, {"quest_id", "q3"}})),
              "2/1100")
        << "not offered yet";
    const Json claimed =
        rig.Call(account, "Quests/Claim", {{"quest_group", "g1"}, {"quest_id", "q1"}, {"variant", ""}});
    EXPECT_EQ(Outcome(claimed), "1/99");
    EXPECT_EQ(claimed["player"]["resources"], (Json{{"coins", 13}, {"gems", 57}}));
    EXPECT_EQ(claimed["questGachaReward"], (Json{{"gacha", Json::array()}}));
    EXPECT_EQ(offered(claimed), (Json{"q2", "q3"}));
    EXPECT_EQ(claimed["dynamicData"]["quests"].size(), 2u);

    EXPECT_EQ(Outcome(rig.Call(account, "Quests/Claim", {{"quest_group", "g1"}, {"quest_id", "q1"}})),
              "2/1103")
        << "a replayed claim";
    EXPECT_EQ(Outcome(rig.Call(account, "Quests/Claim", {{"quest_group", "g2"}, {"quest_id", "q1"}})),
              "2/1100")
        << "a group the user does not hold";
    EXPECT_EQ(Outcome(rig.Call(account, "Quests/Claim", {{"quest_group", "g9"}, {"quest_id", "q1"}})),
              "2/1100");
    EXPECT_EQ(Outcome(rig.Call(account, "Quests/Claim", {{"quest_group", "g1"}, {"quest_id", "q2"}})),
              "1/99");
    const Json last = rig.Call(account, "Quests/Claim", {{"quest_group", "g1"}, {"quest_id", "q3"}});
    EXPECT_EQ(Outcome(last), "1/99");
    EXPECT_EQ(offered(last), Json::array());
    EXPECT_EQ(Resources(rig, account), (Json{{"coins", 13}, {"gems", 57}}));
}

TEST(StoreRoutes, CardPrizesAddFragmentsThatLevelTheCardUpToItsHighestLevel) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    auto account = rig.Register();
    const auto card = [](const Json& reply) { return reply["dynamicData"]["premiumResearches"]["c1"]; };
    EXPECT_EQ(LoginAgain(rig, account)["dynamicData"]["premiumResearches"], Json::object());

    const Json first = rig.Call(account, "Spin/Launch", {{"spin", "open"}});
    EXPECT_EQ(Outcome(first), "1/99");
    ASSERT_EQ(first["prizes"].size(), 3u);
    EXPECT_EQ(first["prizes"][0], (Json{{"type", "CARD"}, {"json", "c1"}, {"value", 3}}));
    // 4 fragments: level 1 costs 2, level 2 costs 3.
    EXPECT_EQ(card(first), (Json{{"id", "c1"}, {"templateId", "c1"}, {"level", 1}, {"tokens", 2}}));
    EXPECT_EQ(first["dynamicData"]["premiumResearches"].size(), 1u) << "a resource prize is no card";

    ASSERT_EQ(Outcome(rig.Call(account, "Buy/InApp", {{"inApp", "pack"}, {"receipt", "r-1"}})), "1/99");
    const Json second = rig.Call(account, "Spin/Launch", {{"spin", "open"}});
    ASSERT_EQ(Outcome(second), "1/99");
    EXPECT_EQ(card(second)["level"], 2);
    EXPECT_EQ(card(second)["tokens"], 3) << "the highest level keeps the rest";
    EXPECT_EQ(card(LoginAgain(rig, account)), card(second));
}
