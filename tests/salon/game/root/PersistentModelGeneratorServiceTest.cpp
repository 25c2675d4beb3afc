// The save-record builder refreshes the record in place, step by step, and carries over what no step
// rebuilds; a loaded document built again by the modules it describes comes back byte for byte.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/save/ISaveService.h"
#include "data/save/ISaveTimeReader.h"
#include "modules/city/CityController.h"
#include "modules/city/CityModel.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/currency/Secondary/ICurrencyPersistenceService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/game/root/PersistentModelGeneratorService.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"

namespace salon::game {
namespace {

using rules::GamePersistentModel;

// The record is null until a test sets it and is handed out as it is, null included; that is how a
// test reaches the state in which nothing has been loaded.
struct Saves : data::save::ISaveService {
    void Initialize() override {}
    void Dispose() override {}
    void Load(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void Save(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    void ForceSaveInRemote(std::weak_ptr<data::save::ISaveDataEventListener>) override {}
    std::shared_ptr<data::save::GamePersistentModelBase> PersistentModelBase() const override {
        return record;
    }
    std::shared_ptr<GamePersistentModel> record;
};

// A city system in which the city of the given level is already the current one. LoadCity returns
// a null task, so it suits only code that reads the current city and never awaits a load.
struct LoadedCity : modules::city::Primary::ICitySystem {
    explicit LoadedCity(int level)
        : current(std::make_shared<modules::city::CityController>(
              std::make_shared<modules::city::CityModel>(level, nullptr),
              modules::city::CityController::Ports{})) {}
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return nullptr; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return false; }
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
};

// Both times are plain fields that stand still until a test changes them, so the expected stamps
// can be written as exact numbers.
struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return real; }
    int GameTime() const override { return game; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
    int real = 0;
    int game = 0;
};

// Save gives back whatever was loaded or put into the map by hand. The map is copied but its
// entries are shared pointers, so the built record refers to the same zone objects the fake holds.
struct Zones : rules::Secondary::IZonesSystemSaveService {
    bool SaveAllowed() const override { return true; }
    void Load(const Records& loaded) override { records = loaded; }
    Records Save() override { return records; }
    Records records;
};

// Returns from Save exactly what Load was given. The three getters return references into the held
// model, so they follow each Load and last only as long as this object.
struct Summary : rules::IFinancialSummaryService {
    const std::shared_ptr<rules::DailySummary>& Current() const override { return held.currentDaySummary; }
    const std::shared_ptr<rules::DailySummary>& LastDay() const override { return held.lastDaySummary; }
    const std::shared_ptr<rules::DailySummary>& MaxRecordDay() const override {
        return held.maxRecordDaySummary;
    }
    void Initialize() override {}
    void Dispose() override {}
    void OnNewDayStarted() override {}
    void SimulateCurrentSummary(std::shared_ptr<rules::DailySummary>) override {}
    rules::FinancialSummaryPersistentModel Save() const override { return held; }
    void Load(const rules::FinancialSummaryPersistentModel& data) override { held = data; }
    rules::FinancialSummaryPersistentModel held;
};

// One template serves money and reputation, because each save model has its own interface type and
// so its own binding. The held record is never null at the start: a port that was bound but not
// filled gives a default record, which differs from binding no port at all.
template <class Record>
struct CurrencyPort : modules::currency::Secondary::ICurrencyPersistenceService<Record> {
    std::shared_ptr<const Record> Load() override { return held; }
    void Save(std::shared_ptr<Record> record) override { held = std::move(record); }
    std::shared_ptr<Record> held = std::make_shared<Record>();
};

// A returning player's document as the JSON service writes it: an upgradeable zone and a zone offer with
// their "$type" first, a zone without a build job, city numbers as text, a second city and a member of a
// later feature.
constexpr const char* kGolden =
    R"({"timestamp":1700000000,"currentCityLevel":1,"cities":{"1":{"timestamp":1700000000,"zones":{)"
    R"("B_CHAIR_CUT_1":{"$type":"Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules",)"
    R"("id":"B_CHAIR_CUT_1","templateId":"B_CHAIR_CUT_1","level":3,"buildJob":{"duration":60.5,"timeElapsed":12.0,)"
    R"("speedLevel":1},"currentStyle":2,"unlocked":true,"purchasedStyles":[0,2],"upgrades":[{"id":"CHAIR_SPEED",)"
    R"("level":4}]},"B_RECEPTION_AREA":{"id":"B_RECEPTION_AREA","templateId":"B_RECEPTION_AREA","level":1,)"
    R"("currentStyle":-1,"unlocked":true,"purchasedStyles":[]}},"currency":{"currencyType":"Money","amount":1520.5,)"
    R"("amountPending":0.0,"accumulatedAmount":4100.0,"lifetimeAmount":4100.0},"sumaryPersistentModel":{"hourlyIncome":0.0,)"
    R"("totalProgress":0.0},"financialSummary":{"lastDaySummary":{"visitsReceived":12,"cutsDone":10,"moneyWon":840.5,)"
    R"("reputationWon":30,"doubleBonusWon":2,"tripleBonusWon":1},"currentDaySummary":null,"maxRecordDaySummary":null}},)"
    R"("2":{"timestamp":1600000000,"zones":{},"currency":{"currencyType":"Money","amount":9.0,"amountPending":0.0,)"
    R"("accumulatedAmount":9.0,"lifetimeAmount":9.0},"sumaryPersistentModel":{"hourlyIncome":0.0,"totalProgress":0.0},)"
    R"("financialSummary":{"lastDaySummary":null,"currentDaySummary":null,"maxRecordDaySummary":null}}},)"
    R"("statistics":{"intValues":{"CLIENTS_ATTENDED":22},"doubleValues":{},"floatValues":{}},"gameTime":1435,)"
    R"("managers":{"unlockedManagers":["PROFITS_MANAGER_1"]},"reputation":{"currencyType":"Reputation","amount":75.0,)"
    R"("amountPending":0.0,"accumulatedAmount":75.0,"lifetimeAmount":75.0},"styles":{"styles":{"STYLE_HAIR_01":{"level":2,)"
    R"("type":0}}},"people":{"employees":{"E1":{"id":"E1","clientsAttended":5,"isWorking":true,"priority":0,)"
    R"("workArea":1}}},"stories":{"StorySaveModels":[{"id":"MAIN_CHAPTER_1","played":true}],"LoveInterest":0},)"
    R"("tutorial":{"tutorialsSteps":{"FIRST_CUT":2},"completedTutorials":["WELCOME"]},"profitsMultipliers":)"
    R"({"profitsMultipliers":[{"id":"REPUTATION_MULTIPLIER","activationTimeStamp":1699990000,"totalSteps":2}]},)"
    R"("boosting":{"lastActivationTimestamp":0,"totalDuration":0},"flashOffers":{"flashOffers":{"OFFER_CHAIR":)"
    R"({"$type":"Brenvik.Vesko.Game.FlashOffer.ZonePremiumStyleFlashOfferPersistentModel, Vesko.Game",)"
    R"("id":"OFFER_CHAIR","lastActivationTimestamp":1699000000,"hasBeenOpened":false,"zoneId":"B_CHAIR_CUT_1"}}},)"
    R"("marketing":{"lastactivationTimestamp":0,"investmentAmount":0,"adsViewed":0},"quests":{"quests":{}},)"
    R"("cutscenesSeen":["INTRO"]})";

// Gives each test a container, a save service and a builder. A test binds the modules it wants,
// calls Finish once and then builds; a module left unbound is itself a case, since the builder
// then has to keep what the record already holds.
class PersistentModelGeneratorServiceTest : public ::testing::Test {
  public:
    // The interface is named by the caller and the fake's type is deduced. The fake comes back
    // under its own type, so the test can go on setting its fields after it is bound.
    template <class Interface, class Fake>
    std::shared_ptr<Fake> Bind(std::shared_ptr<Fake> fake) {
        container->Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
        return fake;
    }
    // Call it after the last Bind: it adds the save service, closes the container and only then
    // injects the builder. The record inside the save service may still be replaced later, because
    // the container holds the service and not the record.
    void Finish() {
        container->Bind<data::save::ISaveService>().FromInstance(
            std::static_pointer_cast<data::save::ISaveService>(saves));
        container->Finalize();
        builder.Inject(*container);
    }

