// The game template's routes on the local server: each system's requests in order, with what each stores
// and answers, every refusal with its code and nothing stored, and the protocol's refusals over all of them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "TemplateRig.h"
#include "data/errors/ErrorCodes.h"

using data::errors::ErrorCodes;
using servertest::Json;
using servertest::ServerRig;

namespace {

constexpr int kOk = 0;

// One request of a scenario: a refusal must leave the database as it was.
struct Step {
    std::string what;
    std::string route;
    Json parameters;
    int refusal = kOk;
    std::function<void(const Json&)> check = nullptr;
    std::int64_t wait = 0;  // seconds the server clock moves on first
};

void Play(ServerRig& rig, const ServerRig::Account& account, const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        rig.now += step.wait;
        const std::string before = rig.Stored();
        const Json reply = rig.Call(account, step.route, step.parameters);
        if (step.refusal == kOk) {
            ASSERT_EQ(reply["result"], ErrorCodes::ResultOK) << reply.dump();
        } else {
            EXPECT_EQ(reply["result"], ErrorCodes::ResultCallError) << reply.dump();
            EXPECT_EQ(reply["errorCode"], step.refusal) << reply.dump();
            EXPECT_EQ(rig.Stored(), before);
        }
        if (step.check) step.check(reply);
    }
}

Json Building(const Json& reply, const std::string& id) { return reply["dynamicData"]["buildings"][id]; }
int Coins(const Json& reply) { return reply["player"]["resources"]["coins"].get<int>(); }
int Gems(const Json& reply) { return reply["player"]["resources"]["gems"].get<int>(); }

Json B(const std::string& id, Json extra = Json::object()) {
    extra["Id"] = id;
    extra["Time"] = "1700000000";
    return extra;
}

