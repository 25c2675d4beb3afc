// The returning player's progress, headless against the local server: what a save writes comes back
// member by member, and idle restarts, whose boots save too, keep the salon locally and on the server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Application.h"
#include "core/text/ZipWrapper.h"
#include "data/save/SaveController.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/prefs/IPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameServerConnection.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "server/storage/ServerStore.h"

namespace salon::game {
namespace {

using core::app::Application;
using gametest::GameContainer;
using gametest::GameplayRunning;
using nlohmann::json;

constexpr float kDelta = 1.0f / 60.0f;
// The server's clock starts at the fixture's save time, so no offline time changes the loaded record, and
// runs on in real time: each boot's saves are later than the last, as on a real server.
constexpr std::int64_t kSavedAt = 1767000000;
auto ServerClockFromTheSave() {
    return [start = std::chrono::steady_clock::now()] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return kSavedAt + std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    };
}
constexpr const char* kRemoteSaved = "#Save# Saved save data to remote server.";

json Parsed(const std::optional<std::string>& text) {
    return text ? json::parse(*text, nullptr, false) : json();
}

// Where two documents differ, as JSON-patch operations, leaving out the members a build or a load may
// change: the timestamps, the statistics, the main character the load adds to the staff and the styles the
// styles system lists besides the saved ones, and the quests made active since.
std::vector<std::string> Differences(const json& before, const json& after) {
    std::vector<std::string> paths;
    for (const auto& operation : json::diff(before, after)) {
        const std::string path = operation.value("path", "");
        if (path == "/timestamp" || path == "/cities/1/timestamp" || path.starts_with("/statistics") ||
            path.starts_with("/people/employees/MAINCHARACTER_"))
            continue;
        if (operation.value("op", "") == "add" && path.starts_with("/styles/styles/")) continue;
        // The quests the server offers the player now become active and are saved with their progress.
        if (operation.value("op", "") == "add" && path.starts_with("/quests/quests/")) continue;
        paths.push_back(operation.dump());
    }
    return paths;
}

struct PlayerProgressTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        fixture = Parsed(gametest::ReadSaveFixture(gametest::kReturningPlayerSave));
        ASSERT_TRUE(fixture.is_object());
    }

    static bool BootToGameplay(Application& application) {
        return application.Boot() && gametest::FramesUntilGameplay(application);
    }
    // The save on a move to the background, read back from the local file.
    json SaveOnPause(Application& application) const {
        application.engine().application().SetPaused(true);
        application.Frame(kDelta);
        return Parsed(gametest::ReadLocalSave(rig.options.dataDir));
    }

    json ServerSave() const {
        const auto user =
            platform::SqlitePreferences(rig.options.dataDir / platform::SqlitePreferences::kDefaultFileName)
                .GetString("lpid", "");
        const auto save =
            server::storage::ServerStore(rig.options.dataDir / GameServerConnection::kLocalServerFolder)
                .FindSave(user, "Save");
        return save ? json::parse(core::ZipWrapper::DecompressToString(save->body), nullptr, false) : json();
    }

    // Every zone as the player left it, every employee with at least the clients they had attended, and at
    // least the money and reputation. (Missing members throw, which fails the test.)
    void ExpectTheSalonKept(const json& document) const {
        ASSERT_TRUE(document.is_object());
        const auto& city = document.at("cities").at("1");
        const auto& saved = fixture.at("cities").at("1");
        EXPECT_EQ(city.at("zones"), saved.at("zones"));
        for (const auto& [id, employee] : fixture.at("people").at("employees").items()) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(document.at("people").at("employees").contains(id));
            EXPECT_GE(document.at("people").at("employees").at(id).at("clientsAttended").get<int>(),
                      employee.at("clientsAttended").get<int>());
        }
        EXPECT_GE(city.at("currency").at("amount").get<double>(),
                  saved.at("currency").at("amount").get<double>());
        EXPECT_GE(document.at("reputation").at("amount").get<double>(),
                  fixture.at("reputation").at("amount").get<double>());
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig{ServerClockFromTheSave()};
    json fixture;
};

TEST_F(PlayerProgressTest, TheReturningPlayersSaveComesBackMemberByMemberAndLoadsAgainAsSaved) {
    json saved;
    {
        Application application(rig.options, rig.connection.Registration());
        ASSERT_TRUE(BootToGameplay(application));
        saved = SaveOnPause(application);
    }
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(Differences(fixture, saved), std::vector<std::string>{});

    // Loaded again, the upgraded zones stand at their saved levels and the next save matches.
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application));
    const auto zones = GameContainer(application)->TryResolve<modules::zones::Primary::IZonesSystem>();
    ASSERT_NE(zones, nullptr);
    for (const char* id : {"B_RECEPTION_AREA", "B_CHAIR_CUT_1"}) {
        const auto zone = zones->Find(id);
        ASSERT_NE(zone, nullptr) << id;
        EXPECT_EQ(zone->model()->level, 2) << id;
    }
    EXPECT_EQ(Differences(saved, SaveOnPause(application)), std::vector<std::string>{});
}

