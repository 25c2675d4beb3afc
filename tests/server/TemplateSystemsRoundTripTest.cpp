// The game template's systems over the client's signed call engine against the local server: each sends its
// calls, the server stores their effect, and the replies land in the live account and player state.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "TemplateRig.h"
#include "data/account/UserModel.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/calls/templates/CallChestPrizes.h"
#include "data/calls/templates/CallCreate.h"
#include "data/calls/templates/CallCreateMainBuilding.h"
#include "data/calls/templates/CallInBoxClaim.h"
#include "data/calls/templates/CallInBoxDelete.h"
#include "data/calls/templates/CallInBoxRefresh.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/calls/templates/CallRefreshRanking.h"
#include "data/calls/templates/CallStartOpen.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/CallTestRig.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "data/wiring/DIBuildingServiceInstaller.h"
#include "framework_extras/clans/ClanCalls.h"
#include "framework_extras/ranking/IRankingController.h"
#include "framework_extras/systems/CombatLogSystem.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/wiring/DIRankingInstaller.h"
#include "framework_extras/wiring/DiCombatLogInstaller.h"

using servertest::Json;
using servertest::ServerRig;

namespace {

namespace t = data::calls::templates;
namespace f = data::calls::friends;
namespace clans = framework_extras::clans;
namespace systems = framework_extras::systems;
using data::gamedata::TemplateGameDynamicModel;

// A registered account of the rig's server and the template's systems playing it.
struct TemplateClient {
    // Registration has to come first, because the session and the account id it returns go into
    // the settings and the user model before anything is bound or sent.
    explicit TemplateClient(ServerRig& rig, const std::string& device = "Test Device")
        : server(rig), call(servertest::SignedClientOptions(rig)) {
        account = rig.Register(device);
        call.serverSettings->set_session(account.session);
        user->id_user = account.id;

        auto& c = *scene;
        // Binding the existing instance instead of a type keeps the test's `user` pointer and the
        // object the systems work on one and the same, so the tests can read balances and clan
        // fields from it directly.
        c.Bind<data::account::UserModel>().FromInstance(user);
        c.BindInterfacesAndSelfTo<data::gamedata::TemplateGameStaticModel, data::gamedata::IGameStaticModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameStaticModel,
                                                    data::gamedata::IGameStaticModel>)
            .AsSingle();
        c.BindInterfacesAndSelfTo<TemplateGameDynamicModel, data::gamedata::IGameDynamicModel>()
            .FromMethod(
                data::server::MakeLiveModel<TemplateGameDynamicModel, data::gamedata::IGameDynamicModel>)
            .AsSingle();
        data::wiring::DIBuildingServiceInstaller buildings;
        c.Install(buildings);
        // These factories are bound NonLazy because nothing here resolves them by type: `Send`
        // asks the shared `CallFactory` for the call. The clan factories further down can stay
        // lazy, since `SendClan` resolves each of them itself.
        c.Bind<t::CallStartOpen::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallFinishOpen::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallQuestsRefresh::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallRefreshRanking::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallInBoxRefresh::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallInBoxClaim::Factory>().AsSingle().NonLazy();
        c.Bind<t::CallInBoxDelete::Factory>().AsSingle().NonLazy();
        c.Bind<f::CallInvite::Factory>().AsSingle().NonLazy();
        c.Bind<f::CallAccept::Factory>().AsSingle().NonLazy();
        c.Bind<f::CallRefresh::Factory>().AsSingle().NonLazy();
        c.Bind<clans::CallCreateClan::Factory>().AsSingle();
        c.Bind<clans::CallFindClan::Factory>().AsSingle();
        c.Bind<clans::CallJoinClan::Factory>().AsSingle();
        c.Bind<systems::FriendsSystem>().AsSingle();
        c.Bind<systems::CoreInBoxSystem>().AsSingle();
        framework_extras::wiring::DIRankingInstaller ranking;
        c.Install(ranking);
        framework_extras::wiring::DiCombatLogInstaller combatLog;
        c.Install(combatLog);
        c.Finalize();
        // Resolved only after `Finalize`, and the binding is `AsSingle`, so this is the same state
        // object the replies are applied to, not a second copy.
        state = c.Resolve<TemplateGameDynamicModel>();
    }
    // A destructor body runs before any member is destroyed, so the scene's objects are disposed
    // while the call rig, its container and the user model still exist.
    ~TemplateClient() { scene->Dispose(); }