TEST(TemplateBuildingRoutes, BuildingsAreCheckedAgainstTheTemplatesAndTheStoredBuildings) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register();
    const std::string main = "MAIN_BUILDING";
    Play(rig, a,
         {
             {"a farm needs the main building", "BuildingService/Create", B("f1", {{"templateId", "farm"}}),
              ErrorCodes::BuildingsMainBuildingMissing},
             {"an unknown building", "BuildingService/LevelUp", B("nope"),
              ErrorCodes::BuildingsInvalidInstanceId},
             {"the main building is made at once",
              "BuildingService/CreateMainBuilding",
              {{"Time", "1"}},
              kOk,
              [&](const Json& r) {
                  EXPECT_EQ(Building(r, main)["level"], 0);
                  EXPECT_EQ(Building(r, main)["bIsBuilding"], 0);
                  EXPECT_EQ(r["buildingId"], main);
                  EXPECT_EQ(r["message"], "");
              }},
             {"only once", "BuildingService/CreateMainBuilding", {{"Time", "1"}}, ErrorCodes::BuildingUsedId},
             {"an unknown template", "BuildingService/Create", B("f1", {{"templateId", "nope"}}),
              ErrorCodes::BuildingsInvalidTemplateId},
             {"more coins than held", "BuildingService/Create", B("t1", {{"templateId", "tower"}}),
              ErrorCodes::BuildingsNoResources},
             {"a farm starts for 4 coins", "BuildingService/Create", B("f1", {{"templateId", "farm"}}), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Coins(r), 6);
                  EXPECT_EQ(Building(r, "f1")["level"], -1);
                  EXPECT_EQ(Building(r, "f1")["bIsBuilding"], 1);
              }},
             {"one farm at main level 0", "BuildingService/Create", B("f2", {{"templateId", "farm"}}),
              ErrorCodes::BuildingsMaxQuantityReached},
             {"a slot already built on", "BuildingService/Create", B(main, {{"templateId", "farm"}}),
              ErrorCodes::BuildingUsedId},
             {"not finished before its time", "BuildingService/FinishLevelUp", B("f1"),
              ErrorCodes::BuildingsInvalidTime, nullptr, 59},
             {"no level-up while it builds", "BuildingService/LevelUp", B("f1"),
              ErrorCodes::BuildingStateInvalid},
             {"finished once its time is over", "BuildingService/FinishLevelUp", B("f1"), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Building(r, "f1")["level"], 0);
                  EXPECT_EQ(Building(r, "f1")["bIsBuilding"], 0);
              },
              1},
             {"nothing runs to finish", "BuildingService/FinishLevelUpInstantly", B("f1"),
              ErrorCodes::BuildingStateInvalid},
             {"farm level 1 needs main level 1", "BuildingService/LevelUp", B("f1"),
              ErrorCodes::BuildingsInvalidMainBuildingLevel},
             {"the main building's level 1 starts for 5 coins", "BuildingService/LevelUp", B(main), kOk,
              [&](const Json& r) {
                  EXPECT_EQ(Coins(r), 1);
                  EXPECT_EQ(Building(r, main)["bIsBuilding"], 1);
              }},
             {"and is finished at once for 1 gem", "BuildingService/FinishLevelUpInstantly", B(main), kOk,
              [&](const Json& r) {
                  EXPECT_EQ(Gems(r), 49);
                  EXPECT_EQ(Building(r, main)["level"], 1);
              }},
             {"past the last level", "BuildingService/LevelUpInstantly", B(main),
              ErrorCodes::BuildingsMaxLevelReached},
             {"30 s of production", "BuildingService/Produce", B("f1"), kOk,
              [](const Json& r) { EXPECT_EQ(Building(r, "f1")["storedResources"], 30); }, 30},
             {"collected into the account", "BuildingService/Collect", B("f1"), kOk,
              [](const Json& r) {
                  EXPECT_EQ(r["productionValue"], 30);
                  EXPECT_EQ(Coins(r), 31);
                  EXPECT_EQ(Building(r, "f1")["storedResources"], 0);
              }},
             {"a main building produces nothing", "BuildingService/Collect", B(main),
              ErrorCodes::BuildingsNoProduction},
             {"a boost for 2 gems", "BuildingService/Boost", B("f1"), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Gems(r), 47);
                  EXPECT_EQ(Building(r, "f1")["bIsBoosted"], 1);
              }},
             {"one boost at a time", "BuildingService/Boost", B("f1"), ErrorCodes::BuildingsInvalidOperation},
             {"a boosted 10 s counts twice", "BuildingService/Collect", B("f1"), kOk,
              [](const Json& r) { EXPECT_EQ(r["productionValue"], 20); }, 10},
             {"level 1 starts for 4 coins", "BuildingService/LevelUp", B("f1"), kOk,
              [](const Json& r) { EXPECT_EQ(Coins(r), 47); }},
             {"no collection while it builds", "BuildingService/Collect", B("f1"),
              ErrorCodes::BuildingStateInvalid},
             {"a cancel gives the coins back", "BuildingService/CancelLevelUp", B("f1"), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Coins(r), 51);
                  EXPECT_EQ(Building(r, "f1")["level"], 0);
                  EXPECT_EQ(Building(r, "f1")["bIsBuilding"], 0);
              }},
             {"nothing runs to cancel", "BuildingService/CancelLevelUp", B("f1"),
              ErrorCodes::BuildingStateInvalid},
             {"a second farm at main level 1, at once for its premium price",
              "BuildingService/CreateInstantly", B("f2", {{"templateId", "farm"}}), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Building(r, "f2")["level"], 0);
                  EXPECT_EQ(Gems(r), 46);
                  EXPECT_EQ(Coins(r), 51) << "paid in premium, not in coins";
              }},
         });

    // A cancelled creation takes the building away and refunds it.
    const auto b = rig.Register("Other Device");
    ASSERT_EQ(rig.Call(b, "BuildingService/CreateMainBuilding", {{"Time", "1"}})["result"], 1);
    ASSERT_EQ(rig.Call(b, "BuildingService/Create", B("f1", {{"templateId", "farm"}}))["result"], 1);
    const Json cancelled = rig.Call(b, "BuildingService/CancelLevelUp", B("f1"));
    EXPECT_EQ(Coins(cancelled), 10);
    EXPECT_FALSE(cancelled["dynamicData"]["buildings"].contains("f1"));
    EXPECT_EQ(rig.Call(b, "BuildingService/LevelUp", B("f1"))["errorCode"],
              ErrorCodes::BuildingsInvalidInstanceId);
    // The other user's buildings are not theirs.
    EXPECT_EQ(rig.Call(b, "BuildingService/Produce", B("f2"))["errorCode"],
              ErrorCodes::BuildingsInvalidInstanceId);
}

Json C(const std::string& id) { return Json{{"id", id}, {"time", "1700000000"}}; }