TEST_F(PlayerProgressTest, EverySavedUpgradeComesBackWithItsLevelAndOpensByItsPrerequisites) {
    {
        Application application(rig.options, rig.connection.Registration());
        ASSERT_TRUE(BootToGameplay(application));
        (void)SaveOnPause(application);
    }
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(BootToGameplay(application));
    const auto container = GameContainer(application);
    const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
    ASSERT_NE(zones, nullptr);
    const auto upgradesOf = [&](const std::string& id) -> const rules::ZoneUpgradesSubController* {
        const auto zone = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zones->Find(id));
        return zone ? zone->Upgrades() : nullptr;
    };
    int compared = 0;
    for (const auto& [id, record] : fixture.at("cities").at("1").at("zones").items()) {
        if (!record.contains("upgrades")) continue;
        SCOPED_TRACE(id);
        const auto* upgrades = upgradesOf(id);
        ASSERT_NE(upgrades, nullptr);
        ASSERT_EQ(upgrades->Upgrades().size(), record.at("upgrades").size());
        for (const auto& saved : record.at("upgrades")) {
            const auto upgrade = upgrades->Find(saved.at("id").get<std::string>());
            ASSERT_NE(upgrade, nullptr);
            EXPECT_EQ(upgrade->Level(), saved.at("level").get<int>()) << upgrade->ID();
            ++compared;
        }
    }
    EXPECT_EQ(compared, 7);

    // The price upgrades open once their chair's speed upgrade stands at level 5.
    EXPECT_TRUE(upgradesOf("B_CHAIR_CUT_1")->Find("CHAIR_CUT_1_PRICE")->IsUnlocked()) << "speed at 12";
    const auto* second = upgradesOf("B_CHAIR_CUT_2");
    ASSERT_NE(second, nullptr);
    const auto price = second->Find("CHAIR_CUT_2_PRICE");
    const auto speed = second->Find("CHAIR_CUT_2_SPEED");
    EXPECT_FALSE(price->IsUnlocked());
    for (int level = 1; level <= 5; ++level) speed->LevelUp();
    EXPECT_TRUE(price->IsUnlocked());
    const auto statistics = container->TryResolve<modules::statistics::Primary::IStatisticsSystem>();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->GetInt("B_CHAIR_CUT_2_CHAIR_CUT_2_SPEED_LVL"), 5);
    EXPECT_EQ(statistics->GetInt("B_CHAIR_CUT_2_ALL_UPGRADES_LVL_COUNT"), 5);
}

// Left alone, the game restarts after a minute without a touch; each restart's boot loads the save and
// saves it again, locally and (the interval cleared) remotely, while the game scene that was its record's
// source is gone.
TEST_F(PlayerProgressTest, ThreeIdleRestartsInARowKeepTheSalonLocallyAndOnTheServer) {
    constexpr float kIdleDelta = 0.25f;  // the idle minute in 240 frames
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int restarts = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const bool playing = GameplayRunning(application);
        if (playing && restarts == 3 && log.Count(kRemoteSaved) >= 4) break;
        const int back = log.Count("#Salon# Back in scene Boot");
        if (back != restarts) {
            restarts = back;
            const auto preferences =
                application.engine().scenes().applicationContainer()->TryResolve<platform::IPreferences>();
            ASSERT_NE(preferences, nullptr);
            preferences->SetInt(data::save::SaveController::PLAYER_PREF_SAVE_KEY, 0);
        }
        // The idle minute runs fast only once this boot's remote save is answered (in real time), so that
        // every boot's save is counted before the next restart.
        const bool idleFast = playing && log.Count(kRemoteSaved) > restarts;
        application.Frame(idleFast ? kIdleDelta : kDelta);
        if (!idleFast) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(restarts, 3);
    ASSERT_GE(log.Count(kRemoteSaved), 4) << "each boot's save reached the server";
    EXPECT_EQ(log.Count("#CITY# Loaded successfully!"), 4);
    EXPECT_FALSE(log.Contains("#CITY# Load failed!"));
    {
        SCOPED_TRACE("local file");
        ExpectTheSalonKept(Parsed(gametest::ReadLocalSave(rig.options.dataDir)));
    }
    {
        SCOPED_TRACE("server");
        ExpectTheSalonKept(ServerSave());
    }
}

}  // namespace
}  // namespace salon::game
