// The game booted headless against its local server, through the authored boot and game scenes, from a
// fixture save.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameRig.h"
#include "core/app/Application.h"
#include "data/save/AESDataEncoder.h"
#include "data/save/SaveEncoderSettings.h"
#include "fixtures/SaveFixtures.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game {
namespace {

using core::app::Application;
using gametest::GameContainer;

// Writes the fixture, with the given members replaced, as the local save of the rig's data folder.
bool WriteSave(std::string_view fixture, const gametest::LocalGameRig& rig, const nlohmann::json& changes) {
    // Works on the fixture's plain text: parse it, swap members, encode it as the game's saves
    // are, and write it where the game looks. A missing fixture, missing keys or a failed write
    // gives false; text that is not valid JSON makes the parse throw.
    const auto text = gametest::ReadSaveFixture(fixture);
    if (!text) return false;
    // The ordered type keeps the members in the fixture's order, where plain `json` would sort
    // them by name.
    auto document = nlohmann::ordered_json::parse(*text);
    // Works on top-level members only: a value replaces the whole member, and a name not yet
    // present is added. With {"gameTime": 2200} all the rest of the save stays as it was.
    for (const auto& [key, value] : changes.items()) document[key] = value;
    const auto keys = data::save::SaveEncoderSettings::Load();
    if (!keys) return false;
    const data::save::AESDataEncoder encoder(keys->EncodeKey, keys->Salt);
    const auto bytes = encoder.EncodeData(document.dump());
    const auto file = rig.SaveFile();
    // Does nothing if the folder is already there.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Reports the stream's state after the write; the file is closed as `out` goes out of scope on
    // return, before the caller builds the game.
    return static_cast<bool>(out);
}

// Runs the game on the rig's own options, with no copy in between, so a test changes `rig.options`
// before it builds its Application.
class GameBootTest : public ::testing::Test {
  public:
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // Frames of a 60 Hz game until gameplay runs, at most 20 s; the local server answers in real time.
    void BootToGameplay(Application& application) {
        // ASSERT_ macros return from this helper only, not from the test that called it, so the
        // test's own null checks still matter after a failed boot.
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    }

    // The tasks of the game scene's start-up set in the order they completed.
    std::vector<std::string> CompletedGameTasks() const {
        // Reads the names out of the log, so it stays empty unless `taskLogs` was on. Tasks that
        // completed before the game scene was asked for are left out by `inGame`, which is never
        // reset.
        std::vector<std::string> order;
        bool inGame = false;
        for (const auto& line : log.Entries()) {
            if (line.message == "#Salon# Entering scene 1") inGame = true;
            const std::string prefix = "#Tasks# ";
            // In "#Tasks# TaskLoadGame completed. Start: ..." the prefix takes 8 characters and
            // this finds position 20, so the 12 characters from 8 on are the name.
            const auto done = line.message.find(" completed. Start: ");
            if (inGame && line.message.starts_with(prefix) && done != std::string::npos)
                order.push_back(line.message.substr(prefix.size(), done - prefix.size()));
        }
        return order;
    }

    // Declared before the rig, so it also covers the server's start and stop.
    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

TEST_F(GameBootTest, AReturningPlayerComesBackToTheSalonAsSavedWithTheReceptionOpenAtOpeningTime) {
    // Saved at 22:00, after the "open" window (9:00 to 21:00).
    ASSERT_TRUE(WriteSave(gametest::kReturningPlayerSave, rig, {{"gameTime", 2200}}));
    // Comes after the save is written, which the start-up then loads.
    Application application(rig.options, rig.connection.Registration());
    BootToGameplay(application);

    auto& scenes = application.engine().scenes();
    EXPECT_EQ(scenes.activeSceneName(), "Game");
    EXPECT_TRUE(scenes.IsSceneLoaded("Salon_CITY_01")) << "the city scene is loaded beside the game scene";
    const auto container = GameContainer(application);
    ASSERT_NE(container, nullptr);
    const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
    ASSERT_NE(zones, nullptr);
    // Zones at level 0 are listed too: they must be found like the others, not be missing from the
    // system.
    const struct {
        const char* id;
        int level;
    } expected[] = {{"B_RECEPTION_AREA", 2}, {"B_WAITING_AREA", 2}, {"B_SHAMPOO_CHAIR_1", 1},
                    {"B_CHAIR_CUT_1", 2},    {"B_CHAIR_CUT_2", 1},  {"B_CHAIR_CUT_3", 0},
                    {"B_TAVERN_AREA", 0},    {"B_SELLING_STAND", 0}};
    for (const auto& zone : expected) {
        SCOPED_TRACE(zone.id);
        const auto found = zones->Find(zone.id);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->model()->level, zone.level);
    }
    const auto reception = container->TryResolve<time::ReceptionService>();
    ASSERT_NE(reception, nullptr);
    EXPECT_TRUE(reception->IsOpen);
    EXPECT_FALSE(reception->ReceptionByAreas.empty());
    const auto clock = container->TryResolve<modules::time::Primary::ITimeService>();
    ASSERT_NE(clock, nullptr);
    // Times are written as hours times 100 plus minutes, so 900 is 9:00 and 910 is 9:10. The saved
    // 2200 lies outside 900 to 2100, so a clock left as saved would fail the upper bound.
    EXPECT_GE(clock->GameTime(), 900);
    EXPECT_LT(clock->GameTime(), 910) << "the clock moved to the opening time, then ran a few frames";
    EXPECT_TRUE(log.ContainsSubstring("#CITY# Loaded successfully!"));