TEST(TemplateChestRoutes, AChestOpensOnceIntoItsSpinsPrizes) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register();
    servertest::SeedChest(rig, a.id, "c1", "wood");
    servertest::SeedChest(rig, a.id, "c2", "wood");
    servertest::SeedChest(rig, a.id, "c3", "gone");
    servertest::SeedChest(rig, a.id, "free1", "wood", true);
    const auto prizesGiven = [](const Json& r) {
        ASSERT_EQ(r["prizes"].size(), 3u);
        EXPECT_EQ(r["prizes"][2]["type"], "RESOURCES");
        EXPECT_TRUE(r["dynamicData"]["premiumResearches"].contains("c1")) << "the card prizes give fragments";
    };
    Play(rig, a,
         {
             {"an unknown chest", "ChestsService/StartOpen", C("nope"), ErrorCodes::ChestsInvalidInstanceId},
             {"a chest whose template is gone", "ChestsService/StartOpen", C("c3"),
              ErrorCodes::ChestsInvalidTemplateId},
             {"not started", "ChestsService/FinishOpen", C("c1"), ErrorCodes::ChestsInvalidState},
             {"started", "ChestsService/StartOpen", C("c1"), kOk,
              [](const Json& r) {
                  const Json chest = r["dynamicData"]["playerChests"]["c1"];
                  EXPECT_EQ(chest["isOpening"], true);
                  EXPECT_EQ(chest["finishOpenTime"], servertest::kStartTime + 120);
              }},
             {"started twice", "ChestsService/StartOpen", C("c1"), ErrorCodes::ChestsInvalidState},
             {"not over", "ChestsService/FinishOpen", C("c1"), ErrorCodes::ChestsInvalidTime, nullptr, 119},
             {"an opening chest is not opened at once", "ChestsService/OpenInstantly", C("c1"),
              ErrorCodes::ChestsInvalidState},
             {"finished", "ChestsService/FinishOpen", C("c1"), kOk,
              [&](const Json& r) {
                  prizesGiven(r);
                  EXPECT_EQ(Gems(r), 52);
                  EXPECT_FALSE(r["dynamicData"]["playerChests"].contains("c1"));
              },
              1},
             {"opened twice", "ChestsService/FinishOpen", C("c1"), ErrorCodes::ChestsInvalidInstanceId},
             {"opened at once for 1 gem", "ChestsService/OpenInstantly", C("c2"), kOk,
              [](const Json& r) { EXPECT_EQ(Gems(r), 53); }},
             {"a player chest is not a free one", "FreeChestsService/FinishOpen", C("c2"),
              ErrorCodes::ChestsInvalidInstanceId},
             {"a free chest starts", "ChestsService/StartOpen", C("free1"), kOk},
             {"and finishes at once only while it runs", "ChestsService/FinishOpenInstantly", C("free1"), kOk,
              [](const Json& r) {
                  EXPECT_EQ(Gems(r), 54) << "61 s left cost 1 gem, the prize gave 2";
                  EXPECT_FALSE(r["dynamicData"]["freeChests"].contains("free1"));
              },
              59},
         });

    servertest::SeedChest(rig, a.id, "free2", "wood", true);
    servertest::SeedChest(rig, a.id, "c4", "wood");
    Play(rig, a,
         {
             {"a free chest starts", "ChestsService/StartOpen", C("free2"), kOk},
             {"and finishes when its time is over", "FreeChestsService/FinishOpen", C("free2"), kOk, nullptr,
              120},
             {"a closed chest is not finished at once", "ChestsService/FinishOpenInstantly", C("c4"),
              ErrorCodes::ChestsInvalidState},
         });
    servertest::SetResource(rig, a.id, "gems", 0);
    Play(rig, a,
         {{"no gems for an instant opening", "ChestsService/OpenInstantly", C("c4"),
           ErrorCodes::ChestsNotEnoughResources}});
}

