// Every call the clan, combat log, friends, inbox and ranking features send, as the scripted server
// receives it: route, parameters in order, and the session.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ServerLayerRigJson.h"
#include "data/gamedata/ReplyTablesJson.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/clans/Clan.h"
#include "framework_extras/clans/ClanSystem.h"
#include "framework_extras/ranking/RankingController.h"
#include "framework_extras/systems/CombatLogSystem.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/wiring/DiCombatLogInstaller.h"

namespace framework_extras {
namespace {

using servertest::ServerLayerRig;

// The feature objects that the rows call. The clan and combat log systems come from the rig's
// container; the test builds the other three itself from the rig's factory.
struct Features {
    std::shared_ptr<clans::ClanSystem> clans;
    std::shared_ptr<systems::CombatLogSystem> combatLog;
    std::shared_ptr<systems::FriendsSystem> friends;
    std::shared_ptr<systems::CoreInBoxSystem> inbox;
    std::shared_ptr<ranking::TemplateRankingController> ranking;
};

// Makes the call with the session "early" in force, then sends it with "late".
template <class C>
std::function<void(ServerLayerRig&, Features&)> Direct(std::function<void(C&)> set) {
    // The setter is captured by value because the returned function is stored in a row and runs
    // long after Direct has returned. Since the session changes between creating the call and
    // sending it, "late" in the expected text proves that the session is read on sending.
    return [set](ServerLayerRig& rig, Features&) {
        const auto call = rig.container->Resolve<typename C::Factory>()->Create();
        set(*call);
        rig.settings->set_session("late");
        call->Call(nullptr, nullptr);
    };
}

// The route serves three purposes: it picks the scripted reply, counts the calls received and
// selects the one to compare. The parameters are matched as exact text, so key order and explicit
// nulls matter.
struct Row {
    const char* name;
    std::function<void(ServerLayerRig&, Features&)> send;
    const char* route;
    const char* parameters;
};

TEST(TemplateCalls, EachFeatureCallSendsItsRouteParametersAndSession) {
    using namespace clans;
    // Rows that go through a system expect "early", as nothing changes the session while they run;
    // rows built with Direct expect "late". The clan id CLAN_u1_1700000000 is made of the user id
    // and the server time set further down, and RefreshData sends the same two values. An absent
    // description or visuals is sent as null when creating a clan, whereas each detail update
    // leaves out the field it does not change.
    const std::vector<Row> rows = {
        {"CallCreateClan", Direct<CallCreateClan>([](auto& c) {
             // Fills in both optional fields, so neither is sent as null. The visuals map goes out
             // with a "$type" entry ahead of its own keys.
             c.SetClanId("CLAN_u1_5");
             c.SetName("Wolves");
             c.SetDescriptionOrNull("grr");
             c.SetVisualsOrNull(std::map<std::string, std::string>{{"flag", "red"}});
         }),
         "Clan/CreateClan",
         R"({"clanId":"CLAN_u1_5","name":"Wolves","description":"grr","visuals":{"$type":"std::map<std::string, std::string>, std","flag":"red"},"session":"late"})"},
        {"Create through the system",
         [](ServerLayerRig&, Features& f) { f.clans->Create("Wolves", std::nullopt, std::nullopt, nullptr); },
         "Clan/CreateClan",
         R"({"clanId":"CLAN_u1_1700000000","name":"Wolves","description":null,"visuals":null,"session":"early"})"},
        {"CallFindClan", Direct<CallFindClan>([](auto& c) { c.SetFuzzyName("wol"); }), "Clan/FindClan",
         R"({"fuzzyName":"wol","session":"late"})"},
        {"CallFindClanSuggestions", Direct<CallFindClanSuggestions>([](auto&) {}), "Clan/FindSuggestions",
         R"({"session":"late"})"},
        {"CallGetClanInfo", Direct<CallGetClanInfo>([](auto& c) { c.SetClanId("c1"); }), "Clan/GetClanInfo",
         R"({"clanId":"c1","session":"late"})"},
        {"CallJoinClan", Direct<CallJoinClan>([](auto& c) { c.SetClanId("c1"); }), "Clan/JoinClan",
         R"({"clanId":"c1","session":"late"})"},
        {"CallKickPlayerFromClan", Direct<CallKickPlayerFromClan>([](auto& c) {
             c.SetClanId("c1");
             c.SetMemberId("u2");
         }),
         "Clan/KickPlayer", R"({"clanId":"c1","memberId":"u2","session":"late"})"},
        {"CallLeaveClan", Direct<CallLeaveClan>([](auto& c) { c.SetClanId("c1"); }), "Clan/LeaveClan",
         R"({"clanId":"c1","session":"late"})"},
        {"UpdateDescription through the system",
         [](ServerLayerRig&, Features& f) { f.clans->UpdateDescription("new", nullptr); },
         "Clan/UpdateClanVisuals", R"({"description":"new","session":"early"})"},
        {"UpdateVisuals through the system",
         [](ServerLayerRig&, Features& f) {
             // Uses the same route as the description update, but sends only the visuals.
             f.clans->UpdateVisuals({{"flag", "blue"}}, nullptr);
         },
         "Clan/UpdateClanVisuals",
         R"({"visuals":{"$type":"std::map<std::string, std::string>, std","flag":"blue"},"session":"early"})"},
        {"RefreshData", [](ServerLayerRig&, Features& f) { f.combatLog->RefreshData(nullptr); },
         "CombatLog/RefreshData", R"({"id_user":"u1","time":1700000000})"},
        {"InviteFriend",
         [](ServerLayerRig&, Features& f) { f.friends->InviteFriend("bob#1", nullptr, nullptr); },
         "Friends/Invite", R"({"session":"early","nick":"bob#1"})"},
        {"AcceptFriend",
         [](ServerLayerRig&, Features& f) { f.friends->AcceptFriend("bob#1", "m1", nullptr, nullptr); },
         "Friends/Accept", R"({"session":"early","nick":"bob#1","message_id":"m1"})"},
        {"CancelFriend",
         [](ServerLayerRig&, Features& f) { f.friends->CancelFriend("bob#1", "m1", nullptr, nullptr); },
         "Friends/Cancel", R"({"session":"early","nick":"bob#1","message_id":"m1"})"},
        {"DeleteFriends with none",
         [](ServerLayerRig&, Features& f) { f.friends->DeleteFriends({}, nullptr, nullptr); },
         "Friends/Delete",
         R"({"session":"early","nicks":{"$type":"std::vector<std::string>, std","$values":[]}})"},
        {"RefreshFriends", [](ServerLayerRig&, Features& f) { f.friends->RefreshFriends(nullptr, nullptr); },
         "Friends/Refresh", R"({"session":"early"})"},
        {"SendGift", [](ServerLayerRig&, Features& f) { f.friends->SendGift("bob#1", nullptr, nullptr); },
         "Friends/SendGift", R"({"session":"early","nick":"bob#1"})"},
        {"Inbox Refresh", [](ServerLayerRig&, Features& f) { f.inbox->Refresh(nullptr, nullptr); },
         "/InBox/Refresh", R"({"session":"early"})"},
        {"Inbox Delete", [](ServerLayerRig&, Features& f) { f.inbox->Delete("m1", nullptr, nullptr); },
         "/InBox/Delete", R"({"session":"early","message_id":"m1"})"},
        {"Inbox Claim", [](ServerLayerRig&, Features& f) { f.inbox->Claim("m1", nullptr, nullptr); },
         "/InBox/Claim", R"({"session":"early","message_id":"m1"})"},
        {"RefreshRanking",
         [](ServerLayerRig&, Features& f) { f.ranking->RefreshRanking("weekly", nullptr, nullptr); },
         "/User/RefreshRanking", R"({"session":"early"})"},
    };

    // The template game's options do not bind the combat log, so its installer is passed in as the
    // extra bindings.
    ServerLayerRig rig(templatetest::TemplateGameOptions([](platform::DiContainer& c) {
        wiring::DiCombatLogInstaller combatLog;
        c.Install(combatLog);
    }));
    rig.Frame();
    rig.User()->id_user = "u1";
    rig.User()->clanId = "c1";  // a leader, so the detail updates pass their checks
    // Fixes the time that the expected clan id and the RefreshData row contain.
    rig.container->Resolve<data::server::ServerTimeController>()->SetServerReferenceTime(1'700'000'000);
    auto clan = std::make_shared<Clan>();
    // The model is attached first because the leader and members below are written through Data().
    clan->AssociateWith(std::make_shared<ClanDynamicModel>());
    clan->Data()->leaderId = "u1";
    // The user is entered as a member as well as the leader, under the same id that the member
    // itself carries.
    clan->Data()->members["u1"] = std::make_shared<ClanMember>();
    clan->Data()->members["u1"]->Id("u1");
    // Registered under the id that the user's clanId names, which ties the player to this clan.
    rig.container->Resolve<data::gamedata::IWarehouse<IClan>>()->Register("c1", clan);
    // The ranking controller receives only the call factory and null for its other three
    // arguments. That is enough for RefreshRanking; a new row that uses more of it may need them.
    Features features{
        rig.container->Resolve<ClanSystem>(), rig.container->Resolve<systems::CombatLogSystem>(),
        std::make_shared<systems::FriendsSystem>(rig.Factory()),
        std::make_shared<systems::CoreInBoxSystem>(rig.DynamicData(), rig.Factory()),
        std::make_shared<ranking::TemplateRankingController>(nullptr, nullptr, rig.Factory(), nullptr)};

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Some routes occur in two rows, so the calls already received are counted first. In the
        // second Clan/CreateClan row the count is 1, and sent[1] is the call to compare.
        const auto before = rig.SentTo(row.route).size();
        // Needed for each row, because a Direct row leaves the session at "late".
        rig.settings->set_session("early");
        // A member cannot create: the creation row runs as a player without a clan.
        rig.User()->clanId = std::string(row.route) == "Clan/CreateClan" ? "none" : "c1";
        rig.Reply(row.route, R"({"result":2,"errorCode":11})");  // refused, so nothing is retried
        row.send(rig, features);
        // Sending may take some frames to reach the scripted server, so the rig runs until the
        // count for this route has grown.
        rig.FramesUntil([&] { return rig.SentTo(row.route).size() > before; });
        const auto sent = rig.ParametersSentTo(row.route);
        // Guards the index on the next line. Being an ASSERT, it also ends the whole test, so the
        // rows after a call that never arrived are not run.
        ASSERT_GT(sent.size(), before);
        // The fields common to the requests are removed first, leaving just what the row spells
        // out.
        EXPECT_EQ(templatetest::WithoutEnvelope(sent[before]).dump(), row.parameters);
    }
}

}  // namespace
}  // namespace framework_extras
