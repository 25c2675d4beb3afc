// The clan system against the scripted server: its local checks and their order, the join wait, the
// details cache, and what a reply does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "data/ServerLayerRigJson.h"
#include "data/gamedata/ConfigurationStaticModel.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/TemplateServerRig.h"
#include "framework_extras/clans/Clan.h"
#include "framework_extras/clans/ClanMemberEvents.h"
#include "framework_extras/clans/ClanSystem.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::clans {
namespace {

using core::analytics_events::DesignEvent;
using core::analytics_events::ErrorEvent;
using E = EClanOperationError;
using Severity = ErrorEvent::ESeverity;

// The server time at which each test starts. Dates in the tests are written relative to it, such
// as kNow - 3599 for a departure 3599 seconds ago.
constexpr int kNow = 1'700'000'000;

// Sets up the clan system in a rig with a scripted server, for the account u1 at level 1, with
// default configuration and the server clock at kNow. Tests change the rules and the account by
// writing to config and user, which are the same objects the system reads, then script a reply,
// call an operation and run frames until its callback has answered.
class ClanSystemTest : public ::testing::Test {
  public:
    ClanSystemTest() : rig(templatetest::TemplateGameOptions()) {
        rig.Frame();  // the call engine starts
        system = rig.container->Resolve<ClanSystem>();
        user = rig.User();
        // Set before SetLevel below, whose character key ends in this id, and used by the tests as
        // the leader or member id that stands for the player.
        user->id_user = "u1";
        config = std::make_shared<data::gamedata::ConfigurationStaticModel>();
        // Registered by shared pointer, so a test can still change a limit through the config
        // field afterwards.
        rig.StaticData()->config.Set("config", config);
        clock = rig.container->Resolve<data::server::ServerTimeController>();
        clock->SetServerReferenceTime(kNow);
        SetLevel(1);
    }

    // Moves the device clock only. The server time follows from it, which is how a wait or a cache
    // entry runs out in a test without real time passing.
    void Advance(int seconds) { rig.deviceClock->now += seconds; }

    // A clan in the registry with these members.
    std::shared_ptr<IClan> AddClan(const std::string& id, const std::string& leaderId,
                                   const std::vector<std::string>& memberIds) {
        auto record = std::make_shared<ClanDynamicModel>();
        record->id = id;
        record->leaderId = leaderId;
        for (const auto& memberId : memberIds) {
            auto member = std::make_shared<ClanMember>();
            member->Id(memberId);
            record->members[memberId] = member;
        }
        // The wrapper holds no data of its own here; it answers from the record filled above.
        auto clan = std::make_shared<Clan>();
        clan->AssociateWith(record);
        rig.container->Resolve<data::gamedata::IWarehouse<IClan>>()->Register(id, clan);
        return clan;
    }

    // Replaces the player's character with one of this level. The level is all that matters, so
    // the static model is blank and the levelling table and inventories are empty.
    void SetLevel(int level) {
        auto record = std::make_shared<data::records::templates::CharacterDynamicModel>();
        record->level.SetValue(level);
        auto character = std::make_shared<data::template_runtime::Character>(
            std::make_shared<data::records::templates::CharacterStaticModel>(), record,
            data::gamedata::IGameStaticModel::LevelingTable{},
            data::template_runtime::Character::Inventories{});
        auto characters =
            rig.container->Resolve<data::gamedata::IWarehouse<data::template_runtime::Character>>();
        // The constructor has already registered a level 1 character under this key, so the old
        // entry goes first when a test sets another level.
        characters->Unregister("MAIN_PLAYER-u1");
        characters->Register("MAIN_PLAYER-u1", character);
    }

    // Runs frames until the operation's callback ran; what it answered.
    template <class Done>
    void WaitFor(const Done& done) {
        rig.FramesUntil(done);
    }