TEST(TemplateClanRoutes, AClanOneUserMadeIsFoundJoinedAndLedByOthers) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register("A");
    const auto b = rig.Register("B");
    const std::string id = "CLAN_" + a.id + "_1";
    const auto members = [&](const Json& r) { return r["dynamicData"]["clans"][id]["members"]; };
    Play(rig, a,
         {
             {"a blank name",
              "Clan/CreateClan",
              {{"clanId", id}, {"name", "   "}},
              ErrorCodes::ClanCreateInvalidName},
             {"created",
              "Clan/CreateClan",
              {{"clanId", id}, {"name", "Cutters"}, {"description", nullptr}, {"visuals", {{"flag", "red"}}}},
              kOk,
              [&](const Json& r) {
                  EXPECT_EQ(r["player"]["clanId"], id);
                  EXPECT_EQ(r["player"]["clanName"], "Cutters");
                  EXPECT_EQ(r["dynamicData"]["clans"][id]["leaderId"], a.id);
                  EXPECT_EQ(r["dynamicData"]["clans"][id]["visuals"]["flag"], "red");
                  EXPECT_EQ(members(r).size(), 1u);
              }},
             {"one clan at a time",
              "Clan/CreateClan",
              {{"clanId", id + "x"}, {"name", "Other"}},
              ErrorCodes::ClanUserAlreadyBelongsToAClan},
         });
    Play(rig, b,
         {
             {"a used name, in any case",
              "Clan/CreateClan",
              {{"clanId", "CLAN_b"}, {"name", "CUTTERS"}},
              ErrorCodes::ClanCreateNameAlreadyUsed},
             {"found by part of its name",
              "Clan/FindClan",
              {{"fuzzyName", "cut"}},
              kOk,
              [&](const Json& r) { EXPECT_EQ(r["clanIds"], Json::array({id})); }},
             {"suggested", "Clan/FindSuggestions", Json::object(), kOk,
              [&](const Json& r) { EXPECT_EQ(r["clanIds"], Json::array({id})); }},
             {"an unknown clan", "Clan/JoinClan", {{"clanId", "CLAN_none"}}, ErrorCodes::ClanDoesNotExists},
             {"joined",
              "Clan/JoinClan",
              {{"clanId", id}},
              kOk,
              [&](const Json& r) {
                  EXPECT_EQ(r["player"]["clanId"], id);
                  EXPECT_EQ(members(r).size(), 2u);
                  EXPECT_EQ(r["dynamicData"]["clans"][id]["membersCount"], 2);
              }},
             {"only the leader expels",
              "Clan/KickPlayer",
              {{"clanId", id}, {"memberId", a.id}},
              ErrorCodes::ClanNotEnoughtPermissions},
             {"only the leader changes the visuals",
              "Clan/UpdateClanVisuals",
              {{"description", "ours"}},
              ErrorCodes::ClanNotEnoughtPermissions},
         });
    Play(rig, a,
         {
             {"the leader sees the new member",
              "Clan/GetClanInfo",
              {{"clanId", id}},
              kOk,
              [&](const Json& r) { EXPECT_TRUE(members(r).contains(b.id)); }},
             {"the description changes, the visuals stay",
              "Clan/UpdateClanVisuals",
              {{"description", "ours"}},
              kOk,
              [&](const Json& r) {
                  EXPECT_EQ(r["dynamicData"]["clans"][id]["description"], "ours");
                  EXPECT_EQ(r["dynamicData"]["clans"][id]["visuals"]["flag"], "red");
              }},
             {"expelled",
              "Clan/KickPlayer",
              {{"clanId", id}, {"memberId", b.id}},
              kOk,
              [&](const Json& r) { EXPECT_FALSE(members(r).contains(b.id)); }},
             {"no longer a member",
              "Clan/KickPlayer",
              {{"clanId", id}, {"memberId", b.id}},
              ErrorCodes::ClanNotInClan},
         });
    ASSERT_EQ(rig.Call(b, "Clan/JoinClan", {{"clanId", id}})["result"], 1);
    Play(rig, a,
         {{"the leader leaves and the clan passes on",
           "Clan/LeaveClan",
           {{"clanId", id}},
           kOk,
           [&](const Json& r) {
               EXPECT_EQ(r["player"]["clanId"], "");
               EXPECT_EQ(r["dynamicData"]["clans"][id]["leaderId"], b.id);
           }},
          {"not in it any more", "Clan/LeaveClan", {{"clanId", id}}, ErrorCodes::ClanNotInClan}});
    Play(rig, b,
         {{"the last member's leaving ends the clan",
           "Clan/LeaveClan",
           {{"clanId", id}},
           kOk,
           [&](const Json& r) { EXPECT_FALSE(r["dynamicData"]["clans"].contains(id)); }},
          {"gone", "Clan/GetClanInfo", {{"clanId", id}}, ErrorCodes::ClanDoesNotExists}});
}