    template <class Done>
    bool Until(Done done) {
        // Answers arrive only while frames are run, so any wait on a call has to go through here;
        // a plain loop over the condition would never see it change.
        return servertest::Pump([this] { call.Frame(); }, done);
    }

    // Sends a call made by the registry and waits for its answer; true when it succeeded.
    template <class C, class Set>
    bool Send(Set set, std::shared_ptr<C>* sent = nullptr) {
        // A call the registry can't make, a refusal from the server and a wait that ends with no
        // answer all come back as false from `Send`.
        auto made = scene->Resolve<data::server::CallFactory>()->Create<C>();
        if (!made) return false;
        set(*made);
        // Handed out before the call is sent, so the caller holds the call whatever the outcome
        // and can read the reply's fields from it once `Send` has returned.
        if (sent) *sent = made;
        // Empty means no answer yet, which keeps a refusal (false) apart from silence. Both
        // callbacks write to this local by reference, so the wait must stay inside this function.
        std::optional<bool> ok;
        made->Call([&](data::server::CallBase&) { ok = true; }, [&](data::server::CallBase&) { ok = false; });
        // The order of the two operands matters: `*ok` is read only when the wait ended with an
        // answer, never on an empty optional.
        return Until([&] { return ok.has_value(); }) && *ok;
    }

    // Sends a clan call made by its own factory.
    template <class C, class Set>
    std::shared_ptr<C> SendClan(Set set) {
        // Goes through the call's own bound factory rather than the shared registry.
        auto made = scene->Resolve<typename C::Factory>()->Create();
        set(*made);
        std::optional<bool> ok;
        made->Call([&](data::server::CallBase&) { ok = true; }, [&](data::server::CallBase&) { ok = false; });
        // `&&` binds tighter than `?:`, so the call is returned only after a success answer and
        // null otherwise. Tests use the pointer both as the verdict and to read what the reply
        // filled in, such as `clanIds`.
        return Until([&] { return ok.has_value(); }) && *ok ? made : nullptr;
    }

    // Runs a system operation with success and failure callbacks and waits for one of them.
    template <class Start>
    bool Run(Start start) {
        std::optional<bool> ok;
        // `start` receives two callables without parameters. It must hand them on by copy, because
        // its own parameters are gone when it returns, while the answer comes later, during the
        // wait. Systems whose callbacks take arguments need a small wrapper, as in `[fail](int) {
        // fail(); }`.
        start([&] { ok = true; }, [&] { ok = false; });
        return Until([&] { return ok.has_value(); }) && *ok;
    }

    // -1 stands for an account with no coins entry at all, so a missing resource can't be mistaken
    // for a balance of 0.
    int Coins() const { return user->resources.contains("coins") ? user->resources.at("coins").Value() : -1; }

    ServerRig& server;
    ServerRig::Account account;
    calltest::Rig call;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    // The scene is a child of the rig's container and is given it as a raw pointer, so `call` must
    // be declared above it: members are built in order of declaration and destroyed in reverse.
    std::shared_ptr<platform::DiContainer> scene =
        std::make_shared<platform::DiContainer>(call.container.get());
    std::shared_ptr<TemplateGameDynamicModel> state;
};

TEST(TemplateSystemsRoundTrip, BuildingCallsBuildOnTheServerAndTheRepliesFillThePlayerState) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient client(rig);

    ASSERT_TRUE(client.Send<t::CallCreateMainBuilding>([](auto& c) { c.SetTime(1); }));
    ASSERT_TRUE(client.Send<t::CallCreate>([](auto& c) {
        c.SetTime(1);
        c.SetId("f1");
        c.SetStaticId("farm");
    }));
    const auto farm = client.state->GetBuilding("f1");
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->templateId, "farm");
    // A building that has only been started reads level -1 with the building flag at 1; no time is
    // advanced in this test, so it stays that way.
    EXPECT_EQ(farm->level, -1);
    EXPECT_EQ(farm->bIsBuilding, 1);
    // Accounts from these options start with 10 coins, as the inbox test shows (a prize of 7 gives
    // 17), so 6 means the two builds took 4 in total.
    EXPECT_EQ(client.Coins(), 6) << "the account the reply carried";
    // The main building's call was given only a time, so this id does not come from the test's
    // input.
    ASSERT_NE(client.state->GetBuilding("MAIN_BUILDING"), nullptr);
    // Stored: the same slot is refused to the next call.
    EXPECT_FALSE(client.Send<t::CallCreate>([](auto& c) {
        c.SetTime(1);
        c.SetId("f1");
        c.SetStaticId("farm");
    }));
    // The refused call charged nothing: the balance is still the one left by the first build.
    EXPECT_EQ(client.Coins(), 6);
}

