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
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/GameSystem.h"

namespace salon::game::people {
namespace {

using gametest::GameContainer;

TEST(SpawnerInGameTest, TheLoadedCityRatesTheSpawnerFromItsRecordAndBuiltChairs) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    core::app::Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));

    const auto spawner = GameContainer(application)->TryResolve<city::PeopleSpawnService>();
    ASSERT_NE(spawner, nullptr);
    // CITY_01 draws 20 to 40 clients an hour; two built chairs add 0.15: 23 to 46 clients, 1 to 3 minutes.
    EXPECT_GE(spawner->MinutesBetweenClientSpawn(), 1);
    EXPECT_LE(spawner->MinutesBetweenClientSpawn(), 3);
}

}  // namespace
}  // namespace salon::game::people
