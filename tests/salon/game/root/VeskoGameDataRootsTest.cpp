// The salon's game-data roots read the packaged document into every table and answer by exact id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/analytics_events/CapturingAnalyticsProvider.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/gamedata/GameDataTarget.h"
#include "data/server/CallSecuritySigner.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"
#include "salon/game/root/VeskoGameDynamicModel.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/VeskoGlobalGameDataInstaller.h"

namespace salon::game {
namespace {

namespace fs = std::filesystem;

// Checks that the static root fills its tables from a JSON document and finds records by id, that
// the dynamic root merges the player's cards, and that the installer binds both. The static tests
// go through a rig that gives the model its JSON service and then reads text into it, either the
// packaged document or a small inline one. The dynamic tests populate the model directly through
// the JSON system. Record counts are compared with the parsed document, so they follow the data
// when it changes.
std::string PackagedDocument() {
    // Only the start of the file name is matched, so whatever follows the dash may change without
    // touching the test.
    for (const auto& entry : fs::directory_iterator(fs::path(SALON_ASSETS_DIR) / "data_bundles")) {
        if (entry.path().filename().string().starts_with("salon_gamedata_1-")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    // Without a match the text is empty, and the caller's ASSERT_FALSE stops there before an empty
    // document is read.
    return {};
}

// Members are initialised in declaration order: the document is built from the model and the
// target from the document, so these must stay in this order.
struct StaticRig {
    std::shared_ptr<core::json::JsonSystem> json = std::make_shared<core::json::JsonSystem>(nullptr);
    std::shared_ptr<VeskoGameStaticModel> model = std::make_shared<VeskoGameStaticModel>();
    data::gamedata::GameDataDocument<VeskoGameStaticModel> document{model};
    data::gamedata::GameDataTarget<data::gamedata::GameDataDocument<VeskoGameStaticModel>> target{document};

    // Only the JSON service is supplied. The other four are null, and the reads in these tests
    // have to succeed without them.
    StaticRig() { model->UseServices({json, nullptr, nullptr, nullptr, nullptr}); }
    // Repeated calls read into the same model, so a test can follow one document with another and
    // look at the combined outcome.
    bool Read(const std::string& text) { return model->Set(target, text); }
};

TEST(VeskoGameStaticModelTest, ThePackagedDocumentFillsEverySalonTableAndTheSalonRecords) {
    const std::string text = PackagedDocument();
    ASSERT_FALSE(text.empty());
    StaticRig rig;
    // Created before the read so that errors logged while the tables are filled are counted too.
    platform::LogCapture capture;
    ASSERT_TRUE(rig.Read(text));
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0) << ::testing::PrintToString(capture.Messages());

    const auto& m = *rig.model;
    // A second, independent parse gives the expected sizes. A record lost on the way into the
    // model shows up as a difference between the two counts.
    const auto tables = core::json::Json::parse(text)["gameData"];
    // The first value is the key in the document, the second the size of the model's table. The
    // names can differ: the model's cards come from premiumResearches.
    const std::vector<std::pair<std::string, std::size_t>> sizes{
        {"zones", m.zones.size()},
        {"people", m.people.size()},
        {"cities", m.cities.size()},
        {"managers", m.managers.size()},
        {"premiumResearches", m.cards.size()},
        {"schedules", m.schedules.size()},
        {"bonuses", m.bonuses.size()},
        {"styles", m.styles.size()},
        {"upgrades", m.upgrades.size()},
        {"stories", m.stories.size()},
        {"storyCharacters", m.storyCharacters.size()},
        {"boosters", m.boosters.size()},
        {"profitsMultipliers", m.profitsMultipliers.size()},
        {"flashOffers", m.flashOffers.size()},
        {"marketing", m.marketing.size()},
    };
    for (const auto& [key, size] : sizes) {
        SCOPED_TRACE(key);
        // The people and bonuses tables are authored with their own records; until then they may be absent.
        if ((key == "people" || key == "bonuses") && !tables.contains(key)) continue;
        // A missing table ends the test here, so the lookup below runs only for a key that exists.
        ASSERT_TRUE(tables.contains(key));
        // The equality alone would accept an empty table on both sides, 0 against 0.
        EXPECT_GT(size, 0u);
        EXPECT_EQ(size, tables[key].size());
    }

    for (const char* id : {"NO_ADS", "PROFITS_MANAGER_1", "PROFITS_MANAGER_2", "REPUTATION_MANAGER_1",
                           "REPUTATION_MANAGER_2", "OFFLINE_MANAGER_1", "OFFLINE_MANAGER_2"})
        EXPECT_NE(m.GetManager(id), nullptr) << id;
    // The lookup returns a base type. The cast gives null both for a missing id and for a record
    // built as another type, so the one assertion below covers both.
    const auto pack = std::dynamic_pointer_cast<rules::VeskoInAppStaticModel>(m.GetInApp("advanced_pack"));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->sku, "advanced_pack");
    // Three managers: the pack is offered while at least three of them are still to be hired.
    EXPECT_EQ(pack->managers,
              (std::vector<std::string>{"PROFITS_MANAGER_1", "REPUTATION_MANAGER_1", "OFFLINE_MANAGER_1"}));
    const auto noAds = std::dynamic_pointer_cast<rules::VeskoInAppStaticModel>(m.GetInApp("no_ads"));
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->managers, std::vector<std::string>{"NO_ADS"});
    // Manager ids in an in-app are plain strings, so nothing but this check ties them to the
    // managers table. Renaming a manager in the data means renaming it in the in-apps as well.
    for (const auto& [offer, inApp] : m.inApps) {
        for (const auto& hired : inApp->managers) EXPECT_NE(m.GetManager(hired), nullptr) << offer;
    }
    EXPECT_FALSE(m.inGames.empty());