TEST(TemplateSystemsRoundTrip, AChestStartedAndFinishedOnTheServerGivesItsPrizesToTheCall) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient client(rig);
    // The chest is written straight into the server's storage, so the client first learns of it
    // from the reply to its start call.
    servertest::SeedChest(rig, client.account.id, "c1", "wood");

    ASSERT_TRUE(client.Send<t::CallStartOpen>([](auto& c) {
        c.SetId("c1");
        c.SetTime(1);
    }));
    const auto chest = client.state->GetPlayerChest("c1");
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->isOpening);
    // The opening takes 120 seconds on the server's clock, counted from the rig's start time.
    EXPECT_EQ(chest->finishOpenTime, platform::DateTime::FromUnixSeconds(servertest::kStartTime + 120));

    // The rig's clock is moved by hand instead of waiting. It lands exactly on the finish time, so
    // the boundary itself already counts as finished.
    rig.now += 120;
    // The prizes are a field of the call, not of the player state, so the test has to keep the
    // call.
    std::shared_ptr<t::CallFinishOpen> finish;
    ASSERT_TRUE(client.Send<t::CallFinishOpen>(
        [](auto& c) {
            c.SetId("c1");
            c.SetTime(1);
        },
        &finish));
    ASSERT_EQ(finish->prizes.size(), 3u);
    EXPECT_EQ(finish->prizes[2].json, "gems");
    // The gems also reach the account through the same reply; 52 is the whole balance after the
    // prize, not the prize itself.
    EXPECT_EQ(client.user->resources.at("gems").Value(), 52);
    // Opened once: the server holds it no more.
    EXPECT_FALSE(client.Send<t::CallFinishOpen>([](auto& c) {
        c.SetId("c1");
        c.SetTime(1);
    }));
}

TEST(TemplateSystemsRoundTrip, AClanOneClientCreatesIsFoundAndJoinedByAnother) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient a(rig, "A");
    TemplateClient b(rig, "B");
    const std::string id = "CLAN_" + a.account.id + "_1";

    // A non-null result is the success answer. The description and visuals are passed as explicit
    // nulls, so a clan needs no more than an id and a name.
    ASSERT_NE(a.SendClan<clans::CallCreateClan>([&](auto& c) {
        c.SetClanId(id);
        c.SetName("Cutters");
        c.SetDescriptionOrNull(std::nullopt);
        c.SetVisualsOrNull(std::nullopt);
    }),
              nullptr);
    // The creator's own account model changes with the reply, without a separate refresh.
    EXPECT_EQ(a.user->clanId, id);
    EXPECT_EQ(a.user->clanName, "Cutters");

    // The search matches part of a name and ignores case: "cut" finds "Cutters".
    const auto found = b.SendClan<clans::CallFindClan>([](auto& c) { c.SetFuzzyName("cut"); });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->clanIds, std::vector<std::string>{id});
    ASSERT_NE(b.SendClan<clans::CallJoinClan>([&](auto& c) { c.SetClanId(id); }), nullptr);
    EXPECT_EQ(b.user->clanId, id);
    // A second clan of the same name is refused to the second client.
    EXPECT_EQ(b.SendClan<clans::CallCreateClan>([&](auto& c) {
        // The id is new, and the name differs from the stored "Cutters" only in its first letter's
        // case.
        c.SetClanId("CLAN_b");
        c.SetName("cutters");
        c.SetDescriptionOrNull(std::nullopt);
        c.SetVisualsOrNull(std::nullopt);
    }),
              nullptr);
}

