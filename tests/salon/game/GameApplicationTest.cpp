/*
 * Boots the whole application against a local server and drives it from the splash to the game
 * scene, through a quit, a restart and a failed start. Most cases call Boot and then Frame with a
 * fixed step, so game time is theirs to spend while the server answers in real time; the others
 * hand the loop to Run. Options have to be set before the Application is built from them. Outcomes
 * are read from the application's own state and from the captured log, whose lines serve as the
 * record of what happened and how often.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "GameplayProbe.h"
#include "LocalGameRig.h"
#include "core/app/Application.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/SyncErrorEvent.h"
#include "fixtures/SaveFixtures.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace salon::game {

using core::app::Application;
using core::app::AppOptions;
namespace {

// The game against its local server, each test case on a data folder of its own.
class GameApplicationTest : public ::testing::Test {
  public:
    // Copies the rig's options once the rig's constructor has filled in the data folder, which
    // works because `rig` is declared before `options`. Later changes to the copy leave the rig
    // and its running server as they were.
    GameApplicationTest() : options(rig.options) {}

    // A fatal failure in SetUp keeps the test body from running, so no case plays without a
    // server.
    void SetUp() override { ASSERT_TRUE(rig.started); }

    Application::ComponentRegistration Components() const { return rig.connection.Registration(); }

    // Frames of a 60 Hz game until the game scene is entered, at most 20 s; the local server answers in
    // real time.
    static void RunUntilEntered(Application& application) {
        // The limit is in real time, while every frame advances the game by a fixed 1/60 s.
        // Running out of time is not reported here, so callers check gameSceneEntered()
        // afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!application.gameSceneEntered() && std::chrono::steady_clock::now() < deadline) {
            application.Frame(1.0f / 60.0f);
            // Gives the server real time to answer; without the pause the loop would spend far
            // more game frames on waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // The order of these three members matters: the log exists before the server starts and
    // outlives it, and the options are copied from the finished rig.
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    AppOptions options;
};

TEST_F(GameApplicationTest, BootsFromTheBootSceneThenEntersTheGameScene) {
    // Being local to the test, the application is destroyed before the fixture's members, so the
    // server is still up while the game shuts down. The other cases rely on the same order.
    Application application(options, Components());
    ASSERT_TRUE(application.Boot());
    auto& scenes = application.engine().scenes();
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(0), "Boot");
    EXPECT_EQ(scenes.GetSceneNameByBuildIndex(Application::kGameSceneId), "Game");
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / platform::SqlitePreferences::kDefaultFileName));
    EXPECT_EQ(application.engine().application().persistentDataPath(), options.dataDir);
    // Boot alone does not ask for the game scene; that takes frames.
    EXPECT_FALSE(application.gameSceneRequested());

    RunUntilEntered(application);
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_EQ(scenes.activeSceneName(), "Game");
    EXPECT_TRUE(log.Contains("#Salon# Pressing the enter button EnterButton"));
    EXPECT_TRUE(log.Contains("#UI# Entering scene 1 from the splash screen"));
    EXPECT_TRUE(log.Contains("#UI# Element SplashScreen finished hidding.")) << "leaving the boot scene";
    EXPECT_TRUE(log.Contains("#Salon# Entering scene 1"));
    EXPECT_TRUE(log.Contains("#Salon# Scene Game entered"));
    EXPECT_TRUE(log.ContainsSubstring("#Salon# Task graph completed in "));
    // An error or exception logged at any moment since the fixture was made fails the case, even
    // if every state check passed.
    EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Exception), 0);

    // The game scene's authored machine runs from the application's machine library.
    const auto& container = scenes.applicationContainer();
    ASSERT_NE(container, nullptr);
    // Compares the pointers: the container has to hand out the very library the application owns,
    // not another one of the same type.
    EXPECT_EQ(container->TryResolve<platform::fsm::MachineLibrary>(), application.machines());
    // RunUntilEntered stops at the first frame that finds the scene entered, so one more is run
    // before the machine's line and state are looked for.
    application.Frame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("#Fsm# The salon sign is lit"));
    const auto sign = application.engine().world().Find("SalonSign");
    ASSERT_NE(sign, nullptr);
    const auto machine = sign->GetComponent<platform::fsm::MachineComponent>();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->GetMachine(), nullptr);
    EXPECT_EQ(machine->GetMachine()->ActiveStateName(), "On");
}

// As `make run` plays it with no window: the splash pressed by itself, the returning player's salon with the
// top bar in its interface, then the back key's quit confirmation confirmed, and the run ends by itself.
TEST_F(GameApplicationTest, AHeadlessRunReachesTheSalonWithItsTopBarAndEndsOnceTheQuitIsConfirmed) {
    // Written before the application exists, so that its start finds the save. The folder is the
    // rig's, as this case leaves `dataDir` unchanged.
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, options.dataDir));
    constexpr double kGuardSeconds = 60;  // the script below ends the game long before
    options.seconds = kGuardSeconds;
    Application application(options, Components());
    auto& engine = application.engine();
    auto& input = engine.input();
    // These live outside the hook because they are filled in at step 0 and read in later frames.
    platform::Ref<ui::hud::VeskoHeaderWidget> header;
    platform::Ref<ui::framework::ChoicePopup> quitPopup;
    bool headerInTree = false;
    int settled = 0;
    int step = 0;
    // Run owns the loop, so the test acts from inside each frame. The script is a small state
    // machine: `return` keeps the current step for the next frame, `break` moves on by one, and no
    // frame takes more than one step.
    const auto script = engine.AddFrameHook(platform::FramePhase::Present, [&] {
        auto& world = engine.world();
        switch (step) {
            case 0: {  // the salon with its interface
                // `settled` counts only frames in which gameplay runs, since the left side is
                // tested first. The first 59 return and the 60th goes on; if the checks below then
                // fail, they are tried again on each later frame.
                if (!gametest::GameplayRunning(application) || ++settled < 60) return;
                const auto systems = world.FindObjectsOfType<ui::framework::VeskoUISystem>();
                const auto popups = world.FindObjectsOfType<ui::framework::ChoicePopup>(true);
                const auto headers = world.FindObjectsOfType<ui::hud::VeskoHeaderWidget>();
                // None or several of a kind means waiting another frame. If that never changes,
                // the time guard ends the run and the final step count shows it.
                if (systems.size() != 1 || popups.size() != 1 || headers.size() != 1) return;
                quitPopup = popups.front();
                header = headers.front();
                // Stored now because the check comes after Run has returned. Both sides are
                // compared as IHeaderWidget pointers, since a base part may have a different
                // address from the whole object.
                headerInTree =
                    systems.front()->Header() == static_cast<ui::framework::IHeaderWidget*>(header.Get()) &&
                    header->gameObject()->path().starts_with("GameUI/");
                // Press and release are separate steps, so the key stays down from one frame to
                // the next. The mouse click below is split the same way.
                input.PressKey(platform::KeyCode::Escape);
                break;
            }
            case 1:
                input.ReleaseKey(platform::KeyCode::Escape);
                break;
            case 2: {  // the quit confirmation, shown to its end: its confirm button clicked
                // The button's rectangle is read only after the transition has ended, so the
                // pointer is aimed at its final place.
                if (!quitPopup->IsVisible || quitPopup->IsTransitioning) return;
                const auto rect =
                    quitPopup->confirmButton->gameObject()->GetComponent<platform::ui::RectTransform>();
                input.MoveMouse(rect->worldRect().center());
                break;
            }
            case 3:
                input.PressMouseButton(0);
                break;
            case 4:
                input.ReleaseMouseButton(0);
                break;
            default:
                // Step 5 lands here and is never raised further, so the count stays at 5 however
                // many frames the quit takes.
                return;
        }
        ++step;
    });
    const auto startedAt = std::chrono::steady_clock::now();
    const std::atomic<bool> stop{false};
    // Zero is also the result when the time runs out, and isQuitting() is true then too, so the
    // step count and the elapsed time are what tell a confirmed quit from the guard.
    EXPECT_EQ(application.Run(stop), 0);
    const auto ran = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    EXPECT_TRUE(log.Contains("#Salon# Pressing the enter button EnterButton"));
    EXPECT_TRUE(headerInTree) << "the top bar is the interface's header, shown";
    EXPECT_EQ(step, 5) << "the script ran to its end";
    EXPECT_TRUE(engine.application().isQuitting());
    // With a guard of 60 s the run must take less than 55 s.
    EXPECT_LT(ran, kGuardSeconds - 5) << "the game ended by itself, not by the guard";
    EXPECT_EQ(log.Count(platform::LogType::Error) + log.Count(platform::LogType::Exception), 0);
}

TEST_F(GameApplicationTest, WithoutTheAutomaticPressTheGameWaitsOnTheSplashUntilTheButtonIsPressed) {
    options.autoEnter = false;
    Application application(options, Components());
    ASSERT_TRUE(application.Boot());
    // 600 frames of 1/60 s are 10 s of game time, run without pauses because nothing is expected
    // to happen.
    for (int i = 0; i < 600; ++i) application.Frame(1.0f / 60.0f);
    auto& engine = application.engine();
    EXPECT_EQ(engine.scenes().activeSceneName(), "Boot");
    EXPECT_FALSE(application.gameSceneRequested());
    const auto splash = engine.world().Find("SplashScreen");
    ASSERT_NE(splash, nullptr);
    const auto userId =
        engine.world().Find("SplashScreen/VersionArea/UserIdLabel")->GetComponent<platform::ui::Text>();
    EXPECT_FALSE(userId->text.empty()) << "the account is shown";

    // A press anywhere but on the button does nothing; on the button it enters the game.
    auto& input = engine.input();
    // This point has to lie outside the button's rectangle for the check below to mean anything.
    input.MoveMouse({10, 10});
    input.PressMouseButton(0);
    application.Frame(1.0f / 60.0f);
    input.ReleaseMouseButton(0);
    application.Frame(1.0f / 60.0f);
    EXPECT_FALSE(application.gameSceneRequested());
    const auto button =
        engine.world().Find("SplashScreen/EnterButton")->GetComponent<platform::ui::RectTransform>();
    input.MoveMouse(button->worldRect().center());
    input.PressMouseButton(0);
    application.Frame(1.0f / 60.0f);
    input.ReleaseMouseButton(0);
    // The release above has had no frame yet; the first one run in here delivers it.
    RunUntilEntered(application);
    EXPECT_TRUE(application.gameSceneEntered());
    // Only the automatic press writes this line, so its absence shows that the mouse click entered
    // the game.
    EXPECT_FALSE(log.ContainsSubstring("#Salon# Pressing"));
}

TEST_F(GameApplicationTest, APlayersClicksFromTheSplashsShowOnEnterTheGameOnce) {
    // The automatic press comes as well, once the splash has shown.
    Application application(options, Components());
    ASSERT_TRUE(application.Boot());
    // One deadline covers both loops: time spent waiting for the splash is taken from the
    // clicking.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!log.Contains("#UI# Trying to show element SplashScreen") &&
           std::chrono::steady_clock::now() < deadline) {
        application.Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loop also ends on a time-out, so the line is checked again before the button is looked
    // up.
    ASSERT_TRUE(log.Contains("#UI# Trying to show element SplashScreen"));
    auto& engine = application.engine();
    // Where the button is: the boot scene and its splash go once the game scene is in.
    const auto button = engine.world()
                            .Find("SplashScreen/EnterButton")
                            ->GetComponent<platform::ui::RectTransform>()
                            ->worldRect()
                            .center();
    // A click every other frame while the splash shows, while the game scene loads and once it is in.
    auto& input = engine.input();
    // Counts down only once the game scene is in: 120 frames, or 2 s of game time, in which 60
    // more presses could start a second entry.
    int afterEntered = 120;
    for (int frame = 0; afterEntered > 0 && std::chrono::steady_clock::now() < deadline; ++frame) {
        input.MoveMouse(button);
        // Frame 0 presses, frame 1 releases, frame 2 presses again, and so on.
        if (frame % 2 == 0) {
            input.PressMouseButton(0);
        } else {
            input.ReleaseMouseButton(0);
        }
        application.Frame(1.0f / 60.0f);
        if (application.gameSceneEntered()) --afterEntered;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_EQ(log.Count("#UI# Entering scene 1 from the splash screen"), 1);
    EXPECT_EQ(log.Count("#Salon# Entering scene 1"), 1);
    EXPECT_EQ(log.Count("#Salon# Scene Game entered"), 1);
    // Extra clicks must be dropped before they turn into a scene request; even one that was
    // refused would fail here.
    EXPECT_FALSE(log.Contains("EnterScene ignored, already changing scene"));
}

TEST_F(GameApplicationTest, ARestartReturnsToTheSplashWhoseButtonIsPressedAgain) {
    Application application(options, Components());
    ASSERT_TRUE(application.Boot());
    RunUntilEntered(application);
    ASSERT_TRUE(application.gameSceneEntered());
    const auto bus = application.engine()
                         .scenes()
                         .applicationContainer()
                         ->Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    // This event is what sets off the restart; the test asks for it in no other way.
    bus->Notify(core::messaging::SyncErrorEvent(42));
    // The game scene has to be left first. RunUntilEntered returns at once while
    // gameSceneEntered() is still true, and would then wait for nothing.
    for (int i = 0; i < 600 && application.gameSceneEntered(); ++i) application.Frame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("#Salon# Back in scene Boot"));
    RunUntilEntered(application);
    EXPECT_TRUE(application.gameSceneEntered());
    // The log is not cleared in between, so 2 is the first entry plus the one after the restart.
    EXPECT_EQ(log.Count("#Salon# Pressing the enter button EnterButton"), 2);
    EXPECT_EQ(log.Count("#Salon# Scene Game entered"), 2);
}

TEST_F(GameApplicationTest, TaskLogsAreWrittenOnlyWhenAskedFor) {
    for (const bool taskLogs : {false, true}) {
        SCOPED_TRACE(taskLogs ? "on" : "off");
        // Drops the previous round's lines, which would otherwise count towards this one.
        log.Clear();
        options.taskLogs = taskLogs;
        // Built inside the loop, so each application is gone before the next starts on the same
        // data folder.
        Application application(options, Components());
        ASSERT_TRUE(application.Boot());
        RunUntilEntered(application);
        const auto& lines = log.Entries();
        const bool taskLines = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line.message.starts_with("#Tasks# ");
        });
        // Checks both directions: one such line is enough when they are on, and not a single one
        // may appear when they are off.
        EXPECT_EQ(taskLines, taskLogs);
    }
}

TEST_F(GameApplicationTest, ADataFolderThatCannotBeMadeStopsTheStartWithALine) {
    // The temporary stream is closed at the end of this statement, so the file is on disk. A
    // folder cannot be made beneath a regular file, whatever rights the user has.
    std::ofstream(rig.Folder() / "file") << "not a folder";
    // Only the application's copy changes; the rig's server already runs on its own folder.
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
    // Each row gives exactly one reason to end: a time limit of zero with no stop, or a stop
    // already set with no time limit.
    for (const auto& row : std::vector<Case>{{"no time", 0.0, false}, {"stop asked", std::nullopt, true}}) {
        SCOPED_TRACE(row.name);
        options.seconds = row.seconds;
        Application application(options, Components());
        const std::atomic<bool> stop{row.stop};
        EXPECT_EQ(application.Run(stop), 0);
        EXPECT_TRUE(application.engine().application().isQuitting());
        // Both reasons are looked at before the first frame, so none is run.
        EXPECT_EQ(application.engine().clock().frameCount(), 0);
        EXPECT_TRUE(log.ContainsSubstring("#Salon# Stopped after "));
    }
}

}  // namespace
}  // namespace salon::game
