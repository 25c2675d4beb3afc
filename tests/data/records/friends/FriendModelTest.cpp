/*
 * Populates one FriendModel from JSON twice and checks that friends accumulate by nickname while
 * the count subscriber hears a repeated number once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/IJsonSystem.h"
#include "data/JsonServiceFixture.h"
#include "data/records/friends/FriendModel.h"

namespace data::records::friends {
namespace {

TEST(FriendModel, ReadsMergeFriendsAndNotifyTheCountOnlyOnAChange) {
    const auto json = datatest::MakeJsonSystem();
    FriendModel model;
    std::vector<int> counts;
    const auto countSubscription =
        model.friendsCount.Subscribe([&](const int& count) { counts.push_back(count); });
    ASSERT_TRUE(
        json->PopulateObject(R"({"friends":{"ana":{"Nick":"ana","Level":3}},"friendsCount":4})", model));
    // Ana must survive this second read although its JSON omits her, and the repeated 4 must stay
    // silent. Subscribing delivered no starting value either, so counts holds a single 4.
    ASSERT_TRUE(json->PopulateObject(R"({"friends":{"bo":{"Nick":"bo"}},"friendsCount":4})", model));
    EXPECT_EQ(counts, std::vector<int>{4});
    ASSERT_NE(model.GetFriendByNick("ana"), nullptr);
    EXPECT_EQ(model.GetFriendByNick("ana")->Level, 3);
    EXPECT_NE(model.GetFriendByNick("bo"), nullptr);

    EXPECT_EQ(model.GetFriendByNick("cy"), nullptr);
    EXPECT_EQ(model.friends.size(), 2u);  // asking added nothing
}

}  // namespace
}  // namespace data::records::friends
