// The cards and quests modules over the client's signed call engine against the local server: card packs
// opened by real spins, and local quests claimed from the player's server-side groups.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ServerRig.h"
#include "SignedClientRig.h"
#include "core/json/IJsonSystemJson.h"
#include "data/account/UserModel.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/CallSpinLaunch.h"
#include "data/gamedata/ReplyTablesJson.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "data/server/CallTestRig.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "data/server/ServerTimeController.h"
#include "modules/cards/CardDynamicModel.h"
#include "modules/cards/CardPacksOpenerService.h"
#include "modules/cards/Secondary/ICardsDataService.h"
#include "modules/quests/QuestSystem.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/wiring/CardsModuleInstaller.h"
#include "modules/wiring/QuestsInstaller.h"
#include "platform/log/Log.h"
#include "services/purchases/GachaSpinSystem.h"

using servertest::Json;
using servertest::ServerRig;

namespace {

using data::records::quests::QuestStaticModel;

// The player's server-side state with the game's cards table.
class CardsDynamicModel : public data::gamedata::TemplateGameDynamicModel {
  public:
    // Takes part in reading replies through Describe, so a reply that carries card data updates
    // this table along with the base model's own.
    Merged<modules::cards::CardDynamicModel> cards;

    // The base call hands the JSON system to the inherited tables; the added table has to be given
    // it separately.
    void UseJsonSystem(std::shared_ptr<const core::json::IJsonSystem> json) override {
        data::gamedata::TemplateGameDynamicModel::UseJsonSystem(json);
        cards.UseJsonSystem(json);
    }
    template <class V>
    void Describe(V& v) {
        data::gamedata::TemplateGameDynamicModel::Describe(v);
        // The cards travel under the key "premiumResearches"; with another name here the table
        // would stay empty without an error.
        v("premiumResearches", cards);
    }
};

// Joins two sources for the card service: definitions fixed in this test and the player's progress
// read from the live model on every lookup, so changes made by server replies are seen without
// copying.
struct CardsData : modules::cards::Secondary::ICardsDataService {
    explicit CardsData(std::shared_ptr<CardsDynamicModel> m) : model(std::move(m)) {
        auto card = std::make_shared<modules::cards::CardStaticModel>();
        card->id = "c1";
        card->maxLevel = 2;
        // One entry per level: 2 fragments buy level 1 and 3 more buy level 2, matching maxLevel.
        card->fragmentsToLevelUp = {2, 3};
        definitions["c1"] = card;
    }
    std::vector<std::string> CardIds() const override { return {"c1"}; }
    // Returns null when the player has no record of the card, a different case from a card with no
    // definition, which the lookup below reports.
    std::shared_ptr<const modules::cards::CardDynamicModel> FindCardDynamicModel(
        const std::string& id) const override {
        const auto found = model->cards.find(id);
        return found == model->cards.end() ? nullptr : found->second;
    }
    std::shared_ptr<const modules::cards::CardStaticModel> FindCardStaticModel(
        const std::string& id) const override {
        const auto found = definitions.find(id);
        return found == definitions.end() ? nullptr : found->second;
    }
    std::shared_ptr<CardsDynamicModel> model;
    std::map<std::string, std::shared_ptr<const modules::cards::CardStaticModel>> definitions;
};

// A registered account of the rig's server and the client's modules playing it.
struct ModulesClient {
    explicit ModulesClient(ServerRig& rig) : server(rig), call(servertest::SignedClientOptions(rig)) {
        // Registration goes straight to the server; the signed client then takes over the account
        // through the session and user id set below.
        const Json registration = server.Post("User/Register", Json{{"device", "Test Device"}});
        account = {registration["player"]["id_user"].get<std::string>(),
                   registration["session"].get<std::string>()};
        call.serverSettings->set_session(account.session);
        user->id_user = account.id;

        auto& c = *scene;
        c.Bind<data::account::UserModel>().FromInstance(user);
        c.BindInterfacesAndSelfTo<data::gamedata::TemplateGameStaticModel, data::gamedata::IGameStaticModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameStaticModel,
                                                    data::gamedata::IGameStaticModel>)
            .AsSingle();
        // The extended model is bound both as itself and as the dynamic model interface, as one
        // single instance. Replies written through the interface therefore reach the cards table
        // that CardsData reads.
        c.BindInterfacesAndSelfTo<CardsDynamicModel, data::gamedata::IGameDynamicModel>()
            .FromMethod(data::server::MakeLiveModel<CardsDynamicModel, data::gamedata::IGameDynamicModel>)
            .AsSingle();
        c.Bind<data::calls::CallSpinLaunch::Factory>().AsSingle().NonLazy();
        c.Bind<data::calls::CallQuestsClaim::Factory>().AsSingle().NonLazy();
        c.Bind<services::purchases::GachaSpinSystem>().AsSingle();
        c.Bind<platform::TaskRunner>().FromInstance(tasks);
        // Cast so that the binding is made under the interface, while the test keeps the concrete
        // object to set statistics on.
        c.Bind<modules::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<modules::statistics::Primary::IStatisticsSystem>(statistics));
        // Resolved from the container when first needed, because the live model exists only once
        // the container can build it.
        c.Bind<modules::cards::Secondary::ICardsDataService>()
            .FromMethod([](platform::DiContainer& owner) {
                return std::make_shared<CardsData>(owner.Resolve<CardsDynamicModel>());
            })
            .AsSingle();
        modules::wiring::CardsModuleInstaller cardsInstaller;
        c.Install(cardsInstaller);
        modules::wiring::QuestsInstaller questsInstaller;
        c.Install(questsInstaller);
        // All bindings and both installers come before this point, and the resolving starts after
        // it.
        c.Finalize();
        dynamicData = c.Resolve<CardsDynamicModel>();
        staticData = c.Resolve<data::gamedata::TemplateGameStaticModel>();
        // The login's dynamic data, as the game reads it.
        EXPECT_TRUE(call.json->PopulateObject(registration["dynamicData"].dump(), *dynamicData));