    const auto config = std::dynamic_pointer_cast<rules::VeskoConfigurationStaticModel>(m.GetConfiguration());
    ASSERT_NE(config, nullptr);
    EXPECT_GT(config->baseAFKTimeInHours, 0);
    // Both reductions must lie strictly between 0 and 1, so 0 and 1 themselves fail.
    EXPECT_GT(config->simulationCurrencyReduction, 0.0f);
    EXPECT_LT(config->simulationCurrencyReduction, 1.0f);
    EXPECT_GT(config->simulationClientsReduction, 0.0f);
    EXPECT_LT(config->simulationClientsReduction, 1.0f);
    EXPECT_GT(config->multiplyOfflineCost, 0);

    for (const auto& [id, city] : m.cities) {
        SCOPED_TRACE(id);
        EXPECT_GT(city->baseClientsPerHourA, 0.0f);
        // The two rates may be equal, but B may not fall below A.
        EXPECT_GE(city->baseClientsPerHourB, city->baseClientsPerHourA);
        EXPECT_GT(city->barTickBaseTime, 0.0f);
        EXPECT_GT(city->barTickBaseMoney, 0);
        // A multiplier of exactly 1 is accepted, anything lower is not.
        for (const float multiplier :
             {city->barTickMultiplier1Value, city->barTickMultiplier2Value, city->barTickMultiplier3Value})
            EXPECT_GE(multiplier, 1.0f);
        EXPECT_GT(city->shampooTimeBonus, 0.0f);
        EXPECT_LT(city->shampooTimeBonus, 1.0f);
        EXPECT_GT(city->itemAPrice, 0.0f);
        EXPECT_GT(city->itemBPrice, 0.0f);
    }
}

TEST(VeskoGameStaticModelTest, CardsAreReadUnderPremiumResearchesOnly) {
    StaticRig rig;
    // The read still returns true: a table under an unknown key is skipped rather than treated as
    // a failure, so the return value does not show that the cards arrived.
    ASSERT_TRUE(rig.Read(R"({"gameData":{"cards":{"c1":{"id":"c1","max_level":3}}}})"));
    EXPECT_TRUE(rig.model->cards.empty());
    EXPECT_EQ(rig.model->GetCard("c1"), nullptr);

    ASSERT_TRUE(rig.Read(R"({"gameData":{"premiumResearches":{"c1":{"id":"c1","max_level":3}}}})"));
    ASSERT_NE(rig.model->GetCard("c1"), nullptr);
    EXPECT_EQ(rig.model->GetCard("c1")->maxLevel, 3);
}

TEST(VeskoGameStaticModelTest, LookupsAnswerTheExactIdOnlyAndReportNothing) {
    StaticRig rig;
    platform::LogCapture capture;
    ASSERT_TRUE(rig.Read(R"({"gameData":{"zones":{"B_RECEPTION_AREA":{"id":"B_RECEPTION_AREA"}},
        "stories":{"MAIN_CHAPTER_1":{"id":"MAIN_CHAPTER_1"}},"boosters":{"B":{"id":"B"}}}})"));
    EXPECT_NE(rig.model->GetZone("B_RECEPTION_AREA"), nullptr);
    // A change of case or one trailing space is enough to miss, since ids are not normalised.
    EXPECT_EQ(rig.model->GetZone("b_reception_area"), nullptr);
    EXPECT_EQ(rig.model->GetZone("B_RECEPTION_AREA "), nullptr);
    EXPECT_NE(rig.model->GetStory("MAIN_CHAPTER_1"), nullptr);
    EXPECT_NE(rig.model->GetVideoBooster("B"), nullptr);
    // The getters return pointers to different record types, and casting them to const void* lets
    // one loop check them all. These misses come before the error count below, which proves that
    // an unknown id is answered with null and no logged error.
    for (const auto* missing : {static_cast<const void*>(rig.model->GetCity("x").get()),
                                static_cast<const void*>(rig.model->GetPeople("x").get()),
                                static_cast<const void*>(rig.model->GetBonus("x").get()),
                                static_cast<const void*>(rig.model->GetSchedule("x").get()),
                                static_cast<const void*>(rig.model->GetStoryCharacter("x").get()),
                                static_cast<const void*>(rig.model->GetManager("x").get())})
        EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0) << ::testing::PrintToString(capture.Messages());

    rig.model->Clear();
    EXPECT_TRUE(rig.model->zones.empty());
    EXPECT_TRUE(rig.model->stories.empty());
}

