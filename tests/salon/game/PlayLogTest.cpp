// The first minutes of play, headless from the returning player's save, log nothing about missing content.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Application.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"

namespace salon::game {
namespace {

using core::app::Application;
constexpr float kDelta = 1.0f / 60.0f;

// Lines a run may still log: features that are not in this build yet.
const std::vector<std::string> kNotBuiltYet{
    "#Salon# No free idle place at the reception",
};

TEST(PlayLogTest, TheFirstMinutesOfPlayLogNoMissingAnimationEffectPoolOrPhysicsWorld) {
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    // Three minutes: clients come in, sit, are cut, restyled and pay; a tap every 30 s keeps the idle
    // restart away.
    auto& input = application.engine().input();
    for (int frame = 0; frame < 60 * 180; ++frame) {
        if (frame % 1800 == 0) input.PressMouseButton(0);
        if (frame % 1800 == 1) input.ReleaseMouseButton(0);
        application.Frame(kDelta);
    }

    // The road was walked: someone paid.
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    const auto statistics =
        scene && scene->container()
            ? scene->container()->TryResolve<modules::statistics::Primary::IStatisticsSystem>()
            : nullptr;
    ASSERT_NE(statistics, nullptr);
    EXPECT_GT(statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT"), 0.0);

    std::map<std::string, int> unexpected;
    std::map<std::string, int> allowed;
    for (const auto& line : log.Entries()) {
        if (line.type == platform::LogType::Info) continue;
        const bool known = std::any_of(kNotBuiltYet.begin(), kNotBuiltYet.end(),
                                       [&](const auto& prefix) { return line.message.starts_with(prefix); });
        ++(known ? allowed : unexpected)[line.message];
    }
    for (const auto& [message, count] : allowed)
        std::cout << "[ allowed  ] " << count << " x " << message << "\n";
    EXPECT_TRUE(unexpected.empty()) << ::testing::PrintToString(unexpected);
}

}  // namespace
}  // namespace salon::game