        // The client's own checks of the spin: open, and the price is left to the server.
        auto spin = std::make_shared<data::records::templates::GachaSpinStaticModel>();
        spin->active = true;
        // A window from 1970 to the start of 2100, so the spin counts as open at whatever time the
        // rig runs.
        spin->start_date = platform::DateTime::FromUnixSeconds(0);
        spin->end_date = platform::DateTime::FromUnixSeconds(4102444800);
        staticData->SetGachaSpin("open", spin);
    }
    // Disposes the scene while every member is still alive, ahead of their destruction in reverse
    // order of declaration.
    ~ModulesClient() { scene->Dispose(); }

    // Keeps running client frames while waiting for done, since the calls and tasks move forward
    // in those frames.
    template <class Done>
    bool Until(Done done) {
        return servertest::Pump([this] { call.Frame(); }, done);
    }

    // Starts opening the spin "open" as a card pack.
    void Open() {
        // The task is stored, not awaited, so a test can start several openings and look at each
        // by its index.
        openings.push_back(
            scene->Resolve<modules::cards::Primary::ICardsService>()->OpenCardsPackAsync("open"));
    }

    ServerRig& server;
    ServerRig::Account account;
    // Must stay declared above tasks and scene: their initialisers use its engine and container,
    // and members are built in declaration order.
    calltest::Rig call;
    std::shared_ptr<platform::TaskRunner> tasks =
        std::make_shared<platform::TaskRunner>(call.engine.routines(), "Cards");
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<platform::DiContainer> scene =
        std::make_shared<platform::DiContainer>(call.container.get());
    std::shared_ptr<modules::statistics::StatisticsSystem> statistics =
        std::make_shared<modules::statistics::StatisticsSystem>();
    // Null until the constructor has finalised the scene and resolved it.
    std::shared_ptr<CardsDynamicModel> dynamicData;
    std::shared_ptr<data::gamedata::TemplateGameStaticModel> staticData;
    std::vector<platform::Task<modules::cards::CardPackOpeningResult>> openings;
};

}  // namespace

TEST(CardsRoundTrip, APackOpenedAgainstTheServerFillsTheResultAndLevelsTheCard) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    ModulesClient client(rig);
    ASSERT_EQ(rig.Call(client.account, "Buy/InApp", {{"inApp", "pack"}, {"receipt", "r-1"}})["result"], 1);
    const auto cards = client.scene->Resolve<modules::cards::Primary::ICardsService>();
    cards->Initialize();
    ASSERT_TRUE(cards->Find("c1"));
    EXPECT_EQ(cards->Find("c1")->Model->level, 0);

    std::vector<std::string> launches;
    const auto sink = platform::Log::Subscribe([&](platform::LogType, const std::string& line) {
        // Counts the launches by their log line, which shows when a spin really starts and not
        // just when an opening was asked for.
        if (line.starts_with("#Cards# Launching spin")) launches.push_back(line);
    });
    client.Open();
    client.Open();
    EXPECT_EQ(launches.size(), 1u) << "one spin at a time";
    // The second opening waits for the first, so once it is done both results can be read.
    ASSERT_TRUE(client.Until([&] { return client.openings[1]->isDone(); }));
    EXPECT_EQ(launches.size(), 2u);

    const auto& first = client.openings[0]->Get();
    EXPECT_TRUE(first.success) << first.errorCode;
    // Asserted, not just expected, because the lines below index into the slots.
    ASSERT_EQ(first.cards.size(), 3u) << "one slot per prize";
    EXPECT_EQ(first.cards[0], cards->Find("c1")->Model);
    EXPECT_EQ(first.cards[2], nullptr) << "the resource prize names no card";
    EXPECT_EQ(first.cardFragments, (std::map<std::string, int>{{"c1", 4}}));
    EXPECT_EQ(first.extraGems, (std::map<std::string, int>{{"c1", 0}}));
    EXPECT_TRUE(client.openings[1]->Get().success);

    // The reply changes the stored fragments; the level is checked after this refresh has taken
    // them into account.
    cards->RefreshCards();
    EXPECT_EQ(cards->Find("c1")->Model->level, 2) << "8 fragments: 2 for level 1, 3 for level 2";
    // Two packs of 4 give 8 fragments: 8 - 2 - 3 leaves 3, and they stay unspent because the card
    // is at its maximum level.
    EXPECT_EQ(cards->Find("c1")->Model->fragments, 3);
}

