#pragma once

// The game booted over a returning player's save (Ana at work with 29 clients attended, Leo saved away from
// work), as `salon` boots it, with its game scene's container at hand for the cheats.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"

namespace cheatstest {

class CheatsGameTest : public ::testing::Test {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<core::app::Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        Frames(30);
        container = gametest::GameContainer(*application);
        ASSERT_TRUE(container);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(kFrame);
    }
    // A cheat component placed in the game scene, injected by its container and started.
    template <class T>
    platform::Ref<T> Place(const std::string& name) {
        auto component = application->engine().world().CreateGameObject(name)->AddComponent<T>();
        container->Inject(component);
        Frames(1);
        return component;
    }

    gametest::LocalGameRig rig;
    std::unique_ptr<core::app::Application> application;
    std::shared_ptr<platform::DiContainer> container;
};

}  // namespace cheatstest
