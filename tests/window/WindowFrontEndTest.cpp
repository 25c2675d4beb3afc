#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SplashRig.h"
#include "XvfbDisplay.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiTestScene.h"
#include "platform/window/CreateFrontEnd.h"
#include "platform/window/WindowFrontEnd.h"

namespace platform::window {
namespace {

// Each case on a virtual display of its own, with a 540 x 960 window.
class WindowFrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!windowtest::XvfbDisplay::Installed()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it): no window test";
        }
        ASSERT_TRUE(display.started()) << "Xvfb did not start";
        // SDL's own software renderer, also for the window's picture: the display has no GPU, and the GL
        // driver emulating one keeps allocations to the end of the process, which the leak checker reports.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        window = WindowFrontEnd::Open(error);
        ASSERT_TRUE(window) << error;
    }

    void Push(SDL_Event event) {
        if (event.type == SDL_WINDOWEVENT) event.window.windowID = window->windowId();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // A left-button event at a screen point of `screen` (pixels from the lower left).
    SDL_Event MouseEvent(std::uint32_t type, Vector2 point, const Screen& screen) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &width, &height);
        SDL_Event event{};
        event.type = type;
        const int x =
            static_cast<int>(point.x * static_cast<float>(width) / static_cast<float>(screen.width));
        const int y = static_cast<int>((static_cast<float>(screen.height) - point.y) *
                                       static_cast<float>(height) / static_cast<float>(screen.height));
        if (type == SDL_MOUSEMOTION) {
            event.motion = {};
            event.motion.type = type;
            event.motion.windowID = window->windowId();
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = window->windowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event WindowEvent(std::uint8_t which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        return event;
    }

    windowtest::XvfbDisplay display;
    std::unique_ptr<WindowFrontEnd> window;
};

TEST_F(WindowFrontEndTest, TheGameIsPlayedInTheWindowAndClosingItQuitsWithTheSaveWritten) {
    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    splash.rig.options.seconds = 40;  // a guard: the script below closes the window long before
    auto application = splash.MakeApplication();
    auto& engine = application.engine();

    // A player's script, run at the end of each frame of the game's own loop.
    int step = 0;
    Color32 backgroundShown;
    Color32 buttonShown;
    Rect button;
    const auto script = engine.AddFrameHook(FramePhase::Present, [&] {
        switch (step) {
            case 0:
                if (!splash.EnterOffered(application)) return;
                window->CaptureNextFrame();
                break;
            case 1:
                button = windowtest::SplashRig::ScreenRectOf(application, "EnterButton");
                backgroundShown = window->CapturedPixel({5, static_cast<float>(engine.screen().height) - 5});
                buttonShown = window->CapturedPixel(button.center());
                Push(MouseEvent(SDL_MOUSEMOTION, button.center(), engine.screen()));
                Push(MouseEvent(SDL_MOUSEBUTTONDOWN, button.center(), engine.screen()));
                break;
            case 2:
                Push(MouseEvent(SDL_MOUSEBUTTONUP, button.center(), engine.screen()));
                break;
            case 3:
                if (!application.gameSceneEntered()) return;
                Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
                break;
            default:
                return;
        }
        ++step;
    });
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);

    EXPECT_EQ(step, 4) << "the script ran to its end";
    EXPECT_EQ(engine.screen().width, WindowFrontEnd::kDefaultWidth) << "the window sets the screen";
    EXPECT_TRUE(window->hasCapture());
    EXPECT_NEAR(backgroundShown.r, 245, 2) << "the splash's background";
    EXPECT_NEAR(backgroundShown.b, 219, 2);
    EXPECT_NEAR(buttonShown.r, 204, 2) << "the enter button";
    EXPECT_NEAR(buttonShown.g, 84, 2);
    EXPECT_TRUE(application.gameSceneEntered());
    EXPECT_FALSE(splash.log.Contains("#Salon# Pressing the enter button EnterButton")) << "the click did it";
    EXPECT_TRUE(engine.application().isQuitting());
    EXPECT_TRUE(std::filesystem::exists(splash.rig.SaveFile()));
}