TEST(VeskoGameDynamicModelTest, ThePlayersCardsAreReadUnderPremiumResearchesAndMergedInPlace) {
    const auto json = std::make_shared<core::json::JsonSystem>(nullptr);
    VeskoGameDynamicModel model;
    model.UseJsonSystem(json);
    // The player's tables stand at the top level here, without the gameData wrapper that the
    // static documents have.
    ASSERT_TRUE(json->PopulateObject(R"({"cards":{"c1":{"id":"c1","level":2}}})", model));
    EXPECT_TRUE(model.cards.empty());

    ASSERT_TRUE(json->PopulateObject(R"({"premiumResearches":{"c1":{"id":"c1","templateId":"t","level":2}}})",
                                     model));
    ASSERT_EQ(model.cards.size(), 1u);
    // Holding the record allows an identity check after the second read. Had the merge replaced
    // it, the map would hold another pointer and this one would still show level 2.
    const auto held = model.cards.find("c1")->second;
    // The record is matched by its map key alone, as this document leaves out the id inside it.
    // Level goes from 2 to 3 and tokens becomes 4 on the same object.
    ASSERT_TRUE(json->PopulateObject(R"({"premiumResearches":{"c1":{"level":3,"tokens":4}}})", model));
    EXPECT_EQ(model.cards.find("c1")->second, held);
    EXPECT_EQ(held->level, 3);
    EXPECT_EQ(held->tokens, 4);
}

TEST(VeskoGlobalGameDataInstallerTest, BindsBothRootsOnceUnderTheirInterfaces) {
    auto container = std::make_shared<platform::DiContainer>();
    const auto json = std::make_shared<core::json::JsonSystem>(nullptr);
    container->Bind<core::json::IJsonSystem>().FromInstance(
        std::static_pointer_cast<core::json::IJsonSystem>(json));
    container->Bind<platform::IPreferences>().FromInstance(
        std::static_pointer_cast<platform::IPreferences>(std::make_shared<platform::MemoryPreferences>()));
    container->Bind<data::server::ISecuritySigner>().FromInstance(
        std::static_pointer_cast<data::server::ISecuritySigner>(
            std::make_shared<data::server::CallSecuritySigner>()));
    container->Bind<core::analytics_events::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<core::analytics_events::IAnalyticsProvider>(
            std::make_shared<core::analytics_events::CapturingAnalyticsProvider>()));
    VeskoGlobalGameDataInstaller installer;
    // The installer adds its bindings to a container that already has the four services above, and
    // all of it happens before Finalize and the first resolve.
    container->Install(installer);
    container->Finalize();
    const auto model = container->TryResolve<VeskoGameStaticModel>();
    ASSERT_NE(model, nullptr);
    // Equal addresses prove that the interface and the concrete type resolve to one object. The
    // static_cast matters because a base part may lie at a different address than the whole
    // object.
    EXPECT_EQ(container->TryResolve<data::gamedata::IGameStaticModel>().get(),
              static_cast<data::gamedata::IGameStaticModel*>(model.get()));
    const auto dynamic = container->TryResolve<VeskoGameDynamicModel>();
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(container->TryResolve<data::gamedata::IGameDynamicModel>().get(),
              static_cast<data::gamedata::IGameDynamicModel*>(dynamic.get()));
    // Bound to the JSON service, so replies merge the player's cards.
    EXPECT_TRUE(json->PopulateObject(R"({"premiumResearches":{"c1":{"id":"c1"}}})", *dynamic));
    EXPECT_EQ(dynamic->cards.size(), 1u);
}

}  // namespace
}  // namespace salon::game
