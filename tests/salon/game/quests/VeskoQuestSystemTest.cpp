// The salon's quests over the client's signed call engine against the local server with the game's own
// quest groups: which quests the played main chapters open, claims, and the active quests' save.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/json/IJsonSystemJson.h"
#include "data/account/UserModel.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/save/ISaveService.h"
#include "data/server/CallTestRig.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/wiring/QuestsInstaller.h"
#include "salon/game/quests/IQuestScreens.h"
#include "salon/game/quests/VeskoQuestPersistentService.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/wiring/QuestModuleInstaller.h"
#include "salon/rules/stories/IStorySystem.h"
#include "server/ServerRig.h"
#include "server/SignedClientRig.h"

namespace salon::game {
namespace {

using servertest::Json;
using servertest::ServerRig;

// Returns the whole file as text, or an empty string when it cannot be opened. The local server
// and the client's static model are both fed from this one document, so the group and quest ids
// agree on the two sides.
std::string GameDataDocument() {
    std::ifstream file(std::string(SALON_ASSETS_DIR) + "/gamedata/salon_gamedata_1.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The main chapters, the first `played` of them played; each cut-scene id names its chapter.
class Chapters : public rules::IStorySystem {
  public:
    // The prefix changes the cut-scene ids only; the story ids stay MAIN_CHAPTER_1 to
    // MAIN_CHAPTER_8. With played = 3, chapters 1 to 3 are played and chapter 4 is the first
    // unplayed one. That lets a test give the quests a cut-scene id without a usable number while
    // the chapters themselves stay the same.
    Chapters(int played, const std::string& cutscenePrefix = "MAIN_CHAPTER_") {
        for (int chapter = 1; chapter <= 8; ++chapter) {
            auto record = std::make_shared<rules::StoryStaticModel>();
            record->id = "MAIN_CHAPTER_" + std::to_string(chapter);
            record->type = "Main";
            record->cutsceneId = cutscenePrefix + std::to_string(chapter);
            auto model = std::make_shared<rules::StoryModel>(record);
            model->played = chapter <= played;
            stories_.push_back(std::make_shared<rules::StoryController>(model, nullptr, nullptr, nullptr));
        }
    }
    StoryList Stories() const override { return stories_; }
    int LoveInterest() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    std::shared_ptr<rules::StoryController> Find(const std::string&) const override { return nullptr; }
    // Searches in chapter order, so a predicate for an unplayed story gets the lowest such
    // chapter. The other lookups are inert: they answer null or an empty list whatever is asked.
    std::shared_ptr<rules::StoryController> FindFirst(const Predicate& predicate) const override {
        for (const auto& story : stories_)
            if (predicate(*story)) return story;
        return nullptr;
    }
    StoryList FindAll(const Predicate&) const override { return {}; }
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int) override {}

  private:
    StoryList stories_;
};

// Writes every call into one journal, in the order of the calls, so a test can check the sequence
// of badge, notice and menu as well as their content.
struct Screens : IQuestScreens {
    void SetQuestAlertActive(bool isActive) override {
        journal.push_back(isActive ? "badge on" : "badge off");
    }
    bool IsNewEventWidgetInitialized() const override { return true; }
    void QueueNotice(const std::string& icon, const std::string& textKey, bool showAlert) override {
        journal.push_back("notice " + icon + " " + textKey + (showAlert ? " alert" : ""));
    }
    void RefreshQuestMenuIfVisible() override { journal.push_back("menu"); }
    std::vector<std::string> journal;
};

// Each save writes the quests member of the save document as text.
class TextSave : public data::save::ISaveService {
  public:
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    // The record is generated at the moment of the call, so each entry is a snapshot of the quests
    // at that save. A null record or a failed serialisation is kept as an empty string, which
    // still counts as a save. The listener is not told anything.
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {
        const auto record = persistence.lock()->GeneratePersistentData();
        written.push_back(record ? json->SerializeObject(*record).value_or("") : "");
    }
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}

    // Weak, so this fake does not keep the service alive. It must be set before the first Save,
    // which locks it without a check; QuestsClient sets it once the container has resolved the
    // service.
    std::weak_ptr<VeskoQuestPersistentService> persistence;
    std::shared_ptr<const core::json::IJsonSystem> json;
    std::vector<std::string> written;

  protected:
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return nullptr;
    }
};

// A registered player of the local server with the game's data, and the salon's quests playing it.
struct QuestsClient {
    // The steps depend on each other: registering yields the account and session, the bindings
    // must be in place before Finalize, and the game data is poured into the resolved models
    // afterwards. The quests are resolved last, over models that are already filled, but do not
    // start until Start is called.
    QuestsClient(ServerRig& rig, std::shared_ptr<rules::IStorySystem> stories)
        : server(rig), call(servertest::SignedClientOptions(rig)) {
        const Json registration = server.Post("User/Register", Json{{"device", "Test Device"}});
        account = {registration["player"]["id_user"].get<std::string>(),
                   registration["session"].get<std::string>()};
        // The signed calls go out under this session, so the server sees the client as the player
        // just registered.
        call.serverSettings->set_session(account.session);
        user->id_user = account.id;
        save->json = call.json;

        auto& c = *scene;
        c.Bind<data::account::UserModel>().FromInstance(user);
        // One instance stands behind both the concrete class and its interface. Populating the
        // concrete model further down is therefore visible to whatever reads the game data through
        // the interface.
        c.BindInterfacesAndSelfTo<data::gamedata::TemplateGameStaticModel, data::gamedata::IGameStaticModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameStaticModel,
                                                    data::gamedata::IGameStaticModel>)
            .AsSingle();
        c.BindInterfacesAndSelfTo<data::gamedata::TemplateGameDynamicModel,
                                  data::gamedata::IGameDynamicModel>()
            .FromMethod(data::server::MakeLiveModel<data::gamedata::TemplateGameDynamicModel,
                                                    data::gamedata::IGameDynamicModel>)
            .AsSingle();
        c.Bind<data::calls::CallQuestsClaim::Factory>().AsSingle().NonLazy();
        // The container gets the same objects the struct's fields hold. A test can thus move a
        // statistic, or read the captured events and the journal, without going back through the
        // container.
        c.Bind<modules::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<modules::statistics::Primary::IStatisticsSystem>(statistics));
        c.Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(
            std::static_pointer_cast<core::analytics_events::IAnalyticsProvider>(analytics));
        c.Bind<data::save::ISaveService>().FromInstance(
            std::static_pointer_cast<data::save::ISaveService>(save));
        c.Bind<rules::IStorySystem>().FromInstance(std::move(stories));
        c.Bind<IQuestScreens>().FromInstance(std::static_pointer_cast<IQuestScreens>(screens));
        modules::wiring::QuestsInstaller modules;
        c.Install(modules);
        QuestModuleInstaller salon;
        c.Install(salon);
        c.Finalize();

