// A returning player's game booted headless against its local server: the time since the last save is
// simulated at start-up and its result handed to the welcome-back screen.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app/Application.h"
#include "modules/away/Primary/IAwayService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game {
namespace {

// The returning player's fixture saved `secondsAgo` real seconds ago.
bool WriteSaveFromSecondsAgo(const gametest::LocalGameRig& rig, int secondsAgo) {
    const auto text = gametest::SaveFixtureSavedAgo(gametest::kReturningPlayerSave, secondsAgo);
    return text && gametest::WriteLocalSaveText(*text, rig.options.dataDir);
}

struct OfflineEarningsBootTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // Boots until gameplay runs.
    void Boot(core::app::Application& application) {
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    }

    // Frames until the log holds `line`, for at most ten seconds of game time.
    bool FramesUntilLogged(core::app::Application& application, const std::string& line) {
        for (int i = 0; i < 600 && !log.Contains(line); ++i) application.Frame(1.0f / 60.0f);
        return log.Contains(line);
    }

    static constexpr const char* kWelcomeShown = "#UI# Trying to show element WelcomeMenu";
    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

TEST_F(OfflineEarningsBootTest, TwoHoursAwayAreSimulatedAndOfferedOnTheWelcomeBackScreen) {
    ASSERT_TRUE(WriteSaveFromSecondsAgo(rig, 2 * 3600));
    core::app::Application application(rig.options, rig.connection.Registration());
    Boot(application);

    const auto container = gametest::GameContainer(application);
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(FramesUntilLogged(application, kWelcomeShown))
        << "the result is offered on the welcome-back screen";
    const auto away = container->TryResolve<modules::away::Primary::IAwayService>();
    ASSERT_NE(away, nullptr);
    // Two hours (and the seconds of the boot) held to the limit of the configured two hours, which are
    // twenty game days.
    EXPECT_EQ(away->CalculateTimeAwayLimit(), 7200);
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- Game Time simulated = 480:00. Real time: 7200 seconds"));
    // The best day's 910 over 240 paid hours (20 days less their 12 open hours), halved.
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- Money simulated = 9100 after reduction of 0.5 = 4550"));
    EXPECT_TRUE(log.Contains("#SIMULATION# Start simulation"));
    EXPECT_TRUE(log.Contains("#SIMULATION# End simulation"));

    // The clients attended are shared by the working employees at once.
    const auto employees = container->TryResolve<rules::IEmployeesSystem>();
    ASSERT_NE(employees, nullptr);
    const int working = employees->TotalEmployeesWorking();
    ASSERT_GT(working, 0);
    const auto ana = employees->FindFirst(
        [](const rules::EmployeeController& employee) { return employee.TemplateId() == "EMPLOYEE_ANA"; });
    ASSERT_NE(ana, nullptr);
    ASSERT_NE(ana->ClientsAttended(), nullptr);
    // 18 visits a day over 240 hours, halved: 90.
    const int share = static_cast<int>(std::nearbyint(90.0 / working));
    EXPECT_GE(ana->ClientsAttended()->TotalClientsAttended(), 29 + share);
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- ---- Clients added to employee id = EMPLOYEE_ANA with " +
                             std::to_string(share) + " clients"));
    // The best day's 24 reputation over the same hours, halved, goes to the currency service at once (which
    // holds it to the next main chapter's need).
    EXPECT_TRUE(log.Contains("#SIMULATION# ---- Reputation simulated = 240 after reduction of 0.5 = 120"));
}

TEST_F(OfflineEarningsBootTest, LessThanTheMinimumAwayIsNotSimulated) {
    ASSERT_TRUE(WriteSaveFromSecondsAgo(rig, 60));
    core::app::Application application(rig.options, rig.connection.Registration());
    Boot(application);
    EXPECT_FALSE(FramesUntilLogged(application, kWelcomeShown));
    EXPECT_FALSE(log.Contains("#SIMULATION# Start simulation"));
}

}  // namespace
}  // namespace salon::game
