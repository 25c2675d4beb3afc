// The daily statistics screen on a headless UI root: its rows in the shared "N0" format, its refresh on
// the server clock's second while open and only then, and the one close report to whoever opened it.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "core/formatting/IntExtensions.h"
#include "core/messaging/MessageBus.h"
#include "core/ui/ButtonBase.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/menus/stats/StatsMenu.h"
#include "salon/ui/menus/stats/StatsMenuController.h"

namespace salon::ui::menus {
namespace {

using platform::Ref;
using SecondElapsedEvent = data::server::ServerTimeController::SecondElapsedEvent;

// Counts instead of setting a flag, so a close reported twice can be told from one reported once.
struct CountingListener : IStatsMenuEventsListener {
    void OnMenuHide() override { ++hides; }
    int hides = 0;
};

class StatsMenuTest : public ::testing::Test {
  public:
    // Language and summary come first, then the view with its four rows, then the controller that
    // receives both. The controller is handed to the UI system before that system is initialized.
    // A failed language switch is fatal here, and the test body is then not run.
    void SetUp() override {
        ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        summary->Initialize();
        auto object = Object("StatsMenu", rig.root);
        object->SetActive(false);
        view = object->AddComponent<StatsMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        view->visitsReportWidget = Row("Visits", object);
        view->cutsReportWidget = Row("Cuts", object);
        view->reputationReportWidget = Row("Reputation", object);
        view->moneyReportWidget = Row("Money", object);
        controller = std::make_shared<StatsMenuController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        controller->InjectServices(summary, bus);
        rig.ui->SetControllers({controller});
        rig.ui->Initialize();
    }

    // Adds a RectTransform only where the new object has none, so callers can use it for any node
    // without ending up with two.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    // The row gets the same localization object that N0 uses, so the language chosen in SetUp
    // governs both the shown text and the expected one.
    Ref<ReportWidget> Row(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = Object(name, parent);
        auto row = object->AddComponent<ReportWidget>();
        row->todayAmountLabel = Object("Today", object)->AddComponent<platform::ui::Text>();
        row->yesterdayAmountLabel = Object("Yesterday", object)->AddComponent<platform::ui::Text>();
        row->InjectDependencies(localization);
        return row;
    }
    // Expected texts go through the shared formatter, which keeps separators out of the tests. One
    // literal, "1,234", ties the result to a fixed text.
    [[nodiscard]] std::string N0(int value) const {
        return core::IntExtensions::ToDotSeparated(*localization, value, "N0");
    }
    // Searches the whole stack, so the screen counts as open even when another menu lies on top of
    // it.
    [[nodiscard]] bool IsOpen() const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == view.Get()) return true;
        return false;
    }
    // Sends the event straight over the bus the controller was given, so no clock has to run and a
    // test decides exactly when a second passes.
    void Second() { bus->Notify(SecondElapsedEvent(1000)); }

    uitest::UiRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<rules::FinancialSummaryService> summary =
        std::make_shared<rules::FinancialSummaryService>();
    std::shared_ptr<core::messaging::MessageBus> bus = std::make_shared<core::messaging::MessageBus>();
    Ref<StatsMenu> view;
    std::shared_ptr<StatsMenuController> controller;
};