    // The clan operations' own design events (the call engine sends its own as well).
    [[nodiscard]] std::vector<const DesignEvent*> ClanDesignEvents() const {
        std::vector<const DesignEvent*> found;
        for (const auto* e : rig.analytics->EventsOf<DesignEvent>()) {
            // The whole category list has to match, which leaves out events sent by other parts of
            // the game.
            if (e->Categories == std::vector<std::string>{"Clan", "Operations"}) found.push_back(e);
        }
        return found;
    }
    [[nodiscard]] std::vector<std::string> DesignNames() const {
        std::vector<std::string> names;
        for (const auto* e : ClanDesignEvents()) names.push_back(e->Name.value_or(""));
        return names;
    }

    // Builds a successful reply with one clan whose only member is its leader. The extra text
    // lands at the top level beside dynamicData, so it has to begin with a comma, as in
    // ,"player":{"clanId":"c2"}.
    static std::string ClanReply(const std::string& id, const std::string& leaderId,
                                 const std::string& extra = "") {
        return R"({"result":1,"dynamicData":{"clans":{")" + id + R"(":{"id":")" + id + R"(","leaderId":")" +
               leaderId + R"(","members":{")" + leaderId + R"(":{"Id":")" + leaderId + R"("}}}}})" + extra +
               "}";
    }

    // Declared before the rig, so it is built first and destroyed last and captures whatever the
    // rig logs over its whole life.
    platform::LogCapture log;
    servertest::ServerLayerRig rig;
    std::shared_ptr<ClanSystem> system;
    std::shared_ptr<data::account::UserModel> user;
    std::shared_ptr<data::gamedata::ConfigurationStaticModel> config;
    std::shared_ptr<data::server::ServerTimeController> clock;
};

// Conditions that make a local check refuse. The switch in the test below turns each into account,
// configuration or registry state.
enum Fault { Member, Poor, Junior, Waiting };

// The empty TestBody makes the fixture a concrete class, so a test can create one as a local
// object for each row.
struct ClanRig : ClanSystemTest {
    void TestBody() override {}
};

// One refused call: the faults to set up, the operation, and the error and analytics event it has
// to give.
struct CheckRow {
    const char* name;
    std::vector<Fault> faults;
    // Returns what the system returned and stores the callback's answer in the optional, so both
    // can be compared after the call.
    std::function<bool(ClanSystem&, std::optional<E>&)> operation;
    E expected;
    const char* event;
    Severity severity;
    const char* message;
};

