// The tutorials in the booted game: a new game's first chapter leads into INTRO, which runs to its end under
// taps on its lines with its marker over the reception and the chair, STORY follows once chapter 2 unlocks,
// and a restart half-way through a tutorial keeps its progress.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/app/Application.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/ZoneController.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/tutorials/VeskoTutorialView.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"
#include "salon/ui/hud/widgets/StoriesDisplayerWidget.h"

namespace {

using core::app::Application;
using salon::game::tutorials::VeskoTutorialView;

constexpr float kFrame = 1.0f / 60.0f;

// Errors and exceptions a log holds, one per line.
std::string Errors(const platform::LogCapture& log) {
    std::string errors;
    for (const auto& line : log.Entries())
        if (line.type == platform::LogType::Error || line.type == platform::LogType::Exception)
            errors += line.message + "\n";
    return errors;
}

// The running tutorial as the scene shows it: its view's object is active.
struct Running {
    std::string id;
    std::string state;
};

Running RunningTutorial(Application& app) {
    for (const auto& view : app.engine().world().FindObjectsOfType<VeskoTutorialView>(true)) {
        const auto* live = view.Get();
        if (!live || !live->gameObject()->activeInHierarchy()) continue;
        const auto* machine = live->gameObject()->GetComponent<platform::fsm::MachineComponent>().Get();
        return {live->TutorialId(),
                machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string()};
    }
    return {};
}

// The world marker's position while it is shown.
std::optional<platform::Vector3> WorldPointerAt(Application& app) {
    const auto pointer = app.engine().world().FindObjectOfType<salon::game::tutorials::WorldPointer>(true);
    const auto* live = pointer.Get();
    if (!live || !live->gameObject()->activeInHierarchy()) return std::nullopt;
    return live->gameObject()->transform().position();
}

bool ScreenPointerShown(Application& app) {
    const auto pointer = app.engine().world().FindObjectOfType<salon::game::tutorials::ScreenPointer>(true);
    const auto* live = pointer.Get();
    return live && live->gameObject()->activeInHierarchy() && live->IsVisible();
}

// Where a world pointer over the zone stands: its zoom point, or its view, lifted as the machines lift it.
platform::Vector3 PointerSpotOf(const std::shared_ptr<platform::DiContainer>& container,
                                const std::string& id) {
    const auto zone = std::dynamic_pointer_cast<salon::rules::VeskoZoneController>(
        container->TryResolve<modules::zones::Primary::IZonesSystem>()->Find(id));
    const auto* view = zone ? dynamic_cast<const salon::rules::VeskoZoneView*>(zone->View().Get()) : nullptr;
    if (!view) return {};
    const auto* zoom = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    auto at = zoom ? zoom->position() : view->gameObject()->transform().position();
    at.y += 1.5f;
    return at;
}

float Distance(platform::Vector3 a, platform::Vector3 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// A new account on its own local server, booted as `salon` boots it.
struct TutorialGame {
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    std::unique_ptr<Application> app;

    bool Boot() {
        if (!rig.started) return false;
        app = std::make_unique<Application>(rig.options, rig.connection.Registration());
        return app->Boot();
    }
    [[nodiscard]] std::shared_ptr<platform::DiContainer> Container() const {
        return gametest::GameContainer(*app);
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Get() const {
        const auto container = Container();
        return container ? container->TryResolve<T>() : nullptr;
    }
    // 60 Hz frames until `done` holds, at most `frames`; real sleeps let the local server answer.
    bool FramesUntil(const std::function<bool()>& done, int frames = 3600) {
        for (int i = 0; i < frames && !done(); ++i) {
            app->Frame(kFrame);
            if (i % 60 == 59) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Taps the guide's line as a player does until the tutorial has left `state`: the first tap completes
    // the typing, the next dismisses it.
    bool TapDialogUntilLeaving(const std::string& state) {
        return FramesUntil([&] {
            if (RunningTutorial(*app).state != state) return true;
            app->Frame(kFrame * 10);
            gametest::TapDialog(*app);
            return false;
        });
    }
    bool BootIntoIntro() {
        if (!Boot()) return false;
        if (!FramesUntil([&] { return gametest::CutScenePlaying(*app); }, 1200)) return false;
        return gametest::FramesThroughCutScene(*app) &&
               FramesUntil([&] { return RunningTutorial(*app).state == "Welcome"; }, 120);
    }
};

TEST(TutorialsInGame, AfterTheFirstChapterIntroRunsToItsEndUnderTapsAndStoryFollowsByItsRule) {
    TutorialGame game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.FramesUntil([&] { return gametest::CutScenePlaying(*game.app); }, 1200));
    // The cut-scene holds the gate shut: the start-up task started nothing.
    const auto tutorials = game.Get<modules::tutorials::Primary::ITutorialsService>();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_FALSE(tutorials->IsAnyTutorialRunning());
    ASSERT_TRUE(gametest::FramesThroughCutScene(*game.app));

    // The chapter's end opens the gate on INTRO, which stops the clock and greets the player.
    ASSERT_TRUE(game.FramesUntil([&] { return RunningTutorial(*game.app).state == "Welcome"; }, 120));
    EXPECT_EQ(RunningTutorial(*game.app).id, "INTRO");
    const auto gate = game.Get<salon::game::tutorials::VeskoTutorialsHelper>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->IsLockedByTutorial(salon::game::tutorials::eTutorialLock::TIME_FLOW));
    ASSERT_TRUE(game.TapDialogUntilLeaving("Welcome"));

    // The marker shows the reception, then the chair.
    const auto container = game.Container();
    ASSERT_EQ(RunningTutorial(*game.app).state, "Salon");
    game.FramesUntil([] { return false; }, 70);
    ASSERT_TRUE(WorldPointerAt(*game.app).has_value());
    EXPECT_LT(Distance(*WorldPointerAt(*game.app), PointerSpotOf(container, "B_RECEPTION_CARPET")), 0.01f);
    ASSERT_TRUE(game.TapDialogUntilLeaving("Salon"));
    ASSERT_EQ(RunningTutorial(*game.app).state, "Chair");
    game.FramesUntil([] { return false; }, 70);
    ASSERT_TRUE(WorldPointerAt(*game.app).has_value());
    EXPECT_LT(Distance(*WorldPointerAt(*game.app), PointerSpotOf(container, "B_CHAIR_CUT_1")), 0.01f);
    EXPECT_FALSE(gate->IsLockedByTutorial(salon::game::tutorials::eTutorialLock::TIME_FLOW));

    // The line dismissed, the salon runs: the stylist at the chair built from the start serves the client
    // the first session put at the reception, with no help from the test.
    const auto currency = game.Get<salon::rules::ICurrencyService>();
    ASSERT_NE(currency, nullptr);
    const auto chair = std::dynamic_pointer_cast<salon::rules::VeskoZoneController>(
        container->TryResolve<modules::zones::Primary::IZonesSystem>()->Find("B_CHAIR_CUT_1"));
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(chair->IsUsable());
    const auto employees = game.Get<salon::rules::IEmployeesSystem>();
    ASSERT_NE(employees, nullptr);
    EXPECT_EQ(employees->TotalEmployeesWorking(), 1) << "the main character works from the start";
    // Taps dismiss the line; the client's arrival at the chair moves the tutorial on.
    ASSERT_TRUE(game.TapDialogUntilLeaving("Chair"));
    EXPECT_EQ(RunningTutorial(*game.app).state, "Attended");
    game.FramesUntil([] { return false; }, 70);
    EXPECT_FALSE(WorldPointerAt(*game.app).has_value()) << "the marker hides once the client is attended";
    const auto moneyBefore = currency->MoneyAmount();
    ASSERT_TRUE(game.FramesUntil([&] { return RunningTutorial(*game.app).state == "Cut"; }, 60 * 120));
    ASSERT_EQ(RunningTutorial(*game.app).state, "Cut");
    ASSERT_TRUE(game.TapDialogUntilLeaving("Cut"));
    ASSERT_TRUE(game.FramesUntil([&] { return !tutorials->IsAnyTutorialRunning(); }, 120));
    const auto progress = game.Get<modules::tutorials::Secondary::ITutorialProgressService>();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->IsCompleted("INTRO"));
    EXPECT_GE(currency->MoneyAmount(), moneyBefore + 500) << "INTRO's gift";
    EXPECT_TRUE(gate->Locks().empty());

    // Nothing else is due until chapter 2 unlocks: its reputation need starts STORY, whose hand shows the
    // story on the HUD; a tap on it plays the chapter and ends the tutorial.
    game.FramesUntil([] { return false; }, 120);
    EXPECT_FALSE(tutorials->IsAnyTutorialRunning());
    currency->AddReputation(1000, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    game.Get<salon::rules::IStorySystem>()->RefreshUnlockedStories();
    ASSERT_TRUE(game.FramesUntil([&] { return RunningTutorial(*game.app).state == "Explain"; }, 120));
    EXPECT_EQ(RunningTutorial(*game.app).id, "STORY");
    ASSERT_TRUE(game.TapDialogUntilLeaving("Explain"));
    EXPECT_EQ(RunningTutorial(*game.app).state, "Point");
    // The hand shows the chapter's element on the HUD's stories tab; the player opens the tab and taps it,
    // which plays the chapter.
    game.FramesUntil([] { return false; }, 30);
    EXPECT_TRUE(ScreenPointerShown(*game.app));
    const auto tab = game.app->engine().world().FindObjectOfType<salon::ui::hud::StoriesDisplayerWidget>();
    ASSERT_NE(tab.Get(), nullptr);
    ASSERT_EQ(tab->Elements().size(), 1u);
    auto* element = tab->Elements().front().Get();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->gameObject()->name(), "StoryElementWidget");
    EXPECT_EQ(element->StoryID(), "MAIN_CHAPTER_2");
    ASSERT_NE(tab->storiesDisplayerButton.Get(), nullptr);
    tab->storiesDisplayerButton->onClick.Invoke();
    game.FramesUntil([] { return false; }, 60);
    EXPECT_TRUE(tab->StoriesTabIsIn());
    element->onClick.Invoke();
    ASSERT_TRUE(game.FramesUntil([&] { return progress->IsCompleted("STORY"); }, 600));
    EXPECT_TRUE(gametest::CutScenePlaying(*game.app)) << "chapter 2 plays";
    game.FramesUntil([] { return false; }, 10);
    EXPECT_FALSE(ScreenPointerShown(*game.app));
    EXPECT_EQ(Errors(game.log), "");
}

TEST(TutorialsInGame, ARestartHalfWayThroughIntroKeepsItsStepAndStartsItAgain) {
    TutorialGame game;
    ASSERT_TRUE(game.BootIntoIntro());
    ASSERT_TRUE(game.TapDialogUntilLeaving("Welcome"));
    ASSERT_TRUE(game.TapDialogUntilLeaving("Salon"));
    ASSERT_EQ(RunningTutorial(*game.app).state, "Chair");
    // A move to the background saves.
    game.app->engine().application().SetPaused(true);
    game.app->Frame(kFrame);
    game.app.reset();

    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(*game.app));
    ASSERT_TRUE(game.FramesUntil([&] { return RunningTutorial(*game.app).id == "INTRO"; }, 120));
    ASSERT_TRUE(game.FramesUntil([&] { return !RunningTutorial(*game.app).state.empty(); }, 120));
    EXPECT_FALSE(gametest::CutScenePlaying(*game.app)) << "chapter 1 stays played";
    const auto progress = game.Get<modules::tutorials::Secondary::ITutorialProgressService>();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->IsCompleted("INTRO"));
    const auto record = progress->GeneratePersistentData();
    ASSERT_TRUE(record.tutorialsSteps.contains("INTRO"));
    EXPECT_EQ(record.tutorialsSteps.at("INTRO"), 1);
    EXPECT_EQ(RunningTutorial(*game.app).state, "Welcome");
    EXPECT_EQ(Errors(game.log), "");
}

}  // namespace