TEST(TemplateSystemsRoundTrip, AFriendRequestFromOneClientIsSeenInTheOthersInboxAndAccepted) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient a(rig, "A");
    TemplateClient b(rig, "B");
    // Each system is resolved from its own client's scene, so a and b share nothing but the
    // server, and whatever one sees of the other has passed through it.
    auto aFriends = a.scene->Resolve<systems::FriendsSystem>();
    auto bFriends = b.scene->Resolve<systems::FriendsSystem>();
    auto bInbox = b.scene->Resolve<systems::CoreInBoxSystem>();

    ASSERT_TRUE(a.Run(
        [&](auto ok, auto fail) { aFriends->InviteFriend(b.account.id, ok, [fail](int) { fail(); }); }));
    // Nothing is pushed to b: the request shows up in its state only after this refresh.
    ASSERT_TRUE(b.Run(
        [&](auto ok, auto fail) { bInbox->Refresh([ok](auto&) { ok(); }, [fail](auto&) { fail(); }); }));
    const auto inbox = b.state->GetInbox();
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(inbox->messages.size(), 1u);
    // The size check above makes `begin()` valid. Taking the message from there avoids having to
    // know the id it was stored under.
    const auto request = inbox->messages.begin()->second;
    EXPECT_EQ(request->GetType(), data::records::inbox::Message::MessageType::FRIEND_REQUEST);
    EXPECT_EQ(request->from, a.account.id);

    ASSERT_TRUE(b.Run([&](auto ok, auto fail) {
        // Accepting needs both the sender's account id and the id of the inbox message that
        // carried the request.
        bFriends->AcceptFriend(a.account.id, *request->id, ok, [fail](int) { fail(); });
    }));
    ASSERT_NE(b.state->friends.value, nullptr);
    // The lookup takes the account id here, whatever the method's name suggests.
    EXPECT_NE(b.state->friends.value->GetFriendByNick(a.account.id), nullptr);

    // The acceptance changed a's friends on the server only, so a has to refresh before its own
    // state shows them.
    ASSERT_TRUE(a.Run([&](auto ok, auto fail) { aFriends->RefreshFriends(ok, [fail](int) { fail(); }); }));
    ASSERT_NE(a.state->friends.value, nullptr);
    EXPECT_NE(a.state->friends.value->GetFriendByNick(b.account.id), nullptr)
        << "one friendship, seen by both";
    EXPECT_EQ(a.state->friends.value->friendsCount.Value(), 1);
}

TEST(TemplateSystemsRoundTrip, TheInboxClaimsAMessagesPrizesIntoTheAccountOnce) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient client(rig);
    servertest::Seed(rig, client.account.id, "inbox", "m1",
                     {{"id", "m1"},
                      {"type", "REWARDS"},
                      {"prizes", {{{"type", "RESOURCES"}, {"json", "coins"}, {"value", 7}}}}});
    auto inbox = client.scene->Resolve<systems::CoreInBoxSystem>();

    // The claimed call is only lent to the callback as a reference, so its prizes are copied out
    // there for the checks that follow.
    std::shared_ptr<std::vector<data::records::gacha::GachaPrizesModel>> prizes;
    ASSERT_TRUE(client.Run([&](auto ok, auto fail) {
        inbox->Claim(
            "m1",
            [&, ok](t::CallInBoxClaim& done) {
                prizes = std::make_shared<std::vector<data::records::gacha::GachaPrizesModel>>(done.prizes);
                ok();
            },
            [fail](auto&) { fail(); });
    }));
    ASSERT_EQ(prizes->size(), 1u);
    EXPECT_EQ((*prizes)[0].value, 7);
    // 10 starting coins plus the prize of 7.
    EXPECT_EQ(client.Coins(), 17);
    EXPECT_FALSE(client.Run([&](auto ok, auto fail) {
        inbox->Claim(
            "m1", [ok](auto&) { ok(); }, [fail](auto&) { fail(); });
    })) << "claimed once";
    // The refused second claim left the balance at 17 and not 24.
    EXPECT_EQ(client.Coins(), 17);
}

TEST(TemplateSystemsRoundTrip, QuestRankingAndCombatLogRefreshesSucceed) {
    ServerRig rig(servertest::TemplateOptions());
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    TemplateClient client(rig);

    // The refresh needs no arguments, hence the empty setter.
    ASSERT_TRUE(client.Send<t::CallQuestsRefresh>([](auto&) {}));
    EXPECT_NE(client.state->GetQuestGroup("g1"), nullptr) << "the reply's quest groups";

    auto ranking = client.scene->Resolve<framework_extras::ranking::IRankingController>();
    EXPECT_TRUE(client.Run([&](auto ok, auto fail) { ranking->RefreshRanking("weekly", ok, fail); }));

    auto combatLog = client.scene->Resolve<systems::CombatLogSystem>();
    // This refresh reports through a single callback with a bool instead of a success and failure
    // pair, so `Run` doesn't fit and the test keeps its own optional.
    std::optional<bool> refreshed;
    combatLog->RefreshData([&](bool ok) { refreshed = ok; });
    // Has to be an assertion that stops the test, since the next line dereferences the optional.
    ASSERT_TRUE(client.Until([&] { return refreshed.has_value(); }));
    EXPECT_TRUE(*refreshed);
}

}  // namespace