// Each operation has to refuse before anything reaches the server, answer through its callback,
// and report exactly one error event whose severity depends on the operation and the error.
TEST(ClanSystemChecks, LocalChecksRefuseInTheirOrderWithoutARequest) {
    const auto create = [](ClanSystem& s, std::optional<E>& got) {
        return s.Create("Wolves", std::nullopt, std::nullopt, [&](auto clan, E e) {
            EXPECT_EQ(clan, nullptr);
            got = e;
        });
    };
    const auto join = [](ClanSystem& s, std::optional<E>& got) {
        return s.Join("c9", [&](auto, E e) { got = e; });
    };
    const auto leave = [](ClanSystem& s, std::optional<E>& got) {
        return s.Leave("c1", [&](E e) { got = e; });
    };
    const auto kick = [](ClanSystem& s, std::optional<E>& got) {
        return s.KickPlayer("c1", "u2", [&](E e) { got = e; });
    };
    const auto update = [](ClanSystem& s, std::optional<E>& got) {
        return s.UpdateDescription("new", [&](auto, E e) { got = e; });
    };
    // Rows with several faults prove the order. Create with all three answers AlreadyInClan;
    // without Member it answers NotEnoughResources, and with Junior alone NotEnoughLevel. Join
    // likewise looks at membership before the wait.
    const std::vector<CheckRow> rows = {
        {"create: a member, poor and junior",
         {Member, Poor, Junior},
         create,
         E::AlreadyInClan,
         "CLAN_CREATION_FAILED",
         Severity::Debug,
         "Failed to create clan with error AlreadyInClan"},
        {"create: poor and junior",
         {Poor, Junior},
         create,
         E::NotEnoughResources,
         "CLAN_CREATION_FAILED",
         Severity::Debug,
         "Failed to create clan with error NotEnoughResources"},
        {"create: junior",
         {Junior},
         create,
         E::NotEnoughLevel,
         "CLAN_CREATION_FAILED",
         Severity::Debug,
         "Failed to create clan with error NotEnoughLevel"},
        {"join: a member still waiting",
         {Member, Waiting},
         join,
         E::AlreadyInClan,
         "CLAN_JOIN_FAILED",
         Severity::Warning,
         "Failed to join a clan with error AlreadyInClan"},
        {"join: waiting",
         {Waiting},
         join,
         E::ExitDelayNotExpired,
         "CLAN_JOIN_FAILED",
         Severity::Warning,
         "Failed to join a clan with error ExitDelayNotExpired"},
        {"leave: no clan",
         {},
         leave,
         E::NotInClan,
         "CLAN_LEAVE_FAILED",
         Severity::Error,
         "Failed to leave a clan with error NotInClan"},
        {"kick: no clan",
         {},
         kick,
         E::NotInClan,
         "CLAN_KICK_PLAYER_FAILED",
         Severity::Error,
         "Failed to kick player from a clan with error NotInClan"},
        {"kick: a member, not the leader",
         {Member},
         kick,
         E::NotEnoughPermissions,
         "CLAN_KICK_PLAYER_FAILED",
         Severity::Warning,
         "Failed to kick player from a clan with error NotEnoughPermissions"},
        {"update: no clan",
         {},
         update,
         E::NotInClan,
         "CLAN_UPDATE_DETAILS_FAILED",
         Severity::Error,
         "Failed to update clan details with error NotInClan"},
        {"update: a member, not the leader",
         {Member},
         update,
         E::NotEnoughPermissions,
         "CLAN_UPDATE_DETAILS_FAILED",
         Severity::Error,
         "Failed to update clan details with error NotEnoughPermissions"},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        ClanRig f;  // a new one per row: the faults go on its account, configuration and registry
        for (Fault fault : row.faults) {
            switch (fault) {
                // The clan is led by u2, so the player u1 belongs to it but lacks the leader's
                // rights, which the kick and update rows need.
                case Member:
                    f.user->clanId = "c1";
                    f.AddClan("c1", "u2", {"u1", "u2"});
                    break;
                // One short of the price: 9 held against a cost of 10.
                case Poor:
                    f.config->clan_creation_resource = "GEMS";
                    f.config->clan_creation_resource_amount = 10;
                    f.user->resources["GEMS"] = 9;
                    break;
                // One level below the minimum of 5.
                case Junior:
                    f.config->clan_creation_min_level = 5;
                    f.SetLevel(4);
                    break;
                // Left at this very moment with a wait of one hour, so all 3600 seconds are still
                // to come.
                case Waiting:
                    f.config->clan_join_min_hours = 1;
                    f.user->clanLeaveDate = kNow;
                    break;
            }
        }
        std::optional<E> got;
        EXPECT_FALSE(row.operation(*f.system, got));
        // Compared before any frame runs, so a local refusal has to call back within the operation
        // itself.
        EXPECT_EQ(got, row.expected);
        // Gives a request that was wrongly queued the frames to go out, so that the empty list
        // below means something.
        f.rig.Frame(3);
        EXPECT_TRUE(f.rig.http->Sent().empty());
        const auto errors = f.rig.analytics->EventsOf<ErrorEvent>();
        // An assertion that stops the test, since the lines below index the first event.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0]->Name, row.event);
        EXPECT_EQ(errors[0]->Severity, row.severity);
        EXPECT_EQ(errors[0]->Message, row.message);
    }
}

