/*
 * Checks how long a ranking cache keeps a ranking fresh and how server replies update it. The
 * first test builds the controller directly with a clock it can set, which pins the expiry
 * boundary. The fixture instead installs the cache in the scripted server's container, so rankings
 * arrive as they do in play: a refresh is sent, its reply carries "rankingData", and the cache
 * takes the rankings from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/ranking/RankingController.h"
#include "framework_extras/wiring/DIRankingInstaller.h"
#include "platform/engine/Engine.h"

namespace framework_extras::ranking {
namespace {

// Rows keep the order of the given ids and have just id_user filled in; an empty list gives a
// ranking without rows.
std::shared_ptr<RankingModel> Ranking(std::vector<std::string> users) {
    auto ranking = std::make_shared<RankingModel>();
    for (const auto& user : users) {
        RankingItemModel row;
        row.id_user = user;
        ranking->ranking.push_back(row);
    }
    return ranking;
}

TEST(RankingController, ARankingExpiresAtExactlyItsAge) {
    float now = 10.0f;
    auto settings = std::make_shared<RankingSettings>();
    settings->expirationDuration_ = 30.0f;
    TemplateRankingController controller(templatetest::ClanJsonSystem(), settings, nullptr,
                                         [&] { return now; });
    EXPECT_TRUE(controller.IsRankingExpired("weekly")) << "never arrived";
    EXPECT_EQ(controller.GetRanking("weekly"), nullptr);

    // The arrival time is read from the clock here, at 10. An age of 29.5 puts the clock at 39.5
    // and the ranking is still fresh; an age of 30 puts it at 40 and it has expired, so the limit
    // itself counts as expired.
    controller.set_rankings({{"weekly", Ranking({"u1"})}});
    struct Row {
        float age;
        bool expired;
    };
    for (const Row& row : {Row{0.0f, false}, Row{29.5f, false}, Row{30.0f, true}, Row{90.0f, true}}) {
        now = 10.0f + row.age;
        EXPECT_EQ(controller.IsRankingExpired("weekly"), row.expired) << row.age;
    }
    ASSERT_NE(controller.GetRanking("weekly"), nullptr) << "an expired ranking is still served";
    EXPECT_EQ(controller.GetRanking("weekly")->GetRankingItem(0).id_user, "u1");
}

// The installer's cache on the scripted server: replies bring rankings through "rankingData".
class RankingReplies : public ::testing::Test {
  public:
    RankingReplies()
        : installer(installerEngine.world()
                        .CreateGameObject("Ranking")
                        ->AddComponent<wiring::DIRankingInstaller>()),
          rig(templatetest::TemplateGameOptions([this](platform::DiContainer& c) {
              installer->settings = std::make_shared<RankingSettings>();
              installer->settings->expirationDuration_ = 150.0f;
              c.Install(*installer);
          })) {
        rig.Frame();
        controller = rig.container->Resolve<IRankingController>();
    }

    // The rig's engine clock is the cache's clock.
    void AdvanceRealTime(float seconds) { rig.engine.Step(0.0f, seconds); }

    // The reply is queued before the request so that it is there when the call goes out. No
    // failure callback is passed: a reply treated as a failure leaves ok false, and the
    // ASSERT_TRUE around the call stops the test.
    bool Refresh(const std::string& reply) {
        rig.Reply("/User/RefreshRanking", reply);
        bool ok = false;
        controller->RefreshRanking(
            "any", [&] { ok = true; }, nullptr);
        rig.FramesUntil([&] { return ok; });
        return ok;
    }

    // Members are built in this order, and the rig's install callback uses installer, so both
    // installer members must stay declared above rig.
    platform::Engine installerEngine;  // holds the installer's object
    platform::Ref<wiring::DIRankingInstaller> installer;
    servertest::ServerLayerRig rig;
    std::shared_ptr<IRankingController> controller;
};

TEST_F(RankingReplies, IncomingRankingsReplaceTheirIdsWholeAndLeaveTheOthers) {
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(rig.container->Resolve<TemplateRankingController>(), controller);
    ASSERT_TRUE(Refresh(R"({"result":1,"rankingData":{"rankings":{)"
                        R"("b":{"ranking":[{"id_user":"old1"},{"id_user":"old2"}],"position":2,"score":5},)"
                        R"("c":{"ranking":[{"id_user":"c1"}]}}}})"));
    AdvanceRealTime(100.0f);
    ASSERT_TRUE(Refresh(R"({"result":1,"rankingData":{"rankings":{)"
                        R"("a":{"ranking":[{"id_user":"a1","nick":"Ann","ranking_score":9}]},)"
                        R"("b":{"ranking":[{"id_user":"new1"}],"position":1}}}})"));

    const auto b = controller->GetRanking("b");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GetRankingCount(), 1) << "replaced whole, not merged row by row";
    EXPECT_EQ(b->GetRankingItem(0).id_user, "new1");
    // The second reply gives b no score. Reading 0 instead of the earlier 5 shows that fields
    // missing from a reply are not carried over from the replaced ranking.
    EXPECT_EQ(std::static_pointer_cast<RankingModel>(b)->score, 0);
    EXPECT_EQ(controller->GetRanking("a")->GetRankingItem(0).ranking_score, 9);
    EXPECT_EQ(controller->GetRanking("c")->GetRankingItem(0).id_user, "c1") << "kept";

    AdvanceRealTime(50.0f);  // c arrived 150 s ago, a and b 50 s ago
    EXPECT_TRUE(controller->IsRankingExpired("c"));
    EXPECT_FALSE(controller->IsRankingExpired("a"));
    // b first arrived 150 s ago, which would be expired, but its replacement restarted its age at
    // 50 s.
    EXPECT_FALSE(controller->IsRankingExpired("b"));
}

TEST_F(RankingReplies, ARefreshWithoutCallbacksIsSentAndEndsQuietly) {
    rig.Reply("/User/RefreshRanking", R"({"result":1})");
    controller->RefreshRanking("any", nullptr, nullptr);
    rig.FramesUntil([&] { return !rig.SentTo("/User/RefreshRanking").empty(); });
    // The extra frames let the reply be handled with both callbacks null, and would let a repeated
    // request show up in the count below.
    rig.Frame(5);
    EXPECT_EQ(rig.SentTo("/User/RefreshRanking").size(), 1u);

    bool failed = false;
    rig.Reply("/User/RefreshRanking", R"({"result":2,"errorCode":11})");
    controller->RefreshRanking("any", nullptr, [&] { failed = true; });
    rig.FramesUntil([&] { return failed; });
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace framework_extras::ranking
