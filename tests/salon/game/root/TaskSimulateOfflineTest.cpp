// The start-up's offline step: when the time away is simulated and where its result goes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "modules/away/AwayService.h"
#include "modules/away/Secondary/IAwaySimulatorService.h"
#include "modules/away/Secondary/IAwayTimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/game/away/SimulationResult.h"
#include "salon/game/root/IWelcomeMenuController.h"
#include "salon/game/root/tasks/GameTasks.h"

namespace salon::game::root {
namespace {

namespace sec = modules::away::Secondary;

// Runs the start-up's offline task against a real AwayService whose clock, simulator and welcome
// screen are local fakes. Each row sets the clock's start and limit, starts the task once and
// reads back what the fakes recorded. The clock decides how many seconds are simulated, the
// simulator notes each request, and the welcome screen collects the results passed to it. A fresh
// engine and container per row keep one row's records out of the next.
struct OfflineClock : sec::IAwayTimeService {
    int now = 10'000;
    int start = 0;
    int limit = 7200;
    int GetCurrentTime() override { return now; }
    int CalculateTimeAwayStartTime() override { return start; }
    int CalculateTimeAwayLimit() override { return limit; }
    bool HasUnlimitedTime() override { return false; }
};

struct CountingSimulator : sec::IAwaySimulatorService {
    std::vector<int> asked;
    std::shared_ptr<sec::IAwaySimulationResult> SimulateGame(int seconds) override {
        asked.push_back(seconds);
        auto result = std::make_shared<away::SimulationResult>(0, seconds);
        result->SetMoneyGenerated(10);
        return result;
    }
};

struct OfflineWelcome : IWelcomeMenuController {
    std::vector<std::shared_ptr<sec::IAwaySimulationResult>> results;
    void SetData(std::shared_ptr<sec::IAwaySimulationResult> result) override { results.push_back(result); }
    bool HasToShow() const override { return false; }
    void Show(std::function<void()>) override {}
    void ApplyResult() override {}
};

TEST(TaskSimulateOfflineTest, SimulatesFromASaveTimestampAndTheMinimumAwayAndHandsTheResultOn) {
    // With now at 10'000, a start of 9'701 gives 299 s and no simulation, while 9'700 gives 300 s
    // and one. A start of 1 gives 9'999 s, cut to 7200. The row with limit 299 fixes the order:
    // the cut comes before the minimum check, otherwise 299 would be simulated. A start of 0 means
    // no save, not 10'000 s away.
    const struct Case {
        const char* what;
        int start;
        int limit;
        bool welcomeBound;
        std::vector<int> simulated;
        std::size_t handedOn;
    } cases[] = {
        {"no save timestamp", 0, 7200, true, {}, 0},
        {"299 s away", 10'000 - 299, 7200, true, {}, 0},
        {"300 s away", 10'000 - 300, 7200, true, {300}, 1},
        {"a year away held to the limit", 1, 7200, true, {7200}, 1},
        {"a limit below the minimum", 1, 299, true, {}, 0},
        {"no welcome-back screen", 1, 7200, false, {7200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Engine engine;
        platform::DiContainer container;
        auto clock = std::make_shared<OfflineClock>();
        clock->start = c.start;
        clock->limit = c.limit;
        auto simulator = std::make_shared<CountingSimulator>();
        auto welcome = std::make_shared<OfflineWelcome>();
        container.Bind<sec::IAwayTimeService>().FromInstance(
            std::static_pointer_cast<sec::IAwayTimeService>(clock));
        container.Bind<modules::away::Primary::IAwayService>().FromInstance(
            std::static_pointer_cast<modules::away::Primary::IAwayService>(
                std::make_shared<modules::away::AwayService>(clock, simulator, nullptr)));
        // The fake exists even when it is not bound, so the last row can still read its results
        // and find none, although the simulation itself ran.
        if (c.welcomeBound)
            container.Bind<IWelcomeMenuController>().FromInstance(
                std::static_pointer_cast<IWelcomeMenuController>(welcome));
        container.Finalize();
        auto task =
            engine.world().CreateGameObject("TaskSimulateOffline")->AddComponent<TaskSimulateOffline>();
        container.Inject(task);
        // No frame runs between this call and the checks, so the task has to complete inside
        // TryStart, also in the rows where nothing is simulated.
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(simulator->asked, c.simulated);
        EXPECT_EQ(welcome->results.size(), c.handedOn);
    }
}

}  // namespace
}  // namespace salon::game::root