        const Json document = Json::parse(GameDataDocument());
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor. A failed population is reported, yet construction goes on.
        EXPECT_TRUE(call.json->PopulateObject(document["gameData"].dump(),
                                              *c.Resolve<data::gamedata::TemplateGameStaticModel>()));
        EXPECT_TRUE(call.json->PopulateObject(registration["player"].dump(), *user));
        EXPECT_TRUE(call.json->PopulateObject(registration["dynamicData"].dump(),
                                              *c.Resolve<data::gamedata::TemplateGameDynamicModel>()));
        quests = c.Resolve<VeskoQuestSystem>();
        persistence = c.Resolve<VeskoQuestPersistentService>();
        save->persistence = persistence;
    }
    ~QuestsClient() { scene->Dispose(); }

    // Also used for a second run on the same client: after Dispose and LoadPersistentData it
    // brings the quests up again from the loaded record.
    void Start() {
        quests->Initialize();
        quests->InitializeQuests();
    }
    // Keeps the iteration order of ActiveQuests, and the tests compare that order too. It is not
    // alphabetical: serve_clients comes ahead of earn_money, and a quest that fills a freed place
    // is listed last.
    [[nodiscard]] std::vector<std::string> Active() const {
        std::vector<std::string> ids;
        for (const auto& [id, quest] : quests->ActiveQuests()) ids.push_back(id);
        return ids;
    }
    // A player without a money entry counts as having 0, and the value is cut to a whole number.
    [[nodiscard]] int Money() const {
        const auto found = user->resources.find("money");
        return found == user->resources.end() ? 0 : static_cast<int>(found->second.Value());
    }
    // Claims and waits for the answer.
    std::optional<bool> Claim(const std::string& questId) {
        // Three outcomes stay apart: true for an accepted claim, false for a refused one, and
        // empty while no answer has come. The callback writes into this local by reference, so the
        // frames are pumped here until it has run.
        std::optional<bool> result;
        quests->ClaimQuest(questId, [&](bool success) { result = success; });
        servertest::Pump([this] { call.Frame(); }, [&] { return result.has_value(); });
        return result;
    }

    // A reference only: the rig must outlive the client, which holds when the rig is the fixture's
    // member and the client a local of the test body.
    ServerRig& server;
    ServerRig::Account account;
    calltest::Rig call;
    std::shared_ptr<data::account::UserModel> user = std::make_shared<data::account::UserModel>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statistics =
        std::make_shared<modules::statistics::StatisticsSystem>();
    std::shared_ptr<core::analytics_events::CapturingAnalyticsProvider> analytics =
        std::make_shared<core::analytics_events::CapturingAnalyticsProvider>();
    std::shared_ptr<TextSave> save = std::make_shared<TextSave>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    // Takes a raw pointer to the parent container inside `call`, so it must be declared after
    // `call`. Members are built in declaration order and destroyed in reverse, which keeps the
    // parent alive for the whole life of this child.
    std::shared_ptr<platform::DiContainer> scene =
        std::make_shared<platform::DiContainer>(call.container.get());
    std::shared_ptr<VeskoQuestSystem> quests;
    std::shared_ptr<VeskoQuestPersistentService> persistence;
};