TEST_F(ClanSystemTest, AnAccountClanOfNoneOrEmptyIsNoMembership) {
    // Both ids are registered with the player as leader, so a plain registry lookup would succeed.
    // The expected answer is still no, which shows that the id itself rules out membership.
    AddClan("none", "u1", {"u1"});
    AddClan("", "u1", {"u1"});
    for (const char* clanId : {"none", ""}) {
        user->clanId = clanId;
        EXPECT_FALSE(system->IsMember()) << clanId;
        EXPECT_FALSE(system->IsLeader()) << clanId;
    }
    user->clanId = "c1";
    // The account names c1, but membership also needs the clan to be in the registry; adding it
    // below is enough to change the answer.
    EXPECT_FALSE(system->IsMember()) << "an unregistered clan";
    AddClan("c1", "u1", {"u1"});
    EXPECT_TRUE(system->IsMember());
    EXPECT_TRUE(system->IsLeader());
    EXPECT_TRUE(system->CanKickPlayers());
    EXPECT_TRUE(system->IsLeader("u1", "c1"));
    EXPECT_FALSE(system->IsLeader("u2", "c1"));
}

// The result is the larger of the leave wait and the expel wait still pending, and 0 once both are
// over. With waits of 7200 and 3600 seconds, leaving 7000 seconds ago leaves 200 and an expulsion
// just now leaves 3600, so the answer is 3600.
TEST_F(ClanSystemTest, RemainingTimeBeforeJoiningIsTheLongerPendingWait) {
    config->clan_join_min_hours = 2;
    config->clan_expel_min_hours = 1;
    struct Row {
        int leftAgo;
        int expelledAgo;
        int remaining;
    };
    const std::vector<Row> rows = {
        {7200, 3600, 0},     // both waits end now
        {7199, 100000, 1},   // one second of the leave wait left
        {100000, 3599, 1},   // one second of the expel wait left
        {3600, 1800, 3600},  // both pending: the longer
        {7000, 0, 3600},     // both pending, the expel wait longer
    };
    for (const Row& row : rows) {
        user->clanLeaveDate = kNow - row.leftAgo;
        user->clanExpelDate = kNow - row.expelledAgo;
        EXPECT_EQ(system->CalculateRemainigTimeToJoin(), row.remaining)
            << row.leftAgo << "/" << row.expelledAgo;
        // Joining is possible exactly when nothing remains, so one second left still refuses.
        EXPECT_EQ(system->CanJoin(), row.remaining == 0);
    }
}

TEST_F(ClanSystemTest, JoinIsSentAtTheInstantTheLeaveWaitEnds) {
    config->clan_join_min_hours = 1;
    // The wait is 3600 seconds, so one second is left and the first attempt is refused locally.
    user->clanLeaveDate = kNow - 3599;
    std::optional<E> got;
    EXPECT_FALSE(system->Join("c2", [&](auto, E e) { got = e; }));
    EXPECT_EQ(got, E::ExitDelayNotExpired);

    // Now exactly 3600 seconds have passed, which already counts as expired.
    Advance(1);
    got.reset();
    std::vector<std::string> events;
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<ClanMemberJoinEvent>(
        core::messaging::MessageHandler<ClanMemberJoinEvent>(
            [&](const ClanMemberJoinEvent& e) { events.push_back(e.ClanId); })));
    // The reply carries the clan and the account's new clanId. The account is expected to change
    // from this player data, and the callback to receive the clan.
    rig.Reply("Clan/JoinClan", ClanReply("c2", "u2", R"(,"player":{"clanId":"c2"})"));
    std::shared_ptr<IClan> joined;
    // True only says that the request was accepted for sending; the answer arrives in a later
    // frame.
    EXPECT_TRUE(system->Join("c2", [&](auto clan, E e) {
        joined = clan;
        got = e;
    }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->Id(), "c2");
    EXPECT_EQ(user->clanId, "c2");
    EXPECT_EQ(events, std::vector<std::string>{"c2"});
    EXPECT_EQ(DesignNames(), std::vector<std::string>{"CLAN_JOIN"});
}

TEST_F(ClanSystemTest, AJoinReplyWithoutTheClanAnswersNoClanFound) {
    // The server reports success but sends no clan, and c2 was not registered beforehand, so there
    // is nothing to hand to the callback and the join is reported as an error.
    rig.Reply("Clan/JoinClan", R"({"result":1})");
    std::optional<E> got;
    EXPECT_TRUE(system->Join("c2", [&](auto clan, E e) {
        EXPECT_EQ(clan, nullptr);
        got = e;
    }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::NoClanFound);
    const auto errors = rig.analytics->EventsOf<ErrorEvent>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]->Message, "Failed to join a clan with error NoClanFound");
    EXPECT_EQ(errors[0]->Severity, Severity::Error);
}

