#pragma once

// A 540 x 960 window on a virtual display of its own, drawn by SDL's software renderer, and a game played
// in it by a flow over the desktop's input.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DesktopInput.h"
#include "SplashRig.h"
#include "WindowFlow.h"
#include "XvfbDisplay.h"
#include "core/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FramePhase.h"
#include "platform/objects/World.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/hud/VeskoMainMenu.h"

namespace windowtest {

// Skips the case where Xvfb is not installed.
class WindowRig : public ::testing::Test {
  public:
    void SetUp() override {
        if (!XvfbDisplay::Installed()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it): no window test";
        }
        ASSERT_TRUE(display.started()) << "Xvfb did not start";
        // SDL's own software renderer, also for the window's picture: the display has no GPU, and the GL
        // driver emulating one keeps allocations to the end of the process, which the leak checker reports.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        window = platform::window::WindowFrontEnd::Open(error);
        ASSERT_TRUE(window) << error;
    }

    XvfbDisplay display;
    std::unique_ptr<platform::window::WindowFrontEnd> window;
};

// Skips the case where xdotool is not installed either: the window is played by the desktop's input.
class DesktopWindowRig : public WindowRig {
  public:
    void SetUp() override {
        if (!DesktopInput::Installed()) {
            GTEST_SKIP()
                << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
        }
        WindowRig::SetUp();
    }
};

// A game in the window with a flow over the desktop's input, from the save named (a new player's without
// one); `Run` plays it until the flow has ended (at most `seconds`). Not ready without the window's X id,
// the local server or the save.
class FlowGame {
  public:
    explicit FlowGame(platform::window::WindowFrontEnd& window,
                      std::optional<std::string_view> save = gametest::kReturningPlayerSave,
                      double seconds = 90)
        : desktop(window.windowId()), window_(window) {
        if (!splash.rig.started ||
            (save && !gametest::WriteLocalSaveSavedNow(*save, splash.rig.options.dataDir)))
            return;
        splash.rig.options.seconds = seconds;  // a guard: the flows end long before
        application = std::make_unique<core::app::Application>(splash.rig.options,
                                                               splash.rig.connection.Registration());
        flow.emplace(window, desktop, application->engine().screen());
    }
    [[nodiscard]] bool ready() const { return desktop.valid() && application && flow; }

    platform::Engine& engine() { return application->engine(); }
    std::shared_ptr<platform::DiContainer> container() { return gametest::GameContainer(*application); }
    platform::Vector2 EnterButton() {
        return SplashRig::ScreenRectOf(*application, "SplashScreen/EnterButton").center();
    }
    // Through the splash screen's enter button into the salon, then frames until the HUD has settled.
    WindowFlow& EnterTheSalon() {
        flow->Until([this] { return splash.EnterOffered(*application); })
            .Click([this] { return EnterButton(); })
            .Until([this, settled = 0]() mutable {
                const auto huds = engine().world().FindObjectsOfType<salon::ui::hud::VeskoMainMenu>(true);
                const auto* hud = huds.size() == 1 ? huds.front().Get() : nullptr;
                return gametest::GameplayRunning(*application) && hud && hud->IsVisible && ++settled >= 60;
            });
        return *flow;
    }
    int Run() {
        std::atomic<bool> stop{false};
        const auto script = engine().AddFrameHook(platform::FramePhase::Present, [&] {
            if (flow->Frame()) stop = true;
        });
        return application->Run(stop, window_);
    }

    DesktopInput desktop;
    SplashRig splash;
    std::unique_ptr<core::app::Application> application;
    std::optional<WindowFlow> flow;

  private:
    platform::window::WindowFrontEnd& window_;
};

}  // namespace windowtest
