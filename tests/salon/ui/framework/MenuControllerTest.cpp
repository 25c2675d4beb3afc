/*
 * Checks how a MenuController brackets the UI system's opening and closing of its view with its
 * own hooks. Controller, view and gameplay events append to one list, so a single comparison fixes
 * the order across all three. Tests compare that list right after a call and again after a few
 * frames, which separates immediate hooks from those that wait for the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log/LogCapture.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/framework/UiRig.h"

namespace salon::ui::framework {
namespace {

using uitest::Trace;

// Overrides each hook with a note in the trace, which it points to but does not own.
class TestController : public MenuController<uitest::TestScreen> {
  public:
    explicit TestController(Trace& trace) : trace_(&trace) {}

  protected:
    void InitializeInternal() override { Note("controller Initialize"); }
    void DisposeInternal() override { Note("controller Dispose"); }
    void SubscribeToEventsInternal() override { Note("controller Subscribe"); }
    void UnSubscribeToEventsInternal() override { Note("controller UnSubscribe"); }
    void PreShow() override { Note("controller PreShow"); }
    void PostShow() override { Note("controller PostShow"); }
    void PreHide() override { Note("controller PreHide"); }
    void PostHide() override { Note("controller PostHide"); }

  private:
    void Note(const char* what) { trace_->push_back(what); }
    Trace* trace_;
};

// The controller, its view and the gameplay listener write into one trace.
struct MenuControllerTest : ::testing::Test {
    void SetUp() override {
        rig.ui->Initialize();
        view = rig.AddScreen("View");
        // The view gets the same list that the gameplay events record into.
        view->trace = &trace();
        controller = std::make_shared<TestController>(trace());
        controller->InjectDependencies(view, rig.ui);
        controller->Initialize();
        // Drops the entries made during set-up, so that each test compares against its own calls
        // alone.
        trace().clear();
    }
    Trace& trace() { return rig.gameplayEvents->heard; }

    // Owns the trace that the controller and view point to; as the first member it is destroyed
    // last.
    uitest::UiRig rig;
    platform::Ref<uitest::TestScreen> view;
    std::shared_ptr<TestController> controller;
};

TEST_F(MenuControllerTest, ShowMenuWrapsTheUiSystemsOpeningWithTheControllersHooks) {
    (void)controller->ShowMenu();
    EXPECT_EQ(trace(), (Trace{"controller Subscribe", "controller PreShow"}));  // at once
    // Three frames of 0.1 s, enough for the view to open and for PostShow to follow it.
    rig.Steps();
    EXPECT_EQ(trace(), (Trace{"controller Subscribe", "controller PreShow", "view PreShow", "view PostShow",
                              "view GainFocus", "open View", "controller PostShow"}));
    EXPECT_TRUE(controller->IsSubscribedToEvents());

    trace().clear();
    (void)controller->HideMenu();
    // Handlers are dropped before the view starts to close, and PostHide comes last, after the
    // close event.
    EXPECT_EQ(trace(), (Trace{"controller PreHide", "controller UnSubscribe"}));
    rig.Steps();
    EXPECT_EQ(trace(), (Trace{"controller PreHide", "controller UnSubscribe", "view LoseFocus",
                              "view PreHide", "view PostHide", "close View", "controller PostHide"}));
    EXPECT_FALSE(controller->IsSubscribedToEvents());
}

TEST_F(MenuControllerTest, ARefusedOpeningStillRunsTheHooksAndRenewsTheHandlers) {
    (void)controller->ShowMenu();
    rig.Steps();
    trace().clear();
    // Created after the first opening, so the message found below comes from the second one.
    platform::LogCapture log;
    (void)controller->ShowMenu();
    rig.Steps();
    // The view adds nothing here, yet the controller's hooks run in full. Being subscribed
    // already, it unsubscribes first, so handlers are not registered twice.
    EXPECT_EQ(trace(), (Trace{"controller UnSubscribe", "controller Subscribe", "controller PreShow",
                              "controller PostShow"}));
    EXPECT_TRUE(log.ContainsSubstring("already somewhere in the menus stack"));
    EXPECT_EQ(rig.ui->MenusStack().size(), 1u);
    // One sound for two requests: the refused one plays none.
    EXPECT_EQ(rig.sounds->played, Trace{"ui_open_popup"});
}

TEST_F(MenuControllerTest, AScreenClosedByTheUiSystemSkipsTheControllerWhichStaysSubscribed) {
    (void)controller->ShowMenu();
    rig.Steps();
    trace().clear();
    rig.PressBack();
    rig.Steps();
    EXPECT_FALSE(view->IsVisible);
    // Counts single entries, as the view's own closing notes are in the trace as well.
    EXPECT_EQ(std::ranges::count(trace(), "controller PreHide"), 0);
    EXPECT_EQ(std::ranges::count(trace(), "controller PostHide"), 0);
    EXPECT_TRUE(controller->IsSubscribedToEvents());
}

TEST_F(MenuControllerTest, InitialiseAndDisposeTakeTheViewWithThem) {
    controller->Dispose();
    EXPECT_EQ(trace(), Trace{"controller Dispose"});
    EXPECT_FALSE(view->IsInitialized);
    // A disposed controller can be initialized again, and the view follows it both times.
    controller->Initialize();
    EXPECT_TRUE(view->IsInitialized);
}

}  // namespace
}  // namespace salon::ui::framework