// Every row shows whole amounts with group separators; money is cut toward zero and clamped to 32 bits.
TEST_F(StatsMenuTest, TheRowsShowWholeAmountsInTheSharedN0Format) {
    // Without this check the comparisons below could pass with a format that does no grouping,
    // since both sides would lack separators alike.
    ASSERT_NE(N0(1234567).find_first_not_of("0123456789"), std::string::npos) << "the format groups digits";
    // Both days are filled in before the screen opens and no second is sent in this test, so the
    // opening itself has to write the rows.
    rules::DailySummary& today = *summary->Current();
    rules::DailySummary& yesterday = *summary->LastDay();
    today.visitsReceived = 1234567;
    today.cutsDone = 42;
    today.reputationWon = 15000;
    today.moneyWon = 1234.9;
    yesterday.visitsReceived = 0;
    yesterday.cutsDone = 1000;
    yesterday.reputationWon = -3;
    // Far beyond the 32-bit range: the row is expected to stop at INT_MAX, 2147483647, instead of
    // wrapping.
    yesterday.moneyWon = 1e12;
    controller->ShowMenu();
    rig.Steps();

    struct Case {
        const char* row;
        Ref<ReportWidget> widget;
        int today, yesterday;
    } cases[] = {
        {"visits", view->visitsReportWidget, 1234567, 0},
        {"cuts", view->cutsReportWidget, 42, 1000},
        {"reputation", view->reputationReportWidget, 15000, -3},
        {"money", view->moneyReportWidget, 1234, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(c.widget->todayAmountLabel->text, N0(c.today));
        EXPECT_EQ(c.widget->yesterdayAmountLabel->text, N0(c.yesterday));
    }
    EXPECT_EQ(view->moneyReportWidget->todayAmountLabel->text, "1,234")
        << "1234.9 is written as its whole part";

    // -1234.9 gives -1234, where rounding down would give -1235, and 0.99 gives 0. 2147483647.5 is
    // above INT_MAX by its fraction alone and still yields INT_MAX. Converting an out-of-range
    // double to int is undefined in C++, so a limit has to apply before the conversion.
    struct Money {
        double won;
        int shown;
    } money[] = {{-1234.9, -1234}, {0.99, 0}, {-1e12, INT_MIN}, {2147483647.5, INT_MAX}};
    for (const Money& m : money) EXPECT_EQ(StatsMenu::WholeMoney(m.won), m.shown) << m.won;
}

// Open, the screen follows the day on each second; closed in any way, the second no longer reaches it.
TEST_F(StatsMenuTest, TheSecondsHandlerEndsWhenTheScreenHidesHoweverItWasClosed) {
    // Each way of closing takes the fixture as a parameter, so the table needs no capture and the
    // same body runs for all three.
    struct Case {
        const char* how;
        std::function<void(StatsMenuTest&)> close;
    } cases[] = {
        {"close button", [](StatsMenuTest& t) { t.view->OnCloseButtonClicked(); }},
        {"back key", [](StatsMenuTest& t) { t.rig.PressBack(); }},
        {"controller", [](StatsMenuTest& t) { t.controller->HideMenu(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The previous round left 9 here. Starting again from 1 means the 7 expected below must
        // come from the second, not from the opening.
        summary->Current()->cutsDone = 1;
        controller->ShowMenu();
        rig.Steps();
        ASSERT_TRUE(IsOpen());
        ASSERT_TRUE(controller->HearsSeconds());
        summary->Current()->cutsDone = 7;
        Second();
        EXPECT_EQ(view->cutsReportWidget->todayAmountLabel->text, N0(7)) << "refreshed on the second";

        c.close(*this);
        rig.Steps();
        ASSERT_FALSE(IsOpen());
        // Two separate proofs: the controller reports that it no longer listens, and a later
        // second with 9 in the summary leaves the 7 on the label.
        EXPECT_FALSE(controller->HearsSeconds());
        summary->Current()->cutsDone = 9;
        Second();
        EXPECT_EQ(view->cutsReportWidget->todayAmountLabel->text, N0(7)) << "a hidden screen is left alone";
    }
}

// The end-of-day action hears the close once; an opening from the top bar reports to no one.
TEST_F(StatsMenuTest, WhoeverOpenedTheScreenHearsItsCloseOnceAndTheTopBarHearsNothing) {
    auto listener = std::make_shared<CountingListener>();
    controller->Show(listener);
    rig.Steps();
    view->OnCloseButtonClicked();
    rig.Steps();
    EXPECT_EQ(listener->hides, 1);

    // This opening passes no listener. If the controller still held the one from before, the close
    // below would raise its count to 2.
    controller->ShowMenu();
    rig.Steps();
    controller->HideMenu();
    rig.Steps();
    EXPECT_EQ(listener->hides, 1) << "the listener was forgotten after its close";

    // The same listener may be passed again after it was dropped; it then hears exactly one more
    // close.
    controller->Show(listener);
    rig.Steps();
    controller->HideMenu();
    rig.Steps();
    EXPECT_EQ(listener->hides, 2) << "a close by the controller is heard too";
}

// The top bar's statistics button opens the screen through the UI system.
TEST_F(StatsMenuTest, TheTopBarsStatisticsButtonOpensTheScreen) {
    auto button = Object("StatsButton", rig.root)->AddComponent<core::ui::ButtonBase>();
    // The button has to be in the header before SubscribeToEvents, which is where its click gets
    // connected, and the UI system has to be injected before the click is raised.
    rig.header->statsButton = button;
    platform::DiContainer container;
    container.Bind<framework::VeskoUISystem>().FromInstance(rig.ui);
    rig.header->Inject(container);
    rig.header->SubscribeToEvents();
    button->onClick.Invoke();
    rig.Steps();
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace salon::ui::menus
