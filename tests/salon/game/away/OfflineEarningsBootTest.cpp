// A returning player's game booted headless against its local server: the time since the last save is
// simulated at start-up and its result handed to the welcome-back screen.

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/app/Application.h"
#include "modules/away/Primary/IAwayService.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::game {
namespace {

// Keeps what the start-up hands it; never asks to be shown.
class RecordingWelcomeMenu : public IWelcomeMenuController {
  public:
    std::vector<std::shared_ptr<modules::away::Secondary::IAwaySimulationResult>> results;
    void SetData(std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> result) override {
        results.push_back(std::move(result));
    }
    bool HasToShow() const override { return false; }
    void Show(std::function<void()> onHidden) override {
        if (onHidden) onHidden();
    }
    void ApplyResult() override {}
};

// The returning player's fixture saved `secondsAgo` real seconds ago.
bool WriteSaveFromSecondsAgo(const gametest::LocalGameRig& rig, int secondsAgo) {
    const auto text = gametest::ReadSaveFixture(gametest::kReturningPlayerSave);
    if (!text) return false;
    auto document = nlohmann::ordered_json::parse(*text);
    const int savedAt = static_cast<int>(std::time(nullptr)) - secondsAgo;
    document["timestamp"] = savedAt;
    document["cities"]["1"]["timestamp"] = savedAt;
    return gametest::WriteLocalSaveText(document.dump(), rig.options.dataDir);
}

struct OfflineEarningsBootTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(rig.started); }

    // Boots with the welcome-back port bound in the application's container, until gameplay runs.
    void Boot(core::app::Application& application) {
        auto& scenes = application.engine().scenes();
        scenes.SetApplicationContainerSetup(
            [previous = scenes.applicationContainerSetup(), menu = welcome](platform::DiContainer& c) {
                if (previous) previous(c);
                c.Bind<IWelcomeMenuController>().FromInstance(menu);
            });
        ASSERT_TRUE(application.Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
    std::shared_ptr<RecordingWelcomeMenu> welcome = std::make_shared<RecordingWelcomeMenu>();
};

TEST_F(OfflineEarningsBootTest, TwoHoursAwayAreSimulatedAndOfferedOnTheWelcomeBackScreen) {
    ASSERT_TRUE(WriteSaveFromSecondsAgo(rig, 2 * 3600));
    core::app::Application application(rig.options, rig.connection.Registration());
    Boot(application);

    ASSERT_EQ(welcome->results.size(), 1u) << "one simulation at start-up";
    const auto& result = welcome->results.front();
    ASSERT_NE(result, nullptr);
    const auto container = gametest::GameContainer(application);
    ASSERT_NE(container, nullptr);
    const auto away = container->TryResolve<modules::away::Primary::IAwayService>();
    ASSERT_NE(away, nullptr);
    // Two hours (and the seconds of the boot) held to the limit of the configured two hours.
    EXPECT_EQ(away->CalculateTimeAwayLimit(), 7200);
    EXPECT_EQ(result->RealTimeElapsed(), 7200);
    EXPECT_EQ(result->GameTimeElapsed(), 20 * 2400) << "two real hours are twenty game days";
    // The best day's 910 over 240 paid hours (20 days less their 12 open hours), halved.
    EXPECT_DOUBLE_EQ(result->MoneyGenerated(), 4550);
    EXPECT_GT(result->MoneyBalance(), 0);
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
    EXPECT_TRUE(welcome->results.empty());
    EXPECT_FALSE(log.Contains("#SIMULATION# Start simulation"));
}

}  // namespace
}  // namespace salon::game
