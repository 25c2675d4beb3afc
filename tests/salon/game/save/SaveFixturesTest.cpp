// The two fixture saves load through the game's save service from an enciphered local file.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "data/account/UserModel.h"
#include "data/save/GameSaveSerializerService.h"
#include "data/save/SaveCoreAdapter.h"
#include "data/save/SaveEncoderSettings.h"
#include "data/save/SaveService.h"
#include "data/save/SaveSettings.h"
#include "data/save/SaveTestSupport.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferences.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/wiring/SaveGameInstaller.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"

namespace {

using salon::rules::GamePersistentModel;
using Service = data::save::SaveService<GamePersistentModel>;

// The salon's save service over the committed key, a local folder and a remote that holds no save.
struct FixtureLoad : ::testing::Test {
    // Taken during member initialisation, before the constructor body changes the root. The root
    // is shared by the whole process, so the destructor puts this value back for the tests that
    // follow.
    std::filesystem::path previousRoot = platform::Resources::Root();
    // Declared before the container and the service, so it is destroyed after them.
    platform::testing::TempFolder folder{"salon-fixture-save"};
    std::shared_ptr<savetest::RecordingListener> listener = std::make_shared<savetest::RecordingListener>();
    platform::DiContainer container;
    std::shared_ptr<Service> service;

    FixtureLoad() {
        // Comes first so that anything loaded through Resources further down, while the bindings
        // are made, finds the salon's assets.
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        auto& c = container;
        c.Bind<data::save::SaveSettings>().FromInstance(std::make_shared<data::save::SaveSettings>());
        c.Bind<data::save::SaveEncoderSettings>().FromInstance(data::save::SaveEncoderSettings::Load());
        c.Bind<platform::IPreferences>().FromInstance(std::make_shared<platform::MemoryPreferences>());
        c.Bind<data::account::UserModel>().FromInstance(std::make_shared<data::account::UserModel>());
        c.Bind<core::json::IJsonSystem>().FromInstance(std::make_shared<core::json::JsonSystem>(nullptr));
        c.Bind<data::save::ISaveRemoteService>().FromInstance(std::make_shared<savetest::FakeRemote>());
        c.Bind<data::save::ISaveTimeReader>().FromInstance(std::make_shared<savetest::FakeClock>());
        salon::game::SaveGameInstaller generator;
        c.Install(generator);
        c.Bind<data::save::GameSaveSerializerService<GamePersistentModel>>().AsSingle();
        c.Bind<data::save::SaveCoreAdapter>().AsSingle();
        // The concrete service and ISaveService share one instance. It is made by a method because
        // its constructor takes the temporary folder's path, and it must therefore be injected by
        // hand before it is returned.
        c.BindInterfacesAndSelfTo<Service, data::save::ISaveService>()
            .FromMethod([path = folder.Path()](platform::DiContainer& owner) {
                auto made = std::make_shared<Service>(path);
                made->Inject(owner);
                return made;
            })
            .AsSingle();
        c.Finalize();
        service = c.Resolve<Service>();
    }
    ~FixtureLoad() override { platform::Resources::SetRoot(previousRoot); }

    // The file has to be in place before the service is initialised and loads. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value, so after a failure
    // the caller still gets a pointer and must test it for null.
    std::shared_ptr<GamePersistentModel> Load(std::string_view fixture) {
        EXPECT_TRUE(gametest::WriteLocalSave(fixture, folder.Path()));
        platform::LogCapture log;
        service->Initialize();
        service->Load(listener);
        // Compares the whole event list, so a second event or a different one fails as well. The
        // listener lives as long as the fixture and keeps its events, which allows one Load per
        // test. No frame runs in between, so loading has to finish within the call.
        EXPECT_EQ(listener->events, std::vector<std::string>{"LoadFinished"});
        EXPECT_EQ(log.Count(platform::LogType::Error), 0);
        return service->GetPersistentModel<GamePersistentModel>();
    }
};

TEST_F(FixtureLoad, ReturningPlayerComesBackWithItsCityChapterAndClock) {
    const auto save = Load(gametest::kReturningPlayerSave);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->timestamp, 1767000000);
    EXPECT_EQ(save->gameTime, 1030);  // inside "open" (900 to 2100)
    // Every story of the game data, as the game saves them; only the first chapter is played.
    ASSERT_EQ(save->stories.StorySaveModels.size(), 11u);
    EXPECT_EQ(save->stories.StorySaveModels[0].id, "MAIN_CHAPTER_1");
    EXPECT_TRUE(save->stories.StorySaveModels[0].played);
    EXPECT_EQ(save->people.employees.size(), 2u);

    // Cities are keyed by number. Checking the count first gives a readable failure instead of the
    // exception that at() throws for a missing key.
    ASSERT_EQ(save->cities.records.count(1), 1u);
    const auto& city = save->cities.records.at(1);
    EXPECT_EQ(city.currency.amount, 1250.0);
    const auto& zones = city.zones.records;
    EXPECT_EQ(zones.size(), 5u);
    // Upgradeable zones come back as their derived record; the waiting area as the plain one.
    const auto chair =
        std::dynamic_pointer_cast<salon::rules::UpgradeableZonePersistentModel>(zones.at("B_CHAIR_CUT_1"));
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->level, 2);
    // Stops the test before the indexing below could run past the end of a shorter list.
    ASSERT_EQ(chair->upgrades.size(), 2u);
    EXPECT_EQ(chair->upgrades[0].level, 12);
    const auto waiting = zones.at("B_WAITING_AREA");
    ASSERT_NE(waiting, nullptr);
    // The pointer is known to be non-null here, so a null cast can only mean that the record has
    // the plain type.
    EXPECT_EQ(std::dynamic_pointer_cast<salon::rules::UpgradeableZonePersistentModel>(waiting), nullptr);
    EXPECT_EQ(waiting->level, 2);
}

TEST_F(FixtureLoad, NewGameIsTheFreshRecordWithNoCity) {
    const auto save = Load(gametest::kNewGameSave);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->cities.records.empty());
    EXPECT_EQ(save->currentCityLevel, 1);
    EXPECT_EQ(save->gameTime, GamePersistentModel::GAME_INIT_TIME);
    EXPECT_EQ(save->timestamp, 0);

    // The fixture is what a fresh record writes, so it follows the record's defaults.
    const core::json::JsonSystem json(nullptr);
    // Both sides are parsed before they are compared, so spacing and member order do not matter. A
    // new saved member or a changed default in GamePersistentModel does, and the new-game fixture
    // must then be updated with it.
    const auto written = json.SerializeObject(GamePersistentModel());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(nlohmann::json::parse(*gametest::ReadSaveFixture(gametest::kNewGameSave)),
              nlohmann::json::parse(*written));
}

}  // namespace