    const core::json::JsonSystem json{nullptr};
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    PersistentModelGeneratorService builder;
};

// The fakes are filled from the parsed record itself, so the steps get back what was saved. Any
// difference in the text then comes from parsing, building or writing, such as a lost member or a
// changed key order.
TEST_F(PersistentModelGeneratorServiceTest, ALoadedDocumentBuiltAgainByItsModulesIsByteEqual) {
    auto record = std::make_shared<GamePersistentModel>();
    // Fills an existing object and reports failure by its result; the test stops here then, as the
    // lines below read the city from it.
    ASSERT_TRUE(json.PopulateObject(kGolden, *record));
    saves->record = record;
    const auto& city = record->cities.records.at(1);

    Bind<modules::city::Primary::ICitySystem>(std::make_shared<LoadedCity>(1));
    auto clock = Bind<modules::time::Primary::ITimeService>(std::make_shared<Clock>());
    // Without the saved times, here 1700000000 and 1435, the builder's stamps alone would make the
    // text differ.
    clock->real = record->timestamp;
    clock->game = record->gameTime;
    auto zones = Bind<rules::Secondary::IZonesSystemSaveService>(std::make_shared<Zones>());
    // Copies pointers and not zones, so the upgradeable zone keeps its concrete type and can be
    // written with its "$type" again.
    for (const auto& [id, zone] : city.zones.records) zones->records[id] = zone;
    Bind<rules::IFinancialSummaryService>(std::make_shared<Summary>())->Load(city.financialSummary);
    using MoneyPort = CurrencyPort<modules::currency::CurrencySaveModel>;
    using ReputationPort = CurrencyPort<rules::ReputationSaveModel>;
    // The currency is copied into a new object, so the port does not point into the record that
    // the builder is about to write.
    Bind<modules::currency::Secondary::ICurrencyPersistenceService<modules::currency::CurrencySaveModel>>(
        std::make_shared<MoneyPort>())
        ->Save(std::make_shared<modules::currency::CurrencySaveModel>(city.currency));
    Bind<modules::currency::Secondary::ICurrencyPersistenceService<rules::ReputationSaveModel>>(
        std::make_shared<ReputationPort>())
        ->Save(std::make_shared<rules::ReputationSaveModel>(record->reputation));
    Finish();

    const auto built = builder.GeneratePersistentModel();
    EXPECT_EQ(built, record) << "the record in memory is refreshed in place";
    // Compares text and not parsed values, so it also fixes the member order and the number
    // format: 12.0 must not come back as 12. A failed write gives an empty text, which fails the
    // comparison.
    EXPECT_EQ(json.SerializeObject(*built).value_or(""), kGolden);
}

// Binds only the city, the clock and the zones. What these provide must replace the saved values
// of city 1, and the rest must come through from the document.
TEST_F(PersistentModelGeneratorServiceTest, TheCurrentCityIsRebuiltFromItsModulesAndOtherCitiesStay) {
    auto record = std::make_shared<GamePersistentModel>();
    ASSERT_TRUE(json.PopulateObject(kGolden, *record));
    saves->record = record;
    Bind<modules::city::Primary::ICitySystem>(std::make_shared<LoadedCity>(1));
    auto clock = Bind<modules::time::Primary::ITimeService>(std::make_shared<Clock>());
    // Both values differ from the document's 1700000000 and 1435, so a stamp that was merely
    // carried over would be noticed.
    clock->real = 1800000000;
    clock->game = 930;
    auto zones = Bind<rules::Secondary::IZonesSystemSaveService>(std::make_shared<Zones>());
    auto chair = std::make_shared<rules::VeskoZonePersistentModel>();
    // An id the document does not have. City 1 was saved with two zones, so merging would give
    // three; exactly one, with this id, shows that the saved zones were replaced.
    chair->id = "B_CHAIR_CUT_9";
    zones->records["B_CHAIR_CUT_9"] = chair;
    Finish();

    const auto built = builder.GeneratePersistentModel();
    const auto& current = built->cities.records.at(1);
    // Has to stop the test on failure, because the next line dereferences begin(), which is not
    // allowed on an empty map.
    ASSERT_EQ(current.zones.records.size(), 1u);
    EXPECT_EQ(current.zones.records.begin()->first, "B_CHAIR_CUT_9");
    EXPECT_EQ(current.timestamp, 1800000000);
    EXPECT_EQ(current.currency.amount, 1520.5) << "no money port bound: the saved money stays";
    ASSERT_NE(current.financialSummary.lastDaySummary, nullptr)
        << "no summary service bound: the saved one stays";
    // Only the current city is stamped. City 2 keeps its old time although the record around it
    // gets the new one.
    EXPECT_EQ(built->cities.records.at(2).timestamp, 1600000000);
    EXPECT_EQ(built->timestamp, 1800000000);
    EXPECT_EQ(built->gameTime, 930);
    EXPECT_EQ(built->currentCityLevel, 1);
    EXPECT_EQ(built->people.employees.at("E1").clientsAttended, 5);
    EXPECT_EQ(built->statistics.intValues.at("CLIENTS_ATTENDED"), 22);
    // The model has no field for this member, so it is kept aside when the document is read.
    // Losing it would erase the data of a later feature from the player's save.
    EXPECT_EQ(built->unknownMembers.Members().dump(), R"({"cutscenesSeen":["INTRO"]})");

    // Two builds in the same second stamp the same time.
    EXPECT_EQ(builder.GeneratePersistentModel()->timestamp, 1800000000);
}

// No record is set and no clock is bound, so the builder has to start from a new record and its
// defaults.
TEST_F(PersistentModelGeneratorServiceTest, WithoutARecordInMemoryAFreshOneIsBuiltAndNotStoredBack) {
    Bind<modules::city::Primary::ICitySystem>(std::make_shared<LoadedCity>(1));
    Bind<rules::Secondary::IZonesSystemSaveService>(std::make_shared<Zones>());
    Finish();
    const auto built = builder.GeneratePersistentModel();
    ASSERT_NE(built, nullptr);
    // The builder returns the new record without handing it to the save service, so the caller is
    // the one who has to keep it.
    EXPECT_EQ(saves->record, nullptr);
    EXPECT_EQ(built->gameTime, GamePersistentModel::GAME_INIT_TIME);
    // The key comes from the current city's level. The new entry has the Money type although no
    // money port is bound.
    ASSERT_TRUE(built->cities.records.contains(1));
    EXPECT_EQ(built->cities.records.at(1).currency.currencyType, "Money");
    // Each call must give its own object, so changing one new record cannot alter another. Both
    // results live until the comparison ends, so their addresses cannot coincide by reuse.
    EXPECT_NE(builder.CreateNewPersistentModel(), builder.CreateNewPersistentModel());
}

// A fixed time unlike any in the document, so a stamp with this value can only have come from this
// reader.
struct ServerClock : data::save::ISaveTimeReader {
    int GetCurrentTimestamp() const override { return 1800000123; }
};

// The builder lives in the application; the game scene it is pointed at comes and goes with restarts.
// Once the scene is gone its systems contribute nothing: the record this run loaded is saved as it stands.
TEST_F(PersistentModelGeneratorServiceTest, AfterItsSceneIsGoneTheLoadedRecordIsBuiltAsItStands) {
    auto record = std::make_shared<GamePersistentModel>();
    ASSERT_TRUE(json.PopulateObject(kGolden, *record));
    saves->record = record;
    // Bound in the application's container and not in the scene's, so it is still there to stamp
    // the record after the scene has gone. It has to come before Finish, which closes that
    // container.
    container->Bind<data::save::ISaveTimeReader>().FromInstance(std::make_shared<ServerClock>());
    Finish();
    {
        // The child container gets its parent as a raw pointer and does not keep it alive; the
        // fixture's container outlives this block, which makes that work.
        auto scene = std::make_shared<platform::DiContainer>(container.get());
        scene->Bind<modules::city::Primary::ICitySystem>().FromInstance(
            std::static_pointer_cast<modules::city::Primary::ICitySystem>(std::make_shared<LoadedCity>(1)));
        scene->Bind<rules::Secondary::IZonesSystemSaveService>().FromInstance(
            std::static_pointer_cast<rules::Secondary::IZonesSystemSaveService>(std::make_shared<Zones>()));
        scene->Finalize();
        // Adds the scene as a second source beside the container given in Finish; the city and
        // zone systems are found only through it.
        builder.InjectScene(*scene);
        // This build overwrites city 1 in the record itself: its two saved zones are replaced by
        // the empty set of the fake. The record is therefore parsed anew below before the next
        // check.
        EXPECT_TRUE(builder.GeneratePersistentModel()->cities.records.at(1).zones.records.empty())
            << "while the scene lives, its (empty) zones are saved";
        record = std::make_shared<GamePersistentModel>();  // loaded again, as after a restart
        ASSERT_TRUE(json.PopulateObject(kGolden, *record));
        // Swapped in after the builder was injected, so the builder must ask the save service for
        // the record on each build and not remember an earlier one.
        saves->record = record;
        // The scene object still exists here, since the pointer is in scope, but its systems must
        // not be used any more. Asking the empty zones fake again would wipe the zones just
        // reloaded.
        scene->Dispose();
        EXPECT_EQ(builder.GeneratePersistentModel(), record) << "a disposed scene";
    }
    // The block has ended and the test's pointer to the scene is gone. The builder must notice
    // this too and still return the record it finds in the save service.
    const auto built = builder.GeneratePersistentModel();
    EXPECT_EQ(built, record) << "a destroyed scene";
    auto expected = nlohmann::ordered_json::parse(kGolden);
    // The one member that may differ: the record gets the reader's time, while city 1 keeps its
    // saved 1700000000 because no city is current without a scene.
    expected["timestamp"] = 1800000123;
    // The fallback text is valid JSON, so a failed write ends as an ordinary mismatch with the
    // expected document and not as a parse exception.
    EXPECT_EQ(nlohmann::ordered_json::parse(json.SerializeObject(*built).value_or("null")), expected);
}

// The builder was never injected. It must return null and log the reason instead of making up a
// default record, which could be taken for a real one and saved over the player's progress.
TEST(PersistentModelGeneratorServiceAloneTest, WithoutAnyContainerNoRecordIsBuilt) {
    platform::LogCapture log;
    PersistentModelGeneratorService builder;
    EXPECT_EQ(builder.GeneratePersistentModel(), nullptr);
    EXPECT_TRUE(log.Contains("#Save# The save record builder has no container left; no record is built."));
}

// Guards the list of build steps: adding, removing or renaming a step at either end means changing
// the numbers or names here as well.
TEST(PersistentModelGeneratorStepsTest, ListsEveryStepOnceAndPrintsTheStepsStillNotBuilt) {
    // The keys are views of the step names and copy no text, so the names must outlive this map.
    std::map<std::string_view, int> seen;
    std::string marked;
    for (const auto& step : PersistentModelGeneratorService::Steps()) {
        // A name seen for the first time starts at 0 and becomes 1; one listed twice ends at 2 and
        // fails below with the name in the message.
        ++seen[step.name];
        // The separator goes in front of each name but the first, so the list neither starts nor
        // ends with a comma.
        if (!step.built) marked += std::string(marked.empty() ? "" : ", ") + std::string(step.name);
    }
    EXPECT_EQ(PersistentModelGeneratorService::Steps().size(), 20u);
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
    // Only the first and the last step are fixed by name; the order of the steps between them is
    // not checked here.
    EXPECT_EQ(PersistentModelGeneratorService::Steps().front().name, "city key");
    EXPECT_EQ(PersistentModelGeneratorService::Steps().back().name, "statistics");
    // Printed before the final check and on success too, so the test output always states which
    // steps remain.
    std::cout << "Save steps not built yet: " << (marked.empty() ? "none" : marked) << "\n";
    EXPECT_EQ(marked, "");
}

}  // namespace
}  // namespace salon::game
