/*
 * Checks which taps a filtering input module lets through to UI elements and which of its two
 * callbacks runs. Recorders on the elements and the callbacks write into one shared trace, so
 * comparing traces also checks the order between element events and callbacks. Tests set the
 * filter, clear the trace, send pointer input and compare what was written. The last two tests
 * leave pointer input aside and check how the module reaches a container, first through an
 * installer called by hand and then through a scene description in JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "core/ui/FilteredInputModule.h"
#include "core/ui/InputConstants.h"
#include "core/wiring/DIEventSystemInstaller.h"
#include "core/wiring/UiFrameworkComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/UiTestScene.h"
#include "platform/wiring/UiComponents.h"

namespace core::ui {
namespace {

using platform::Vector2;
using platform::ui::test::DragRecorder;
using platform::ui::test::Recorder;
using platform::ui::test::Trace;

// Two controls A and B (A with a child graphic), a scroll list, and the filter's callbacks counted.
class FilteredInputModuleTest : public ::testing::Test {
  public:
    void SetUp() override {
        module = scene.eventSystem->gameObject()->AddComponent<FilteredInputModule>();
        auto canvas = scene.AddCanvas("Canvas");
        auto a = scene.AddElement(canvas, "A", {0, 0, 200, 200});
        scene.AddElement(a, "AIcon", {50, 50, 100, 100});
        auto b = scene.AddElement(canvas, "B", {300, 0, 200, 200});
        auto list = scene.AddElement(canvas, "List", {0, 500, 1000, 500});
        // Only this recorder is kept, because the tests read its click counts; the others are
        // followed through the trace.
        aEvents = scene.Record(a);
        scene.Record(b);
        scene.Record<DragRecorder>(list);
        module->onTouchHandled = [this] { scene.trace.push_back("handled"); };
        module->onTouchUnhandled = [this] { scene.trace.push_back("unhandled"); };
    }

    platform::ui::test::UiTestScene scene{false};
    platform::Ref<FilteredInputModule> module;
    platform::Ref<Recorder> aEvents;
    // The icon covers 50 to 150 in both directions, so y 30 hits A itself while (100, 100) hits
    // its child.
    const Vector2 onA{100, 30};
    const Vector2 onAIcon{100, 100};
    const Vector2 onB{400, 100};
    const Vector2 onList{500, 700};
};

// Drops hover lines, which depend on where the pointer was before. It matches by substring, so an
// element whose name contains "enter" or "exit" would lose all its lines.
Trace PressesAndClicks(const Trace& trace) {
    Trace kept;
    for (const auto& line : trace) {
        if (line.find("enter") == std::string::npos && line.find("exit") == std::string::npos)
            kept.push_back(line);
    }
    return kept;
}

TEST_F(FilteredInputModuleTest, FilterDecidesWhoIsPressedAndClickedAndWhichCallbackRuns) {
    struct Row {
        const char* what;
        std::optional<std::string> filter;
        std::vector<std::string> exceptions;
        Vector2 tap;
        Trace expected;
    };
    // A tap that passes the filter ends with "handled", a blocked one leaves nothing but
    // "unhandled". A control on the exception list is the third case: it gets its full click, yet
    // neither callback runs.
    const Row rows[] = {
        {"no filter", std::nullopt, {}, onB, {"B:down", "B:up", "B:click", "handled"}},
        {"the allowed control", "A", {}, onA, {"A:down", "A:up", "A:click", "handled"}},
        {"a child graphic of the allowed control",
         "A",
         {},
         onAIcon,
         {"A:down", "A:up", "A:click", "handled"}},
        {"another control", "A", {}, onB, {"unhandled"}},
        {"a control of the exception list", "A", {"B"}, onB, {"B:down", "B:up", "B:click"}},
        {"the empty filter", "", {}, onA, {"unhandled"}},
        {"the lock-all filter", InputConstants::LOCK_ALL_FILTER, {}, onA, {"unhandled"}},
    };
    // All rows share one scene, so both filter fields and the trace are set afresh for each.
    for (const auto& row : rows) {
        module->clickableObject = row.filter;
        module->clickableWithoutCallbackObjects = row.exceptions;
        scene.trace.clear();
        scene.Click(row.tap);
        EXPECT_EQ(PressesAndClicks(scene.trace), row.expected) << row.what;
    }
}

TEST_F(FilteredInputModuleTest, TheFilterIsReadAgainAtRelease) {
    module->clickableObject = "B";
    scene.MouseDown(onA);
    module->clickableObject = InputConstants::NO_FILTER;
    scene.MouseUp();
    // The press was blocked while the filter named B, so A never saw a down. The release is judged
    // by the filter in force at that moment and still brings A an up and a click.
    EXPECT_EQ(PressesAndClicks(scene.trace), (Trace{"A:up", "A:click", "handled"}));

    // And the other way round: allowed at the press, blocked at the release.
    scene.trace.clear();
    scene.MouseDown(onA);
    // Locking during the press withholds the up as well as the click, so a control that received a
    // down cannot count on an up.
    module->Lock();
    scene.MouseUp();
    EXPECT_EQ(PressesAndClicks(scene.trace), (Trace{"A:down", "unhandled"}));
}

TEST_F(FilteredInputModuleTest, ABlockedListCannotBeDragged) {
    module->clickableObject = "A";
    scene.MouseDown(onList);
    scene.MouseMove(onList + Vector2{0, 100});
    scene.MouseMove(onList + Vector2{0, 200});
    scene.MouseUp();
    // The list has no press handler: the tap counts as one the filter swallowed.
    EXPECT_EQ(PressesAndClicks(scene.trace), Trace{"unhandled"});

    scene.trace.clear();
    module->Unlock();
    scene.MouseDown(onList);
    scene.MouseMove(onList + Vector2{0, 100});
    scene.MouseUp();
    const Trace events = PressesAndClicks(scene.trace);
    // Only the first three lines and the last are fixed; the number of drag lines in between is
    // left open.
    EXPECT_EQ(Trace(events.begin(), events.begin() + 3),
              (Trace{"List:potential-drag", "List:begin-drag", "List:drag"}));
    EXPECT_EQ(events.back(), "List:end-drag");
}

TEST_F(FilteredInputModuleTest, TwoQuickTapsCountTwoClicks) {
    scene.Click(onA);
    scene.Click(onA);
    // A pause of 0.4 s ends the run of quick taps, so the third click counts from 1 again.
    scene.engine.Step(0.4f);
    scene.Click(onA);
    EXPECT_EQ(aEvents->clickCounts, (std::vector<int>{1, 2, 1}));
}

TEST_F(FilteredInputModuleTest, IsClickableNeedsAPressOrReleaseAndATarget) {
    const auto a = scene.engine.world().Find("Canvas/A");
    const auto b = scene.engine.world().Find("Canvas/B");
    struct Row {
        std::optional<std::string> filter;
        platform::Ref<platform::GameObject> target;
        bool pressed;
        bool released;
        bool clickable;
        bool main;
    };
    module->clickableWithoutCallbackObjects = {"B"};
    // Clickable needs a target, a press or a release, and a filter that admits the target. The
    // main flag is narrower: B passes through the exception list, so it is clickable without being
    // main.
    const Row rows[] = {
        {std::nullopt, a, false, false, false, false},
        {std::nullopt, nullptr, true, true, false, false},
        {std::nullopt, a, true, false, true, true},
        {"A", a, false, true, true, true},
        {"A", b, true, true, true, false},
        {"X", a, true, true, false, false},
    };
    for (const auto& row : rows) {
        module->clickableObject = row.filter;
        // Starts as the opposite of the expected value, so the check fails if IsClickable returns
        // without writing it, also when it returns false.
        bool main = !row.main;
        EXPECT_EQ(module->IsClickable(row.target, row.pressed, row.released, main), row.clickable);
        EXPECT_EQ(main, row.main);
    }
    module->clickableObject = "";
    EXPECT_FALSE(module->isFilterEnabled());
    module->Lock();
    EXPECT_TRUE(module->isFilterEnabled());
    EXPECT_EQ(module->clickableObject, std::string(InputConstants::LOCK_ALL_FILTER));
    // Unlocking leaves no filter value at all; the name that was set before Lock is not restored.
    module->Unlock();
    EXPECT_FALSE(module->clickableObject.has_value());
}

TEST_F(FilteredInputModuleTest, AThrowingCallbackIsLoggedAndTheClickStands) {
    // The exception must not escape from the input step: it ends up in the log, and the click that
    // A received before the callback still counts.
    module->onTouchHandled = [] { throw std::runtime_error("tutorial failed"); };
    platform::LogCapture log;
    scene.Click(onA);
    EXPECT_TRUE(log.ContainsSubstring("tutorial failed"));
    EXPECT_EQ(aEvents->clickCounts.size(), 1u);
}

TEST(DIEventSystemInstallerTest, BindsTheSceneModuleAndReportsAMissingOne) {
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("EventSystem");
    auto module = object->AddComponent<FilteredInputModule>();
    auto installer = object->AddComponent<wiring::DIEventSystemInstaller>();
    installer->inputModule = module;
    platform::DiContainer container;
    container.Install(*installer);
    container.Finalize();
    EXPECT_EQ(container.Resolve<FilteredInputModule>(), module);

    platform::LogCapture log;
    // Its inputModule is never set. Installing it must log the problem and carry on without
    // throwing.
    wiring::DIEventSystemInstaller empty;
    platform::DiContainer other;
    other.Install(empty);
    EXPECT_TRUE(log.Contains("#UI# DIEventSystemInstaller has no input module to bind"));
}

TEST(UiFrameworkComponentsTest, SceneFileSetsTheFilterAndWiresTheInstaller) {
    platform::Engine engine;
    // The component types are registered before Populate, which has to turn the type names in the
    // JSON into components.
    platform::wiring::RegisterUiComponents(engine.scenes().componentRegistry());
    wiring::RegisterUiFrameworkComponents(engine.scenes().componentRegistry());
    // Objects refer to each other by id: the context names the installer, and the installer names
    // the module. The context stands before the objects it points to, so its reference can only be
    // resolved once they exist.
    const auto file = nlohmann::ordered_json::parse(R"({
      "context": {"installers": [{"ref": "installer"}]},
      "objects": [{"name": "EventSystem", "components": [
        {"type": "EventSystem"},
        {"type": "FilteredInputModule", "id": "module",
         "fields": {"clickableObject": "Play", "clickableWithoutCallbackObjects": ["Skip", "Close"], "repeatDelay": 0.3}},
        {"type": "DIEventSystemInstaller", "id": "installer", "fields": {"inputModule": {"ref": "module"}}}]}]})");
    const auto scene = std::make_shared<platform::Scene>("Ui", -1, "");
    platform::LogCapture log;
    platform::SceneLoader::Populate(engine.scenes(), scene, file);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
    ASSERT_NE(scene->container(), nullptr);
    // Getting the module from the scene's container shows the whole chain worked: the reference
    // was resolved, the installer ran and the binding was made.
    const auto module = scene->container()->Resolve<FilteredInputModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->clickableObject, std::string("Play"));
    EXPECT_EQ(module->clickableWithoutCallbackObjects, (std::vector<std::string>{"Skip", "Close"}));
    EXPECT_FLOAT_EQ(module->repeatDelay, 0.3f);
}

}  // namespace
}  // namespace core::ui
