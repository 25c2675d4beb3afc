#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameRig.h"
#include "core/app/Application.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/SceneManager.h"

namespace salon::game {

using core::app::Application;
using core::app::AppOptions;
namespace {

// The game against its local server, each test case on a data folder of its own.
class GameApplicationTest : public ::testing::Test {
  protected:
    GameApplicationTest() : options(rig.options) {}

    void SetUp() override { ASSERT_TRUE(rig.started); }

    Application::ComponentRegistration Components() const { return rig.connection.Registration(); }

    // Frames of a 60 Hz game until the game scene is entered, at most 20 s; the local server answers in
    // real time.
    static void RunUntilEntered(Application& application) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!application.gameSceneEntered() && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
    AppOptions options;
};

TEST_F(GameApplicationTest, BootsFromTheBootSceneThenEntersTheGameScene) {
    Application application(options, Components());
    ASSERT_TRUE(application.Boot());
    auto& scenes = application.engine().scenes();
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(0), "Boot");
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(Application::kGameSceneId), "Game");
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / platform::SqlitePreferences::kDefaultFileName));
    EXPECT_EQ(application.engine().application().persistentDataPath(), options.dataDir);
    EXPECT_FALSE(application.gameSceneRequested());

    RunUntilEntered(application);
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_EQ(scenes.activeSceneName(), "Game");
    EXPECT_TRUE(log.Contains("#Salon# Entering scene 1"));
    EXPECT_TRUE(log.Contains("#Salon# Scene Game entered"));
    EXPECT_TRUE(log.ContainsSubstring("#Salon# Task graph completed in "));
    EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Exception), 0);
}

TEST_F(GameApplicationTest, TaskLogsAreWrittenOnlyWhenAskedFor) {
    for (const bool taskLogs : {false, true}) {
        SCOPED_TRACE(taskLogs ? "on" : "off");
        log.Clear();
        options.taskLogs = taskLogs;
        Application application(options, Components());
        ASSERT_TRUE(application.Boot());
        RunUntilEntered(application);
        const auto& lines = log.Entries();
        const bool taskLines = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.message.starts_with("#Tasks# ");
        });
        EXPECT_EQ(taskLines, taskLogs);
    }
}

TEST_F(GameApplicationTest, ADataFolderThatCannotBeMadeStopsTheStartWithALine) {
    std::ofstream(rig.Folder() / "file") << "not a folder";
    options.dataDir = rig.Folder() / "file" / "data";
    Application application(options, Components());
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop), 1);
    EXPECT_TRUE(log.ContainsSubstring("#Salon# Cannot create the data folder"));
}

TEST_F(GameApplicationTest, RunEndsWhenTheTimeIsUpOrAStopIsAskedAndQuits) {
    struct Case {
        const char* name;
        std::optional<double> seconds;
        bool stop;
    };
    for (const auto& row : std::vector<Case>{{"no time", 0.0, false}, {"stop asked", std::nullopt, true}}) {
        SCOPED_TRACE(row.name);
        options.seconds = row.seconds;
        Application application(options, Components());
        const std::atomic<bool> stop{row.stop};
        EXPECT_EQ(application.Run(stop), 0);
        EXPECT_TRUE(application.engine().application().isQuitting());
        EXPECT_EQ(application.engine().clock().frameCount(), 0);
        EXPECT_TRUE(log.ContainsSubstring("#Salon# Stopped after "));
    }
}

}  // namespace
}  // namespace salon::game