// The framework builds a new fixture for each test, so each test has a server of its own. The
// fatal assertion in SetUp keeps the test body from running when that server did not start.
struct VeskoQuestsRoundTrip : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(rig.Started()) << rig.Server().Error(); }
    ServerRig rig{ServerRig::Options{.document = GameDataDocument()}};
};

TEST(VeskoQuestSystemStoryNumber, IsTheIntegerThirdPartOfTheId) {
    struct Row {
        const char* id;
        int number;
    };
    // The id is split at underscores and the third part must be a number as a whole.
    // QUEST_GROUP_12_B gives 12, while CS_MAIN_CHAPTER_2 has CHAPTER in third place and 3x has a
    // trailing letter, so both give 0. Ids with fewer than three parts give 0 as well.
    for (const auto& [id, number] :
         {Row{"MAIN_CHAPTER_5", 5}, Row{"QUEST_GROUP_12_B", 12}, Row{"QUEST_GROUP", 0},
          Row{"CS_MAIN_CHAPTER_2", 0}, Row{"A_B_3x", 0}, Row{"", 0}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(VeskoQuestSystem::StoryNumber(id), number);
    }
}

TEST_F(VeskoQuestsRoundTrip, ThePlayedMainChaptersOpenTheGroupsThatFeedAtMostThreeQuests) {
    struct Case {
        const char* name;
        int played;
        const char* cutscenePrefix;
        std::vector<std::string> active;
        bool needUnlockStories;
    };
    // In the last case chapter 4 is the first unplayed one and its cut-scene id is
    // CS_MAIN_CHAPTER_4, whose third part is CHAPTER, hence number 0. No quest opens then, but
    // NeedUnlockStories stays false, unlike the case where no chapter has been played.
    const Case cases[] = {
        // Group 4 waits for chapter 4; groups 1 and 2 offer four quests, of which three show.
        {"chapters 1 to 3", 3, "MAIN_CHAPTER_", {"serve_clients", "earn_money", "hire_employee"}, false},
        {"no chapter yet", 0, "MAIN_CHAPTER_", {}, true},
        // A first unplayed chapter whose cut-scene id names no number stops the refresh at once.
        {"unnumbered cut-scene", 3, "CS_MAIN_CHAPTER_", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by the cases, but each client registers a new player, so no case
        // sees the quests of the one before.
        QuestsClient client(rig, std::make_shared<Chapters>(c.played, c.cutscenePrefix));
        client.Start();
        EXPECT_EQ(client.Active(), c.active);
        EXPECT_EQ(client.quests->NeedUnlockStories(), c.needUnlockStories);
        EXPECT_TRUE(client.quests->GetQuestGroup("QUEST_GROUP_4")) << "the module holds every group";
    }
}

TEST_F(VeskoQuestsRoundTrip, AClaimCreditsTheRewardRefillsTheActiveQuestsAndSavesThemForTheNextRun) {
    QuestsClient client(rig, std::make_shared<Chapters>(3));
    client.Start();
    // Read before the claim because the starting balance comes from the registration; only the
    // difference of 500 is checked.
    const int moneyBefore = client.Money();
    // Twenty clients complete serve_clients, whereas 4000 of money brings earn_money only to 0.4,
    // so a single quest is ready to claim.
    client.statistics->SetInt("CLIENTS_ATTENDED_COUNT", 20);
    client.statistics->SetDouble("ACUMULATED_MONEY", 4000);
    client.quests->RefreshAllQuestsAndMenu();
    EXPECT_EQ(
        client.screens->journal,
        (std::vector<std::string>{"badge on", "notice icon_missions UI_QUEST_NOTIFICATION alert", "menu"}));
    // The first refresh wrote three entries and this one adds just one, so the badge, notice and
    // menu sequence is not repeated for a quest already announced.
    client.quests->RefreshAllQuestsAndMenu();
    EXPECT_EQ(client.screens->journal.size(), 4u) << "announced once";

    ASSERT_EQ(client.Claim("serve_clients"), true);
    EXPECT_EQ(client.Money(), moneyBefore + 500);
    // The claimed quest leaves its place and serve_more_clients takes it at the end of the list,
    // which brings the number back to three.
    EXPECT_EQ(client.Active(),
              (std::vector<std::string>{"earn_money", "hire_employee", "serve_more_clients"}));
    EXPECT_EQ(client.screens->journal.back(), "badge off");
    const auto designs = client.analytics->EventsOf<core::analytics_events::DesignEvent>();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]->Name, "serve_clients");
    EXPECT_EQ(designs[0]->Categories, (std::vector<std::string>{"Quests", "Claimed"}));
    const auto resources = client.analytics->EventsOf<core::analytics_events::ResourceEvent>();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0]->ResourceType, "money");

    // The save holds the active quests only, with the progress they had.
    ASSERT_EQ(client.save->written.size(), 1u);
    // The text is read back into the model type that LoadPersistentData takes, so the restart
    // below goes through real JSON and not through a shared object.
    const auto saved =
        client.call.json->DeserializeObject<rules::VeskoQuestSystemPersistentModel>(client.save->written[0]);
    ASSERT_TRUE(saved);
    std::vector<std::string> savedIds;
    for (const auto& [id, model] : saved->quests) savedIds.push_back(id);
    EXPECT_EQ(savedIds, (std::vector<std::string>{"earn_money", "hire_employee", "serve_more_clients"}));
    const auto earnSaved = saved->quests.at("earn_money");
    ASSERT_TRUE(earnSaved && earnSaved->progress);
    EXPECT_FLOAT_EQ(earnSaved->progress->at(0), 0.4f);

    // The next run: the statistic has moved on, but a quest counted from its creation keeps its start.
    client.quests->Dispose();
    client.statistics->SetDouble("ACUMULATED_MONEY", 9000);
    // Loaded between Dispose and Start, so the quests come back with their saved start amounts
    // instead of being created anew at the current statistic.
    client.persistence->LoadPersistentData(saved);
    client.Start();
    const auto earn = client.quests->ActiveQuests().at("earn_money")->GetDynamicModel();
    EXPECT_EQ(earn->goal_start_amount, earnSaved->goal_start_amount);
    // Progress is the gain since the start amount over the goal. It went from 0.4 at 4000 to 0.9
    // at 9000, so 5000 is half of a goal of 10000 counted from 0. A start reset to 9000 on loading
    // would give 0 here.
    EXPECT_FLOAT_EQ(earn->progress->at(0), 0.9f);
    client.quests->Save();
    EXPECT_EQ(client.persistence->GeneratePersistentData()->quests.size(), 3u);
}

TEST_F(VeskoQuestsRoundTrip, AClaimTheServerRefusesLeavesTheQuestActiveAndUnclaimed) {
    QuestsClient client(rig, std::make_shared<Chapters>(3));
    client.Start();
    // Claimed behind the client's back: the server's group no longer offers it.
    ASSERT_EQ(rig.Call(client.account, "Quests/Claim",
                       {{"quest_group", "QUEST_GROUP_1"}, {"quest_id", "earn_money"}})["result"],
              1);
    // False and not empty: the server did answer. A refusal must leave no trace on the client, so
    // the quest stays active and unclaimed, nothing is saved and no claim event is sent.
    ASSERT_EQ(client.Claim("earn_money"), false);
    EXPECT_TRUE(client.quests->IsQuestActive("earn_money"));
    EXPECT_FALSE(client.quests->ActiveQuests().at("earn_money")->GetDynamicModel()->is_claimed.Value());
    EXPECT_TRUE(client.save->written.empty());
    EXPECT_TRUE(client.analytics->EventsOf<core::analytics_events::DesignEvent>().empty());
}

}  // namespace
}  // namespace salon::game
