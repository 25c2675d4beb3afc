// The client spawner in the booted game: the city's chair count and record reach it through the game
// scene's wiring.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"

namespace salon::game::people {
namespace {

std::shared_ptr<platform::DiContainer> GameContainer(core::app::Application& application) {
    const auto scene = application.engine().scenes().GetSceneByName("Game");
    return scene ? scene->container() : nullptr;
}

bool GameplayRunning(core::app::Application& application) {
    const auto container = GameContainer(application);
    const auto root = container ? container->TryResolve<root::GameSystem>() : nullptr;
    return root && root->IsGameplayRunning;
}

TEST(SpawnerInGameTest, TheLoadedCityRatesTheSpawnerFromItsRecordAndBuiltChairs) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    core::app::Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!GameplayRunning(application) && std::chrono::steady_clock::now() < deadline) {
        application.Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(GameplayRunning(application));

    const auto spawner = GameContainer(application)->TryResolve<PeopleSpawnService>();
    ASSERT_NE(spawner, nullptr);
    // CITY_01 draws 20 to 40 clients an hour; two built chairs add 0.15: 23 to 46 clients, 1 to 3 minutes.
    EXPECT_GE(spawner->MinutesBetweenClientSpawn(), 1);
    EXPECT_LE(spawner->MinutesBetweenClientSpawn(), 3);
}

}  // namespace
}  // namespace salon::game::people