TEST(TemplateFriendRoutes, ARequestOneUserSendsIsSeenAndAnsweredByTheOther) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register("A");
    const auto b = rig.Register("B");
    std::string messageId;
    const auto friends = [](const Json& r) { return r["dynamicData"]["friends"]["friends"]; };
    Play(rig, a,
         {
             {"an unknown player", "Friends/Invite", {{"nick", "nobody"}}, ErrorCodes::FriendsInvalidUser},
             {"oneself", "Friends/Invite", {{"nick", a.id}}, ErrorCodes::FriendsInvalidUser},
             {"invited", "Friends/Invite", {{"nick", b.id}}, kOk},
             {"invited twice", "Friends/Invite", {{"nick", b.id}}, ErrorCodes::FriendsUserAlreadyPending},
         });
    Play(rig, b,
         {
             {"the request waits in the inbox", "InBox/Refresh", Json::object(), kOk,
              [&](const Json& r) {
                  const Json inbox = r["dynamicData"]["inbox"];
                  ASSERT_EQ(inbox["message_count"], 1);
                  const Json message = inbox["messages"].begin().value();
                  EXPECT_EQ(message["type"], "FRIEND_REQUEST");
                  EXPECT_EQ(message["from"], a.id);
                  messageId = message["id"].get<std::string>();
              }},
             {"inviting back", "Friends/Invite", {{"nick", a.id}}, ErrorCodes::FriendsUserAlreadyPending},
         });
    Play(rig, b,
         {
             {"no prizes in a request",
              "InBox/Claim",
              {{"message_id", messageId}},
              ErrorCodes::InBoxMessageHasNoRewards},
             {"another's request",
              "Friends/Accept",
              {{"nick", b.id}, {"message_id", messageId}},
              ErrorCodes::FriendsUserNotPending},
             {"accepted",
              "Friends/Accept",
              {{"nick", a.id}, {"message_id", messageId}},
              kOk,
              [&](const Json& r) {
                  EXPECT_TRUE(friends(r).contains(a.id));
                  EXPECT_EQ(r["dynamicData"]["friends"]["friendsCount"], 1);
                  EXPECT_EQ(r["dynamicData"]["inbox"]["message_count"], 0);
              }},
             {"answered once",
              "Friends/Accept",
              {{"nick", a.id}, {"message_id", messageId}},
              ErrorCodes::FriendsUserNotPending},
         });
    Play(rig, a,
         {
             {"the inviter sees the friend", "Friends/Refresh", Json::object(), kOk,
              [&](const Json& r) { EXPECT_EQ(friends(r)[b.id]["Nick"], b.id); }},
             {"already friends", "Friends/Invite", {{"nick", b.id}}, ErrorCodes::FriendsUserAlreadyFriend},
             {"a gift",
              "Friends/SendGift",
              {{"nick", b.id}},
              kOk,
              [&](const Json& r) { EXPECT_EQ(friends(r)[b.id]["todayGifted"], true); }},
         });
    Play(rig, b,
         {{"the gift is in the friend's inbox", "InBox/Refresh", Json::object(), kOk, [&](const Json& r) {
               const Json messages = r["dynamicData"]["inbox"]["messages"];
               ASSERT_EQ(messages.size(), 1u);
               EXPECT_EQ(messages.begin().value()["from"], a.id);
           }}});
    Play(
        rig, a,
        {
            {"a gift to a stranger", "Friends/SendGift", {{"nick", "nobody"}}, ErrorCodes::FriendsNotFriends},
            {"one stranger among friends deletes none",
             "Friends/Delete",
             {{"nicks", {b.id, "nobody"}}},
             ErrorCodes::FriendsNotFriends},
            {"deleted",
             "Friends/Delete",
             {{"nicks", {b.id}}},
             kOk,
             [&](const Json& r) { EXPECT_EQ(r["dynamicData"]["friends"]["friendsCount"], 0); }},
            {"invited again", "Friends/Invite", {{"nick", b.id}}, kOk},
        });
    Play(rig, b,
         {{"the friendship is gone for both", "Friends/Refresh", Json::object(), kOk, [&](const Json& r) {
               EXPECT_TRUE(friends(r).empty());
               for (const auto& message : r["dynamicData"]["inbox"]["messages"]) {
                   if (message["type"] == "FRIEND_REQUEST") messageId = message["id"];
               }
           }}});
    Play(rig, a,
         {{"the inviter takes the request back",
           "Friends/Cancel",
           {{"nick", b.id}, {"message_id", messageId}},
           kOk}});
    Play(rig, b,
         {{"and it is gone from the inbox",
           "InBox/Delete",
           {{"message_id", messageId}},
           ErrorCodes::InBoxMessageNotFound}});
}