TEST_F(ClanSystemTest, DetailsAreServedFromTheCacheUntilExactlyTheDuration) {
    // Asks for c1 and waits for the callback, which works whether the answer comes from the cache
    // at once or from the server some frames later.
    const auto get = [&] {
        std::optional<E> got;
        std::shared_ptr<IClan> clan;
        system->GetClan("c1", [&](auto c, E e) {
            clan = c;
            got = e;
        });
        WaitFor([&] { return got.has_value(); });
        EXPECT_EQ(got, E::None);
        return clan;
    };
    rig.Reply("Clan/GetClanInfo", ClanReply("c1", "u2"));
    const auto first = get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rig.SentTo("Clan/GetClanInfo").size(), 1u);

    // One second before the cache entry expires, with a duration of 60 seconds. No new reply is
    // scripted, so a request here would not bring the expected answer.
    Advance(59);
    EXPECT_EQ(get(), first);
    EXPECT_EQ(rig.SentTo("Clan/GetClanInfo").size(), 1u) << "answered from the cache";
    // An answer from the cache sends the same design event as a fetched one.
    EXPECT_EQ(DesignNames(), (std::vector<std::string>{"CLAN_GET_INFO", "CLAN_GET_INFO"}));

    // Brings the age to 59 + 1 = 60 seconds, so the next call has to go to the server and needs a
    // scripted reply.
    Advance(1);
    rig.Reply("Clan/GetClanInfo", ClanReply("c1", "u2"));
    EXPECT_EQ(get(), first) << "the registered wrapper is kept";
    EXPECT_EQ(rig.SentTo("Clan/GetClanInfo").size(), 2u) << "expired at exactly the duration";
}