    // The saved staff fits the salon: every employee saved as working works, at its saved priority.
    const auto employees = container->TryResolve<rules::IEmployeesSystem>();
    ASSERT_NE(employees, nullptr);
    // Expectations come from the fixture itself, so they follow when it is edited. WriteSave has
    // already read the same fixture, and its change to `gameTime` does not touch the staff.
    const auto saved = nlohmann::json::parse(*gametest::ReadSaveFixture(gametest::kReturningPlayerSave));
    for (const auto& [id, record] : saved["people"]["employees"].items()) {
        // Employees not saved as working are passed over; nothing is claimed about them.
        if (!record["isWorking"].get<bool>()) continue;
        // The key in the save is matched against the employee's template id.
        const auto working = employees->FindFirst(
            [&id](const rules::EmployeeController& employee) { return employee.TemplateId() == id; });
        ASSERT_NE(working, nullptr) << id << " is saved as working";
        EXPECT_EQ(working->EmployeeModel().Priority, record["priority"].get<unsigned>()) << id;
    }
    // The start-up shows the HUD through its transition.
    for (int i = 0; i < 30; ++i) application.Frame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("#UI# Element MainMenu finished showing."))
        << "the start-up shows the main menu";
    // Gathers the messages in one string so that a failure prints all of them, not just a number.
    std::string errors;
    for (const auto& line : log.Entries())
        if (line.type == platform::LogType::Error || line.type == platform::LogType::Exception)
            errors += line.message + "\n";
    EXPECT_EQ(errors, "");
}

TEST_F(GameBootTest, TheStartUpTasksCompleteInTheOrderTheirDataForces) {
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    // Without this the log holds no task lines and every lookup below would fail.
    rig.options.taskLogs = true;
    Application application(rig.options, rig.connection.Registration());
    BootToGameplay(application);
    // Lets tasks that finish after gameplay has begun complete as well.
    for (int i = 0; i < 30; ++i) application.Frame(1.0f / 60.0f);

    const auto order = CompletedGameTasks();
    // Gives a task's place in the completion order. A missing task is reported by name and gets
    // the place after the last one, so it can never pass as the earlier of a pair.
    const auto at = [&](const char* task) {
        const auto found = std::ranges::find(order, task);
        EXPECT_NE(found, order.end()) << task << " did not complete";
        return found - order.begin();
    };
    // Only pairs that must hold are listed, not one full sequence. TaskTryStartTutorial and
    // TaskSetUpFirstSession both follow TaskShowMainMenu, for instance, but may complete in either
    // order.
    const std::pair<const char*, const char*> before[] = {
        {"TaskLoadGame", "TaskInitializeGame"},
        {"TaskInitializeGame", "TaskLoadCurrentCity"},
        {"TaskLoadCurrentCity", "TaskSimulatePositions"},
        {"TaskSimulatePositions", "TaskSimulateOffline"},
        {"TaskSimulateOffline", "TaskStartGame"},
        {"TaskStartGame", "TaskShowMainMenu"},
        {"TaskShowMainMenu", "TaskTryStartTutorial"},
        {"TaskStartGame", "TaskSetUpFirstSession"},
        {"TaskShowMainMenu", "TaskSetUpFirstSession"},
        {"TaskSetUpFirstSession", "TaskTryShowWelcomeMenu"},
        {"TaskSimulateOffline", "TaskTryShowWelcomeMenu"},
    };
    for (const auto& [first, then] : before) EXPECT_LT(at(first), at(then)) << first << " before " << then;
    // These two only have to complete; the lookup checks that, and their place is discarded.
    for (const char* independent : {"TaskUnloadStartScene", "TaskLoadVolumeData"}) (void)at(independent);
}

}  // namespace
}  // namespace salon::game
