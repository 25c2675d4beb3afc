#pragma once

// A returning player's salon booted with its interface, and an off-screen target of the screen's size
// that keeps what it draws as PNGs under "artefacts/".

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/objects/World.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/menus/welcome/WelcomeMenuController.h"

namespace screenpixels {

class SalonScreensRig : public ::testing::Test {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<core::app::Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        Frames(60);  // the start-up has shown the main menu
        TakeTheWelcomeBackIncome();
        const auto systems = world().FindObjectsOfType<salon::ui::framework::VeskoUISystem>();
        ASSERT_EQ(systems.size(), 1u);
        uiSystem = systems.front();
        const platform::Screen& screen = application->engine().screen();
        target = std::make_unique<platform::window::OffscreenTarget>(screen.width, screen.height);
        ASSERT_TRUE(target->valid());
        artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
    }

    platform::World& world() { return application->engine().world(); }
    // The save is older than the away limit: the start-up may have offered its income, which is taken so
    // the salon is on its main menu.
    void TakeTheWelcomeBackIncome() {
        const auto container = gametest::GameContainer(*application);
        const auto welcome =
            container ? container->TryResolve<salon::ui::menus::welcome::WelcomeMenuController>() : nullptr;
        const auto view = welcome ? welcome->menu.Get() : nullptr;
        if (!view || !view->IsVisible) return;
        welcome->OnContinueButtonClicked();
        Frames(120);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(kFrame);
    }
    // Draws the scene and keeps the picture under that name.
    void Draw(const char* picture) {
        target->DrawScene(application->engine());
        EXPECT_TRUE(target->SavePng((artefacts / picture).c_str())) << artefacts / picture;
    }

    gametest::LocalGameRig rig;
    std::unique_ptr<core::app::Application> application;
    platform::Ref<salon::ui::framework::VeskoUISystem> uiSystem;
    std::unique_ptr<platform::window::OffscreenTarget> target;
    std::filesystem::path artefacts;
};

}  // namespace screenpixels