TEST_F(ClanSystemTest, AClanOnlyFoundIsCachedPartialAndStillFetched) {
    // The reply lists two ids but holds data for c1 only, so ghost never enters the registry.
    rig.Reply("Clan/FindClan",
              R"({"result":1,"clanIds":["c1","ghost"],"dynamicData":{"clans":{"c1":{"id":"c1"}}}})");
    std::vector<std::shared_ptr<IClan>> found;
    std::optional<E> got;
    EXPECT_TRUE(system->Find("wol", [&](auto clans, E e) {
        found = clans;
        got = e;
    }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    ASSERT_EQ(found.size(), 1u) << "ids the registry does not hold are skipped";
    EXPECT_EQ(found[0]->Id(), "c1");

    got.reset();
    EXPECT_TRUE(system->GetClan("c1", [&](auto, E e) { got = e; }));
    EXPECT_FALSE(got.has_value()) << "a partial entry is not an answer";
    // Waits for the request and not for the callback, as no reply to it has been scripted.
    rig.FramesUntil([&] { return !rig.SentTo("Clan/GetClanInfo").empty(); });
    EXPECT_EQ(rig.SentTo("Clan/GetClanInfo").size(), 1u);
}

TEST_F(ClanSystemTest, AFindReplyWithoutIdsAnswersAnEmptyList) {
    rig.Reply("Clan/FindSuggestions", R"({"result":1})");
    std::optional<E> got;
    // Starts with one null entry, so an empty list at the end proves that the callback replaced
    // it.
    std::vector<std::shared_ptr<IClan>> found{nullptr};
    EXPECT_TRUE(system->FindSuggestions([&](auto clans, E e) {
        found = clans;
        got = e;
    }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(DesignNames(), std::vector<std::string>{"CLAN_FIND_SUGGESTIONS"});
}

TEST_F(ClanSystemTest, CreationSendsTheClientIdAndReportsTheCost) {
    config->clan_creation_resource = "GEMS";
    config->clan_creation_resource_amount = 10;
    // Exactly the price, which is enough.
    user->resources["GEMS"] = 10;
    // The client makes the new clan's id from the account id and the server time, here
    // CLAN_u1_1700000000. The scripted reply has to use the same id, or the created clan would not
    // be found under it.
    const std::string id = "CLAN_u1_" + std::to_string(kNow);
    rig.Reply("Clan/CreateClan",
              ClanReply(id, "u1", R"(,"player":{"clanId":")" + id + R"(","resources":{"GEMS":0}})"));
    std::optional<E> got;
    std::shared_ptr<IClan> created;
    EXPECT_TRUE(system->Create("Wolves", std::nullopt, std::nullopt, [&](auto clan, E e) {
        created = clan;
        got = e;
    }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Id(), id);
    // Read from the request itself, to show that the id went to the server and was not merely
    // taken from the reply.
    EXPECT_EQ(rig.ParametersSentTo("Clan/CreateClan").at(0).at("clanId"), id);
    // The balance of 0 comes from the player data in the reply; the client's part is only to
    // report the cost to analytics.
    EXPECT_EQ(user->resources["GEMS"].Value(), 0) << "the server takes the cost";
    // Follows from the reply alone: it names the new clan in the account and u1 as that clan's
    // leader.
    EXPECT_TRUE(system->IsLeader());

    const auto design = ClanDesignEvents();
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]->Name, "CLAN_CREATION");
    EXPECT_EQ(design[0]->Parameters, (std::map<std::string, std::string>{{"name", "Wolves"}}));
    EXPECT_EQ(design[0]->Categories, (std::vector<std::string>{"Clan", "Operations"}));
    const auto resources = rig.analytics->EventsOf<core::analytics_events::ResourceEvent>();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0]->OperationType, core::analytics_events::ResourceEvent::EType::Substraction);
    EXPECT_EQ(resources[0]->ItemType, "Clan Operations");
    EXPECT_EQ(resources[0]->ItemId, "Creation");
    EXPECT_EQ(resources[0]->ResourceAmount, 10);
    EXPECT_EQ(resources[0]->ResourceType, "GEMS");
}

TEST_F(ClanSystemTest, FreeCreationPassesWhateverTheAccountHoldsAndReportsNoCost) {
    config->clan_creation_resource_amount = 10;  // no resource named: free
    EXPECT_TRUE(system->CanCreate());
    // This reply holds no clan, yet creation still answers None, whereas a join with such a reply
    // answers NoClanFound.
    rig.Reply("Clan/CreateClan", R"({"result":1})");
    std::optional<E> got;
    EXPECT_TRUE(system->Create("Wolves", "d", std::nullopt, [&](auto, E e) { got = e; }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    // The amount is above 0, so the event follows even for a free creation.
    EXPECT_EQ(rig.analytics->EventsOf<core::analytics_events::ResourceEvent>().size(), 1u);

    // Drops the first creation's events, so the check at the end sees only the second one.
    rig.analytics->Clear();
    config->clan_creation_resource_amount = 0;
    rig.Reply("Clan/CreateClan", R"({"result":1})");
    got.reset();
    EXPECT_TRUE(system->Create("Wolves", "d", std::nullopt, [&](auto, E e) { got = e; }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_TRUE(rig.analytics->EventsOf<core::analytics_events::ResourceEvent>().empty());
}

// The server's errorCode becomes the error value unchanged, and the severity follows from that
// value: a name already in use is only Debug, the other two rows are Error.
TEST_F(ClanSystemTest, AFailedReplyPassesItsCodeOnWithTheSeverityOfItsKind) {
    struct Row {
        const char* reply;  // none: no answer, a connection error
        E expected;
        Severity severity;
    };
    const std::vector<Row> rows = {
        {R"({"result":2,"errorCode":1702})", E::NameAlreadyInUse, Severity::Debug},
        {R"({"result":2,"errorCode":1710})", E::MemberLimitReached, Severity::Error},
        {nullptr, static_cast<E>(4), Severity::Error},
    };
    for (const Row& row : rows) {
        rig.analytics->Clear();
        // With a null reply nothing is scripted, so the request gets no answer and ends as a
        // connection error.
        if (row.reply) rig.Reply("Clan/CreateClan", row.reply);
        std::optional<E> got;
        EXPECT_TRUE(system->Create("Wolves", std::nullopt, std::nullopt, [&](auto clan, E e) {
            EXPECT_EQ(clan, nullptr);
            got = e;
        }));
        WaitFor([&] { return got.has_value(); });
        EXPECT_EQ(got, row.expected);
        const auto errors = rig.analytics->EventsOf<ErrorEvent>();
        ASSERT_FALSE(errors.empty());
        // Only the last error event is compared, so other events may come before it.
        EXPECT_EQ(errors.back()->Name, "CLAN_CREATION_FAILED");
        EXPECT_EQ(errors.back()->Severity, row.severity) << static_cast<int>(row.expected);
    }
    // The value 4 has no name of its own among the clan errors, so the text falls back to a
    // general one.
    EXPECT_EQ(FromErrorToString(static_cast<E>(4)), "UNKNOWN_ERROR");
    EXPECT_EQ(FromErrorToString(E::ServerUnknownError), "SERVER_UNKOWN_ERROR");
}

TEST_F(ClanSystemTest, LeaderRepliesRefreshTheCacheAndLeavingAnnouncesIt) {
    // The player leads c1 here, so both the kick and the leave pass the local checks and reach the
    // server.
    user->clanId = "c1";
    AddClan("c1", "u1", {"u1", "u2"});
    std::vector<std::string> left;
    rig.subscriptions.push_back(rig.bus->SubscribeToGlobalBus<ClanMemberLeaveEvent>(
        core::messaging::MessageHandler<ClanMemberLeaveEvent>(
            [&](const ClanMemberLeaveEvent& e) { left.push_back(e.ClanId); })));

    // The kick reply lists the members that remain, u1 alone, and no other clan field.
    rig.Reply("Clan/KickPlayer",
              R"({"result":1,"dynamicData":{"clans":{"c1":{"members":{"u1":{"Id":"u1"}}}}}})");
    std::optional<E> got;
    EXPECT_TRUE(system->KickPlayer("c1", "u2", [&](E e) { got = e; }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);

    // The player data sets the account's clan to none, which ends the membership checked below.
    rig.Reply("Clan/LeaveClan", R"({"result":1,"player":{"clanId":"none","clanLeaveDate":1700000000}})");
    got.reset();
    EXPECT_TRUE(system->Leave("c1", [&](E e) { got = e; }));
    WaitFor([&] { return got.has_value(); });
    EXPECT_EQ(got, E::None);
    // The event names the clan that was left, although the account no longer holds that id.
    EXPECT_EQ(left, std::vector<std::string>{"c1"});
    EXPECT_FALSE(system->IsMember());
    EXPECT_EQ(DesignNames(), (std::vector<std::string>{"CLAN_KICK_PLAYER", "CLAN_LEAVE"}));
    // Copies the event pointer out of a temporary list; the event itself stays with the rig's
    // analytics.
    const auto kick = ClanDesignEvents().at(0);
    EXPECT_EQ(kick->Parameters, (std::map<std::string, std::string>{{"clanId", "c1"}, {"userId", "u2"}}));
}

// Installs nothing but the clan installer, so the system has to be built without the game's other
// services and must not log an error or a warning about their absence.
TEST(ClanSystemContainer, AContainerWithoutTheTemplateGameBuildsTheSystemQuietly) {
    platform::LogCapture log;
    platform::DiContainer container;
    wiring::DiClanSystemInstaller clans;
    container.Install(clans);
    container.Finalize();
    const auto system = container.Resolve<IClanSystem>();
    ASSERT_NE(system, nullptr);
    // The interface and the class have to resolve to one shared object; two would each keep their
    // own state.
    EXPECT_EQ(container.Resolve<ClanSystem>(), std::static_pointer_cast<ClanSystem>(system));
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning), 0);
}

}  // namespace
}  // namespace framework_extras::clans