TEST(TemplateInboxRoutes, AMessagesPrizesAreClaimedOnce) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register();
    servertest::Seed(rig, a.id, "inbox", "m1",
                     {{"id", "m1"},
                      {"type", "REWARDS"},
                      {"prizes", {{{"type", "RESOURCES"}, {"json", "coins"}, {"value", 7}}}}});
    servertest::Seed(rig, a.id, "inbox", "m2", {{"id", "m2"}, {"type", "MESSAGE"}});
    Play(
        rig, a,
        {
            {"listed", "InBox/Refresh", Json::object(), kOk,
             [](const Json& r) { EXPECT_EQ(r["dynamicData"]["inbox"]["message_count"], 2); }},
            {"an unknown message", "InBox/Claim", {{"message_id", "nope"}}, ErrorCodes::InBoxMessageNotFound},
            {"a message without prizes",
             "InBox/Claim",
             {{"message_id", "m2"}},
             ErrorCodes::InBoxMessageHasNoRewards},
            {"claimed",
             "InBox/Claim",
             {{"message_id", "m1"}},
             kOk,
             [](const Json& r) {
                 EXPECT_EQ(Coins(r), 17);
                 EXPECT_EQ(r["prizes"][0]["value"], 7);
                 EXPECT_EQ(r["dynamicData"]["inbox"]["message_count"], 1);
             }},
            {"claimed twice", "InBox/Claim", {{"message_id", "m1"}}, ErrorCodes::InBoxMessageNotFound},
            {"deleted",
             "InBox/Delete",
             {{"message_id", "m2"}},
             kOk,
             [](const Json& r) { EXPECT_EQ(r["dynamicData"]["inbox"]["message_count"], 0); }},
            {"deleted twice", "InBox/Delete", {{"message_id", "m2"}}, ErrorCodes::InBoxMessageNotFound},
        });
}

TEST(TemplateRefreshRoutes, QuestsRankingAndCombatLogAnswerInTheirShape) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto a = rig.Register();
    const Json quests = rig.Call(a, "Quests/Refresh");
    EXPECT_EQ(quests["result"], 1);
    EXPECT_TRUE(quests["dynamicData"]["questGroups"].contains("g1")) << quests.dump();
    EXPECT_EQ(quests["player"]["id_user"], a.id);
    const Json ranking = rig.Call(a, "User/RefreshRanking");
    EXPECT_EQ(ranking["rankingData"], Json({{"rankings", Json::object()}})) << ranking.dump();
    const Json log = rig.Post("CombatLog/RefreshData", {{"id_user", a.id}, {"time", servertest::kStartTime}});
    EXPECT_EQ(log["result"], 1) << log.dump();
    EXPECT_EQ(log["player"], Json({{"id_user", a.id}}))
        << "nothing of the account but its id, without a session";
    const Json unknown = rig.Post("CombatLog/RefreshData", {{"id_user", "nobody"}, {"time", 1}});
    EXPECT_EQ(unknown["errorCode"], ErrorCodes::UnableToLoadUser);
}

// A valid request of each new route and the field it cannot do without ("session" for those that take
// nothing else).
struct RouteCase {
    std::string route;
    Json parameters;
    std::string field;
};

