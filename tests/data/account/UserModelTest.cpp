#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/account/UserModel.h"

namespace data::account {
namespace {

// The JSON service needs a creation converter; the account record has no member it would claim.
struct Unclaimed {
    virtual ~Unclaimed() = default;
    template <class V>
    void Describe(V&) {}
};
class UnclaimedCreator : public core::json::IJsonCreationConverter<Unclaimed> {
  public:
    std::shared_ptr<Unclaimed> Create(std::type_index, const core::json::Json&) override {
        return std::make_shared<Unclaimed>();
    }
};

class UserModelTest : public ::testing::Test {
  public:
    core::json::JsonSystem json{std::make_shared<UnclaimedCreator>()};
    UserModel user;
};

TEST_F(UserModelTest, ResourcesMergeInPlaceWithOneNotificationPerChangedId) {
    user.SetResources({{"GEMS", 2}, {"GOLD", 7}});
    std::vector<int> gems, gold;
    auto gemsSubscription = user.resources.at("GEMS").Subscribe([&](const int& v) { gems.push_back(v); });
    const auto goldSubscription =
        user.resources.at("GOLD").Subscribe([&](const int& v) { gold.push_back(v); });

    ASSERT_TRUE(json.PopulateObject(R"({"player_ignored":1,"resources":{"GEMS":5,"WOOD":1}})", user));
    EXPECT_EQ(user.resources.at("GEMS").Value(), 5);
    EXPECT_EQ(user.resources.at("GOLD").Value(), 7);
    EXPECT_EQ(user.resources.at("WOOD").Value(), 1);
    EXPECT_EQ(gems, std::vector<int>{5});
    EXPECT_TRUE(gold.empty());
    // The observable is the same object, not a replacement.
    EXPECT_EQ(user.resources.at("GEMS").SubscriberCount(), 1u);
    gemsSubscription.Unsubscribe();

    // The setter follows the same rule.
    user.SetResources({{"GOLD", 7}, {"IRON", 3}});
    EXPECT_TRUE(gold.empty());
    EXPECT_EQ(user.resources.size(), 4u);
}

TEST_F(UserModelTest, PopulateKeepsObservablesAndAbsentMembers) {
    user.funnel = 4;
    user.elo.SetValue(2);
    std::vector<int> elo;
    const auto eloSubscription = user.elo.Subscribe([&](const int& v) { elo.push_back(v); });
    std::vector<std::string> nicks;
    const auto nickSubscription = user.nick.Subscribe([&](const std::string& v) { nicks.push_back(v); });

    ASSERT_TRUE(json.PopulateObject(
        R"({"id_user":"u-9","elo":5,"nick":"Ana","data_save_time":1700000000,"isTutorialRunning":true,)"
        R"("social_network_data":{"google":{"id":"g1","social_network":"google","email":"a@b.c"}}})",
        user));
    EXPECT_EQ(user.Id(), "u-9");
    EXPECT_EQ(elo, std::vector<int>{5});
    EXPECT_EQ(nicks, std::vector<std::string>{"Ana"});
    EXPECT_EQ(user.funnel, 4);
    EXPECT_EQ(user.data_save_time, 1'700'000'000);
    EXPECT_FALSE(user.isTutorialRunning);  // client-only: never read from JSON
    ASSERT_TRUE(user.IsUserModelLinked());
    EXPECT_EQ(user.social_network_data.at("google").email, "a@b.c");

    core::mvc::IModel& model = user;
    model.SetId("other");
    EXPECT_EQ(model.Id(), "u-9");
}

TEST_F(UserModelTest, WritesPlainValuesAndSkipsNullAbAndAttributionMembers) {
    user.nick.SetValue("Ana");
    user.isTutorialRunning = true;
    user.currentTutorialId = "T1";
    user.test_ab_data_variant.reset();
    user.MediaSource = "organic";
    const auto text = json.SerializeObject(user);
    ASSERT_TRUE(text.has_value());
    const auto document = core::json::Json::parse(*text);

    EXPECT_EQ(document.at("nick"), "Ana");
    EXPECT_EQ(document.at("elo"), 0);
    EXPECT_EQ(document.at("funnel"), -1);
    EXPECT_EQ(document.at("arena_rank"), "notRanked");
    EXPECT_TRUE(document.at("clanId").is_null());
    EXPECT_EQ(document.at("test_ab_current"), "");
    EXPECT_FALSE(document.contains("test_ab_data_variant"));
    EXPECT_EQ(document.at("media_source"), "organic");
    for (const char* skipped :
         {"af_adset_id", "is_retargeting", "appsflyer_id", "campaign", "af_adset", "af_channel", "af_ad_type",
          "advertising_id", "isTutorialRunning", "currentTutorialId"}) {
        EXPECT_FALSE(document.contains(skipped)) << skipped;
    }
}

TEST_F(UserModelTest, AttributionFactsReadFromTheirJsonKeys) {
    ASSERT_TRUE(json.PopulateObject(
        R"({"af_adset_id":"1","is_retargeting":"false","appsflyer_id":"AF","media_source":"m","campaign":"c",)"
        R"("af_adset":"s","af_channel":"ch","af_ad_type":"t","advertising_id":"ad"})",
        user));
    EXPECT_EQ(user.AttributionAdsetId, "1");
    EXPECT_EQ(user.IsRetargeting, "false");
    EXPECT_EQ(user.ServerAttributionId, "AF");
    EXPECT_EQ(user.MediaSource, "m");
    EXPECT_EQ(user.Campaign, "c");
    EXPECT_EQ(user.AdSet, "s");
    EXPECT_EQ(user.AttributionChannel, "ch");
    EXPECT_EQ(user.AttributionAdType, "t");
    EXPECT_EQ(user.AdvertisingId, "ad");
}

TEST_F(UserModelTest, PlayerTagNeedsBothTestAndVariant) {
    struct Case {
        std::optional<std::string> test, variant;
        const char* expected;
    };
    const Case cases[] = {
        {"T1", "B", "T1/B"},
        {"T1", "", "default"},
        {"", "B", "default"},
        {std::nullopt, "B", "default"},
        {"T1", std::nullopt, "default"},
    };
    for (const Case& c : cases) {
        user.test_ab_current = c.test;
        user.test_ab_current_variant = c.variant;
        EXPECT_EQ(user.player_tag_1(), c.expected);
    }
}

}  // namespace
}  // namespace data::account