TEST_F(WindowFrontEndTest, TheWindowsEventsReachTheInputAndTheApplication) {
    Engine engine;
    window->Attach(engine);
    ASSERT_EQ(engine.screen().width, WindowFrontEnd::kDefaultWidth);
    ASSERT_EQ(engine.screen().height, WindowFrontEnd::kDefaultHeight);
    const auto key = [](std::uint32_t type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        return event;
    };
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    struct Case {
        std::string name;
        SDL_Event event;
        std::function<bool()> holds;
    };
    const Input& input = engine.input();
    auto& application = engine.application();
    const std::vector<Case> cases = {
        {"escape is the back key", key(SDL_KEYDOWN, SDLK_ESCAPE),
         [&] { return input.GetKeyDown(KeyCode::Escape); }},
        {"letters", key(SDL_KEYDOWN, SDLK_q), [&] { return input.GetKeyDown(KeyCode::Q); }},
        {"key up", key(SDL_KEYUP, SDLK_q), [&] { return input.GetKeyUp(KeyCode::Q); }},
        {"pointer from the top left to the bottom left",
         MouseEvent(SDL_MOUSEMOTION, {54, 900}, engine.screen()),
         [&] {
             return input.mousePosition() == Vector2{54, 900};
         }},
        {"press", MouseEvent(SDL_MOUSEBUTTONDOWN, {54, 900}, engine.screen()),
         [&] { return input.GetMouseButtonDown(0); }},
        {"release", MouseEvent(SDL_MOUSEBUTTONUP, {54, 900}, engine.screen()),
         [&] { return input.GetMouseButtonUp(0); }},
        {"wheel", wheel, [&] { return input.mouseScrollDelta().y == 2; }},
        {"a finger is touch 0", finger,
         [&] {
             return input.touchCount() == 1 && input.GetTouch(0).position == Vector2{135, 720};
         }},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), [&] { return !application.isFocused(); }},
        {"focus back", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), [&] { return application.isFocused(); }},
        {"minimised pauses", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), [&] { return application.isPaused(); }},
        {"restored resumes", WindowEvent(SDL_WINDOWEVENT_RESTORED), [&] { return !application.isPaused(); }},
        {"close quits", WindowEvent(SDL_WINDOWEVENT_CLOSE), [&] { return application.isQuitting(); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Push(row.event);
        window->PollEvents();
        engine.Step(0.016f);
        EXPECT_TRUE(row.holds());
    }

    // A resize reaches the screen the canvas scalers read.
    SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), 800, 600);
    ASSERT_TRUE(windowtest::SplashRig::RunUntil([&] { return engine.screen().width == 800; },
                                                [&] { window->PollEvents(); }));
    EXPECT_EQ(engine.screen().height, 600);
    EXPECT_EQ(engine.screen().orientation, ScreenOrientation::Landscape);
}

TEST_F(WindowFrontEndTest, ALostRendererIsReplacedByTheSoftwareRendererAndDrawingGoesOn) {
    LogCapture log;
    ui::test::UiTestScene scene;
    window->Attach(scene.engine);
    auto canvas = scene.AddCanvas("Canvas");
    scene.AddElement(canvas, "Panel", {0, 0, 540, 960})->GetComponent<ui::Image>()->color = {1, 0, 0, 1};

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    Push(reset);
    window->PollEvents();
    EXPECT_TRUE(window->usesSoftwareRenderer());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("#Window# the renderer was lost: drawing with the software renderer"));

    window->CaptureNextFrame();
    scene.Step();
    EXPECT_EQ(window->CapturedPixel({270, 480}), (Color32{255, 0, 0, 255}));
}

TEST(CreateFrontEndTest, HeadlessWithoutADisplayAndAnErrorWhenAWindowIsRequired) {
    const char* previous = std::getenv("DISPLAY");
    const std::string saved = previous ? previous : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");

    std::string error;
    for (const auto mode : {FrontEndMode::Headless, FrontEndMode::Auto}) {
        const auto frontEnd = CreateFrontEnd(mode, error);
        ASSERT_TRUE(frontEnd);
        EXPECT_EQ(frontEnd->name(), "headless");
    }
    EXPECT_FALSE(CreateFrontEnd(FrontEndMode::Window, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;

    if (previous) setenv("DISPLAY", saved.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace platform::window
