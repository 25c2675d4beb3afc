/*
 * Times whole saves of a heavily filled game record to a local file, with the real save service,
 * serializer and record generator bound in one container and small fakes bound behind the module
 * interfaces. The fakes answer with constants or with records they build or hold, so the data is
 * the same in each iteration. Setup binds everything, finalizes the container, resolves and
 * initializes the service and then fills its record in place; the timed loop does nothing but call
 * Save on that one service. The file's size is read after the loop, before the folder is deleted.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/json/JsonSystem.h"
#include "data/account/UserModel.h"
#include "data/save/GameSaveSerializerService.h"
#include "data/save/ISaveRemoteService.h"
#include "data/save/ISaveTimeReader.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveService.h"
#include "data/save/SaveSettings.h"
#include "modules/city/CityController.h"
#include "modules/city/CityModel.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/currency/Secondary/ICurrencyPersistenceService.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferences.h"
#include "salon/game/root/PersistentModelGeneratorService.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/zones/Secondary/IZonesSystemSaveService.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"

// The salon's save of a mature game: every zone built and upgraded, 20 employees, every member filled;
// built by the save builder from its modules and written to the local file.
namespace {

using salon::rules::GamePersistentModel;

// One city is permanently loaded: CurrentLoadedCity hands out the same controller at each call,
// while CityToLoad and FindCity return null and requests to load or switch are ignored.
struct LoadedCity : modules::city::Primary::ICitySystem {
    std::shared_ptr<modules::city::CityController> current = std::make_shared<modules::city::CityController>(
        std::make_shared<modules::city::CityModel>(1, nullptr), modules::city::CityController::Ports{});
    // Stays empty, so code that walks Cities() finds nothing even though CurrentLoadedCity()
    // returns a city.
    CityMap map;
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
    bool IsCurrentCity(int) const override { return true; }
};

// Both times are constants and Tick and the setters do nothing, so whatever a save takes from this
// clock does not vary between iterations. Registered listeners are dropped and are not called
// back.
struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return 1'700'000'000; }
    int GameTime() const override { return 1435; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Builds each zone's record anew at every save, as the zones do.
struct Zones : salon::rules::Secondary::IZonesSystemSaveService {
    bool SaveAllowed() const override { return true; }
    void Load(const Records&) override {}
    Records Save() override {
        // The result is 28 zones with 6 upgrades each, 168 upgrade entries in all. Because the
        // records are allocated here at each call, their construction is part of any timed save
        // that calls this.
        Records records;
        for (int z = 0; z < 28; ++z) {
            auto zone = std::make_shared<salon::rules::UpgradeableZonePersistentModel>();
            // The id has to be set first: templateId copies it, and the upgrade names and the map
            // key below dereference it.
            zone->id = "B_ZONE_" + std::to_string(z);
            zone->templateId = zone->id;
            zone->level = 10 + z;
            // Cycles through 0, 1 and 2, so the current style is among the purchased ones set
            // below. Zone 4, for example, gets level 14, style 1 and upgrades B_ZONE_4_UPGRADE_0
            // to B_ZONE_4_UPGRADE_5 with values 20 to 25.
            zone->currentStyle = z % 3;
            zone->unlocked = true;
            zone->purchasedStyles = {0, 1, 2};
            for (int u = 0; u < 6; ++u)
                zone->upgrades.push_back({*zone->id + "_UPGRADE_" + std::to_string(u), 20 + u});
            records[*zone->id] = zone;
        }
        return records;
    }
};

// Holds three separate summaries from construction on, so none of the accessors returns a null
// pointer. They return references into held, which are valid only as long as this object lives.
struct Summary : salon::rules::IFinancialSummaryService {
    salon::rules::FinancialSummaryPersistentModel held{std::make_shared<salon::rules::DailySummary>(),
                                                       std::make_shared<salon::rules::DailySummary>(),
                                                       std::make_shared<salon::rules::DailySummary>()};
    const std::shared_ptr<salon::rules::DailySummary>& Current() const override {
        return held.currentDaySummary;
    }
    const std::shared_ptr<salon::rules::DailySummary>& LastDay() const override {
        return held.lastDaySummary;
    }
    const std::shared_ptr<salon::rules::DailySummary>& MaxRecordDay() const override {
        return held.maxRecordDaySummary;
    }
    void Initialize() override {}
    void Dispose() override {}
    void OnNewDayStarted() override {}
    void SimulateCurrentSummary(std::shared_ptr<salon::rules::DailySummary>) override {}
    // The returned copy shares the three summary objects with held; only the pointers are copied.
    salon::rules::FinancialSummaryPersistentModel Save() const override { return held; }
    void Load(const salon::rules::FinancialSummaryPersistentModel&) override {}
};

// Keeps one record in memory per currency type. Load works before any Save because held starts as
// a default-built record; afterwards it returns whatever pointer was saved last, without copying
// the record.
template <class Record>
struct CurrencyPort : modules::currency::Secondary::ICurrencyPersistenceService<Record> {
    std::shared_ptr<Record> held = std::make_shared<Record>();
    std::shared_ptr<const Record> Load() override { return held; }
    void Save(std::shared_ptr<Record> record) override { held = std::move(record); }
};

// Drops each request without calling either callback, so no network time enters the figures. Code
// that waited for success or an error from here would wait forever.
class NoRemote : public data::save::ISaveRemoteService {
  public:
    void Save(const std::string&, const std::string&, OnSuccess, OnError) override {}
    void LoadServerCall(const std::string&, OnLoaded, OnError) override {}
    void LoadWebRequest(const std::string&, OnLoaded, OnError) override {}
};

class FixedTime : public data::save::ISaveTimeReader {
  public:
    int GetCurrentTimestamp() const override { return 0; }  // never due for the remote copy
};

// Creates one Fake and binds it as an Interface pointer, so later resolves share that object and
// its state. Fake must be default-constructible and derive from Interface, otherwise this does not
// compile.
template <class Interface, class Fake>
void BindFake(platform::DiContainer& c) {
    c.Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(std::make_shared<Fake>()));
}

// The members no bound module rebuilds, filled as a mature game holds them.
void FillMature(GamePersistentModel& record) {
    // The values vary with the index so that the entries differ: employee 7 has 407 clients
    // attended, priority 3 and work area 1.
    for (int e = 0; e < 20; ++e) {
        salon::rules::EmployeePersistentModel employee;
        employee.id = "EMPLOYEE_" + std::to_string(e);
        employee.clientsAttended = 400 + e;
        employee.isWorking = true;
        employee.priority = static_cast<std::uint32_t>(e % 4);
        employee.workArea = e % 3;
        record.people.employees[employee.id] = employee;
    }
    // Adds 160 statistics, 80 of each kind; the last pair is 2449 and 987.5.
    for (int s = 0; s < 80; ++s) {
        record.statistics.intValues["STAT_INT_" + std::to_string(s)] = s * 31;
        record.statistics.doubleValues["STAT_DOUBLE_" + std::to_string(s)] = s * 12.5;
    }
    for (int s = 0; s < 12; ++s)
        record.styles.styles->emplace("STYLE_" + std::to_string(s), salon::rules::StyleSaveModel{3, s % 2});
    // Stories, tutorials and managers are appended to lists, so filling the same record twice
    // would duplicate them. Employees, statistics, offers and quests are assigned by key and would
    // simply be overwritten.
    for (int s = 0; s < 11; ++s) {
        salon::rules::StorySaveModel story;
        story.id = "STORY_" + std::to_string(s);
        story.played = true;
        record.stories.StorySaveModels.push_back(story);
    }
    for (int t = 0; t < 15; ++t)
        record.tutorial.completedTutorials.push_back("TUTORIAL_" + std::to_string(t));
    for (int m = 0; m < 4; ++m) record.managers.unlockedManagers.push_back("MANAGER_" + std::to_string(m));
    for (int o = 0; o < 4; ++o) {
        auto offer = std::make_shared<salon::rules::FlashOfferPersistentModel>();
        offer->id = "OFFER_" + std::to_string(o);
        record.flashOffers.flashOffers[offer->id] = offer;
    }
    // The quest id is dereferenced for the map key, so it must be set before the quest is stored.
    for (int q = 0; q < 3; ++q) {
        auto quest = std::make_shared<data::records::quests::QuestDynamicModel>();
        quest->id = "QUEST_" + std::to_string(q);
        quest->progress = std::vector<float>{0.5f, 1.0f};
        record.quests.quests[*quest->id] = quest;
    }
}

}  // namespace

// Build the record from the modules, serialise, encipher, write and rename the local file.
static void BM_SalonLocalSaveOfAMatureGame(benchmark::State& state) {
    // Logging is a process-wide switch: it is turned off so that log output does not count in the
    // timing, and turned on again at the end for the benchmarks that follow.
    platform::Log::SetEnabled(false);
    // The process id in the name keeps two benchmark processes running at once from writing to the
    // same folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("salon-roots-bench-" + std::to_string(::getpid()));
    auto c = std::make_shared<platform::DiContainer>();
    c->Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
    c->Bind<data::save::SaveEncoderSettings>().FromInstance(data::save::SaveEncoderSettings::Load());
    c->Bind<platform::IPreferences>().FromInstance(std::make_shared<platform::MemoryPreferences>());
    c->Bind<data::account::UserModel>().FromInstance(std::make_shared<data::account::UserModel>());
    c->Bind<core::json::IJsonSystem>().FromInstance(std::make_shared<core::json::JsonSystem>(nullptr));
    c->Bind<data::save::ISaveRemoteService>().FromInstance(std::make_shared<NoRemote>());
    c->Bind<data::save::ISaveTimeReader>().FromInstance(std::make_shared<FixedTime>());
    BindFake<modules::city::Primary::ICitySystem, LoadedCity>(*c);
    BindFake<modules::time::Primary::ITimeService, Clock>(*c);
    BindFake<salon::rules::Secondary::IZonesSystemSaveService, Zones>(*c);
    BindFake<salon::rules::IFinancialSummaryService, Summary>(*c);
    BindFake<modules::currency::Secondary::ICurrencyPersistenceService<modules::currency::CurrencySaveModel>,
             CurrencyPort<modules::currency::CurrencySaveModel>>(*c);
    BindFake<modules::currency::Secondary::ICurrencyPersistenceService<salon::rules::ReputationSaveModel>,
             CurrencyPort<salon::rules::ReputationSaveModel>>(*c);
    // From here on the bindings are the real save classes, the code being measured; those above
    // supply their settings, services and module data. AsSingle makes each one a shared instance.
    c->Bind<data::save::IPersistentModelGeneratorService<GamePersistentModel>>()
        .To<salon::game::PersistentModelGeneratorService>()
        .AsSingle();
    c->Bind<data::save::GameSaveSerializerService<GamePersistentModel>>().AsSingle();
    c->Bind<data::save::SaveCoreAdapter>().AsSingle();
    // A factory is used because the constructor needs the folder. The object is made by hand here,
    // so Inject has to be called explicitly to give it its dependencies from the container.
    c->Bind<data::save::SaveService<GamePersistentModel>>()
        .FromMethod([folder](platform::DiContainer& owner) {
            auto made = std::make_shared<data::save::SaveService<GamePersistentModel>>(folder);
            made->Inject(owner);
            return made;
        })
        .AsSingle();
    // Resolves the concrete binding instead of making another service, so users of the interface
    // and of the concrete type reach the same instance and the same record.
    c->Bind<data::save::ISaveService>()
        .FromMethod([](platform::DiContainer& owner) {
            return std::static_pointer_cast<data::save::ISaveService>(
                owner.Resolve<data::save::SaveService<GamePersistentModel>>());
        })
        .AsSingle();
    // Bindings come before this call and the first Resolve after it; a new binding belongs above.
    c->Finalize();
    const auto service = c->Resolve<data::save::SaveService<GamePersistentModel>>();
    service->Initialize();
    // Changes the service's own record through a reference, after Initialize and outside the timed
    // loop. The filling is done once, and the saves below work from that record.
    FillMature(*service->GetPersistentModel<GamePersistentModel>());
    for (auto _ : state) service->Save({});
    // This overload of file_size throws when the file does not exist, so it must run after at
    // least one save and before the folder is removed.
    const auto size = std::filesystem::file_size(service->LocalSaveFilePath());
    // A plain value, not averaged over iterations: the size of the file as the last save left it.
    // A file of 51200 bytes is reported as 50.
    state.counters["file_KB"] = static_cast<double>(size) / 1024.0;
    std::filesystem::remove_all(folder);
    platform::Log::SetEnabled(true);
}
// No iteration count is fixed, so the library chooses one and may call the function several times
// while doing so. Each call therefore builds its own container and removes its folder.
BENCHMARK(BM_SalonLocalSaveOfAMatureGame)->Unit(benchmark::kMillisecond);