std::vector<RouteCase> NewRoutes(const std::string& other) {
    const Json building = B("MAIN_BUILDING");
    const Json chest = C("c1");
    return {
        {"BuildingService/CreateMainBuilding", {{"Time", "1"}}, "Time"},
        {"BuildingService/Create", B("f1", {{"templateId", "farm"}}), "templateId"},
        {"BuildingService/CreateInstantly", B("f1", {{"templateId", "farm"}}), "Id"},
        {"BuildingService/LevelUp", building, "Id"},
        {"BuildingService/LevelUpInstantly", building, "Id"},
        {"BuildingService/CancelLevelUp", building, "Id"},
        {"BuildingService/FinishLevelUp", building, "Time"},
        {"BuildingService/FinishLevelUpInstantly", building, "Id"},
        {"BuildingService/Produce", building, "Id"},
        {"BuildingService/Collect", building, "Id"},
        {"BuildingService/Boost", building, "Id"},
        {"ChestsService/StartOpen", chest, "id"},
        {"ChestsService/OpenInstantly", chest, "id"},
        {"ChestsService/FinishOpen", chest, "time"},
        {"FreeChestsService/FinishOpen", chest, "id"},
        {"ChestsService/FinishOpenInstantly", chest, "id"},
        {"Clan/CreateClan", {{"clanId", "CLAN_1"}, {"name", "Cutters"}}, "name"},
        {"Clan/FindClan", {{"fuzzyName", "cut"}}, "fuzzyName"},
        {"Clan/FindSuggestions", Json::object(), "session"},
        {"Clan/GetClanInfo", {{"clanId", "CLAN_1"}}, "clanId"},
        {"Clan/JoinClan", {{"clanId", "CLAN_1"}}, "clanId"},
        {"Clan/KickPlayer", {{"clanId", "CLAN_1"}, {"memberId", other}}, "memberId"},
        {"Clan/LeaveClan", {{"clanId", "CLAN_1"}}, "clanId"},
        {"Clan/UpdateClanVisuals", {{"description", "ours"}}, "session"},
        {"Friends/Invite", {{"nick", other}}, "nick"},
        {"Friends/Accept", {{"nick", other}, {"message_id", "m"}}, "message_id"},
        {"Friends/Cancel", {{"nick", other}, {"message_id", "m"}}, "nick"},
        {"Friends/Refresh", Json::object(), "session"},
        {"Friends/Delete", {{"nicks", {other}}}, "nicks"},
        {"Friends/SendGift", {{"nick", other}}, "nick"},
        {"InBox/Refresh", Json::object(), "session"},
        {"InBox/Delete", {{"message_id", "m1"}}, "message_id"},
        {"InBox/Claim", {{"message_id", "m1"}}, "message_id"},
        {"Quests/Refresh", Json::object(), "session"},
        {"User/RefreshRanking", Json::object(), "session"},
        {"CombatLog/RefreshData", {{"id_user", other}, {"time", 1}}, "id_user"},
    };
}

TEST(TemplateRouteProtocol, EveryNewRouteRefusesABadRequestAndStoresNothing) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    const auto stale = rig.Register();
    const auto current = rig.Login(stale);
    const auto other = rig.Register("Other");
    servertest::SeedChest(rig, current.id, "c1", "wood");
    servertest::Seed(rig, current.id, "inbox", "m1",
                     {{"id", "m1"}, {"prizes", {{{"type", "RESOURCES"}, {"json", "coins"}, {"value", 1}}}}});
    for (const auto& c : NewRoutes(other.id)) {
        SCOPED_TRACE(c.route);
        Json valid = c.parameters;
        valid["session"] = current.session;
        const auto refused = [&](const Json& reply, int result, int code) {
            EXPECT_EQ(reply["result"], result) << reply.dump();
            EXPECT_EQ(reply["errorCode"], code) << reply.dump();
        };
        const std::string before = rig.Stored();
        const std::string data = valid.dump();
        refused(rig.PostRaw(c.route, data, servertest::Sign(data, "another-key")),
                ErrorCodes::ResultFatalError, ErrorCodes::BadSign);
        if (c.route != "CombatLog/RefreshData") {
            Json old = valid;
            old["session"] = stale.session;
            refused(rig.Post(c.route, old), ErrorCodes::ResultFatalError,
                    ErrorCodes::ResultSessionAnotherDevice);
        }
        const bool session = c.field == "session";
        const int result = session ? ErrorCodes::ResultFatalError : ErrorCodes::ResultCallError;
        const int code = session ? ErrorCodes::ResultSessionNotFound : ErrorCodes::BadParameters;
        Json missing = valid;
        missing.erase(c.field);
        refused(rig.Post(c.route, missing), result, code);
        Json wrongType = valid;
        wrongType[c.field] = Json::object({{"x", 1}});
        if (c.field == "nicks") wrongType[c.field] = "not a list";
        refused(rig.Post(c.route, wrongType), result, code);
        EXPECT_EQ(rig.Stored(), before);
    }
}

}  // namespace
