/*
 * Checks the inbox and friends systems against scripted server replies. Both are built directly on
 * the fixture's rig; a test scripts a reply, starts a call and runs frames until a callback fires.
 * The inbox getters then read what the reply left in the dynamic data, while friend replies are
 * judged by their effect on the user's account.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

class InboxAndFriendsTest : public ::testing::Test {
  protected:
    InboxAndFriendsTest() : rig(templatetest::TemplateGameOptions()) { rig.Frame(); }

    // Must stay above the two systems: members are initialized in order of declaration, and both
    // take their services from the rig. The constructor's Frame runs once all three exist.
    servertest::ServerLayerRig rig;
    CoreInBoxSystem inbox{rig.DynamicData(), rig.Factory()};
    FriendsSystem friends{rig.Factory()};
};

TEST_F(InboxAndFriendsTest, TheInboxReadsWhatTheLastReplyLeft) {
    EXPECT_TRUE(inbox.GetMessagesIds().empty());
    EXPECT_TRUE(inbox.GetSortedMessagesIds().empty());
    EXPECT_EQ(inbox.GetMessageCount(), 0);

    // The messages are out of expiration order and the count of 7 differs from the three sent, so
    // sorting and counting cannot pass by accident.
    rig.Reply("/InBox/Refresh",
              R"({"result":1,"dynamicData":{"inbox":{"message_count":7,"messages":{)"
              R"("late":{"id":"late","expiration":300},"early":{"id":"early","expiration":100},)"
              R"("mid":{"id":"mid","expiration":200}}}}})");
    bool ok = false;
    inbox.Refresh([&](auto&) { ok = true; }, nullptr);
    rig.FramesUntil([&] { return ok; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(inbox.GetMessagesIds(), (std::vector<std::string>{"late", "early", "mid"}));
    // Sorted by rising expiration, 100, 200, 300, while GetMessagesIds keeps the order of the
    // reply.
    EXPECT_EQ(inbox.GetSortedMessagesIds(), (std::vector<std::string>{"early", "mid", "late"}));
    EXPECT_EQ(inbox.GetMessageCount(), 7) << "the server's count, not the messages held";
    EXPECT_EQ(inbox.GetMessage("mid")->expiration, 200);

    platform::LogCapture log;
    // An unknown key gives a null pointer and a log line, so callers must check the result before
    // using it.
    EXPECT_EQ(inbox.GetMessage("gone"), nullptr);
    EXPECT_TRUE(log.Contains("#InBox# The InBoxModel does not contains a message with key: gone"));

    int heard = 0;
    inbox.SubscribeToMessageCount([&](int) { ++heard; });
    EXPECT_EQ(heard, 0) << "the subscription is taken and not used";
}

TEST_F(InboxAndFriendsTest, AClaimKeepsItsPrizesOnTheCallAndAFailureHandsTheCallOver) {
    rig.Reply("/InBox/Claim", R"({"result":1,"prizes":[{"type":"RESOURCES","json":"GEMS","value":5}]})");
    // Starts at -1 so that a reply with 0 prizes would still end the wait and fail the check
    // below.
    int prizes = -1;
    inbox.Claim(
        "m1", [&](auto& call) { prizes = static_cast<int>(call.prizes.size()); }, nullptr);
    rig.FramesUntil([&] { return prizes >= 0; });
    EXPECT_EQ(prizes, 1);

    rig.Reply("/InBox/Delete", R"({"result":2,"errorCode":1201})");
    std::optional<int> code;
    inbox.Delete("m1", nullptr, [&](auto& call) { code = call.errorCode; });
    rig.FramesUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 1201);
}

TEST_F(InboxAndFriendsTest, FriendRepliesReachTheCallbacks) {
    rig.User()->nick.SetValue("me");
    // The reply carries a new nick and a quest on purpose; the checks below show that neither is
    // applied.
    rig.Reply("Friends/Invite",
              R"({"result":1,"player":{"nick":"changed"},"dynamicData":{"quests":{"q":{}}}})");
    bool invited = false;
    friends.InviteFriend(
        "bob#1", [&] { invited = true; }, nullptr);
    rig.FramesUntil([&] { return invited; });
    EXPECT_TRUE(invited);
    EXPECT_EQ(rig.User()->nick.Value(), "me") << "an invitation reply changes nothing";
    EXPECT_EQ(rig.DynamicData()->GetQuestsCount(), 0);

    rig.Reply("Friends/Accept", R"({"result":2,"errorCode":1504})");
    std::optional<int> code;
    // Friend errors arrive as a plain code, whereas the inbox hands over the whole call.
    friends.AcceptFriend("bob#1", "m1", nullptr, [&](int e) { code = e; });
    rig.FramesUntil([&] { return code.has_value(); });
    EXPECT_EQ(code, 1504);

    rig.Reply("Friends/Refresh", R"({"result":1,"player":{"nick":"renamed"}})");
    bool refreshed = false;
    friends.RefreshFriends([&] { refreshed = true; }, nullptr);
    rig.FramesUntil([&] { return refreshed; });
    EXPECT_EQ(rig.User()->nick.Value(), "renamed") << "other friend replies update the account";
}

}  // namespace
}  // namespace framework_extras::systems