TEST(QuestsRoundTrip, ALocalQuestCompletesFromAStatisticAndItsClaimReReadsTheGroup) {
    ServerRig rig;
    ASSERT_TRUE(rig.Started()) << rig.Server().Error();
    ModulesClient client(rig);
    for (const char* id : {"q1", "q2", "q3"}) {
        auto quest = std::make_shared<QuestStaticModel>();
        quest->id = id;
        // The goal lists run in parallel, one entry per goal: each quest here has a single goal,
        // that its own statistic, such as served_q1, reaches 3.
        quest->goal_check = std::vector<std::string>{"CHECK_STATISTIC"};
        quest->goal_context = std::vector<std::string>{"GLOBAL"};
        quest->goal_parameter = std::vector<std::string>{std::string("served_") + id};
        quest->goal_value = std::vector<int>{3};
        client.staticData->SetQuest(id, quest);
    }
    const auto quests = client.scene->Resolve<modules::quests::QuestSystem>();
    quests->Initialize();
    const auto group = quests->GetQuestGroup("g1");
    ASSERT_TRUE(group);
    // q3 is defined on the client but absent here: the group's content comes from the player's
    // data on the server, not from the local definitions.
    EXPECT_EQ(group->QuestsOrder(), (std::vector<std::string>{"q1", "q2"}));

    // Exactly the goal value, so this also shows that reaching it is enough. The quest is checked
    // after the refresh, which re-evaluates the groups.
    client.statistics->SetInt("served_q1", 3);
    quests->RefreshAllGroups();
    ASSERT_TRUE(group->Quests().at("q1")->IsCompleted());

    // The optional tells a callback that has not run yet from one that ran with a null quest,
    // which is how a refused claim is reported.
    std::optional<std::shared_ptr<modules::quests::QuestController>> claimed;
    group->Claim("q1", [&](std::shared_ptr<modules::quests::QuestController> quest) { claimed = quest; });
    ASSERT_TRUE(client.Until([&] { return claimed.has_value(); }));
    ASSERT_TRUE(*claimed);
    EXPECT_EQ((*claimed)->Id(), "q1");
    EXPECT_EQ(group->QuestsOrder(), (std::vector<std::string>{"q2", "q3"})) << "the server's next quest";
    EXPECT_EQ(group->TotalQuests(), 2);
    EXPECT_FALSE(group->Quests().at("q3")->IsCompleted());
    // The user record was given just an id by hand, so this balance comes from the claim's reply:
    // the 50 gems of a new account plus a reward of 7.
    EXPECT_EQ(client.user->resources.at("gems").Value(), 57);

    // The group no longer offers it; sent anyway, the server refuses the replay.
    std::optional<std::shared_ptr<modules::quests::QuestController>> again;
    group->Claim("q1", [&](std::shared_ptr<modules::quests::QuestController> quest) { again = quest; });
    // No frame is run in between: the local refusal calls back before Claim returns.
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(*again);
    // Built straight from the factory to get past the group's own check and put the repeated claim
    // before the server.
    const auto replay = client.call.factory->Create<data::calls::CallQuestsClaim>();
    replay->SetQuestGroup("g1");
    replay->SetQuestId("q1");
    bool refused = false;
    // The success callback is null, so an accepted replay would leave refused false and fail the
    // wait.
    replay->Call(nullptr, [&](data::server::CallBase&) { refused = true; });
    ASSERT_TRUE(client.Until([&] { return refused; }));
    EXPECT_EQ(replay->errorCode, 1103);
    EXPECT_EQ(client.user->resources.at("gems").Value(), 57);
}
