/*
 * Plays the game in a window on a virtual display and checks captured pixels, widgets, money, logs
 * and the save. Played flows send input with xdotool through the X server; the event and renderer
 * tests push SDL events straight into the queue. A played test hooks a script to the end of each
 * frame, and the blocking Run call drives it until the game ends; the expectations come after. A
 * picture takes two frames, since it is asked for on one and read on a later one. The menu tests
 * build such a script from WindowFlow steps.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DesktopInput.h"
#include "SalonSight.h"
#include "ScreenPixels.h"
#include "SplashRig.h"
#include "WindowFlow.h"
#include "WindowRig.h"
#include "XvfbDisplay.h"
#include "core/app/Application.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "platform/window/CreateFrontEnd.h"
#include "platform/window/IWindowOverlay.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/PersonWhere.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/stories/eLoveInterest.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/zones/Secondary/IVeskoZoneView.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/ZoneStyleSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleWidget.h"
#include "salon/ui/menus/furniture/FurnitureStylesDisplayerWidget.h"
#include "salon/ui/menus/marketing/MarketingMenu.h"
#include "salon/ui/menus/shop/ShopMenu.h"
#include "salon/ui/menus/staff/StaffMenu.h"
#include "salon/ui/menus/story/CharacterElementWidget.h"
#include "salon/ui/menus/story/CharacterStoryBoard.h"
#include "salon/ui/menus/story/CharactersDisplayerWidget.h"
#include "salon/ui/menus/story/StoryMenu.h"
#include "salon/ui/menus/styles/StylesMenu.h"
#include "salon/ui/menus/upgrades/UpgradeElementWidget.h"
#include "salon/ui/menus/upgrades/UpgradesDisplayerWidget.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"

namespace platform::window {
namespace {

using windowtest::FlowGame;
using windowtest::WindowFlow;

// Each case on a virtual display of its own, with a 540 x 960 window.
class WindowFrontEndTest : public windowtest::WindowRig {
  public:
    // Window events are stamped with the id of the window under test here, because WindowEvent
    // below leaves it at zero. The event is a copy, so the caller's stays as it was. SDL_PushEvent
    // returns 1 only when the event was queued; 0 means an event filter dropped it and a negative
    // value is an error.
    void Push(SDL_Event event) {
        if (event.type == SDL_WINDOWEVENT) event.window.windowID = window->windowId();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // A left-button event at a screen point of `screen` (pixels from the lower left).
    SDL_Event MouseEvent(std::uint32_t type, Vector2 point, const Screen& screen) {
        // Screen points count from the lower left and SDL's from the top left, so y is flipped
        // before both are scaled to the window. On a 540 x 960 screen in a window of that size,
        // the point 54, 900 becomes x 54 and y 960 - 900 = 60. The casts cut off any fraction.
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
            // SDL_Event is a union, and clearing its motion member also clears the type, which
            // shares the same bytes. The type is therefore written again after it.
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
    // Holds only the kind of window event. The window id is left at zero and is filled in by Push,
    // which is why this can be static and needs no window.
    static SDL_Event WindowEvent(std::uint8_t which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        return event;
    }
};

using screenpixels::Near;

// The pixels of the captured frame inside `area` (every other one) near `color`.
int CountNear(const WindowFrontEnd& window, Rect area, Color32 color, int tolerance) {
    // Starts one pixel inside the area and takes every second pixel in both directions, so about a
    // quarter of them is read. An area of 100 x 40 at the origin gives 49 columns and 19 rows, 931
    // samples. Expected counts in the tests are in these samples, not in pixels of the area.
    int count = 0;
    for (float y = area.yMin() + 1; y < area.yMax() - 1; y += 2) {
        for (float x = area.xMin() + 1; x < area.xMax() - 1; x += 2)
            count += Near(window.CapturedPixel({x, y}), color, tolerance) ? 1 : 0;
    }
    return count;
}

// The share of the captured frame's pixels inside `area` (every other one) near `color`.
float ShareNear(const WindowFrontEnd& window, Rect area, Color32 color) {
    // Walks the same grid as CountNear, so the share is matches over samples and lies between 0
    // and 1. An area too small to hold a sample, such as the empty rectangle of an absent object,
    // gives 0 instead of a division by zero, and the checks for a minimum share then fail.
    int all = 0;
    for (float y = area.yMin() + 1; y < area.yMax() - 1; y += 2) {
        for (float x = area.xMin() + 1; x < area.xMax() - 1; x += 2) ++all;
    }
    return all > 0 ? static_cast<float>(CountNear(window, area, color, 3)) / static_cast<float>(all) : 0;
}

// An absent object, or one without a RectTransform, gives an empty rectangle. Callers can
// therefore pass the result of a failed search straight in: a share read from it is 0 and a width
// is not above 0.
Rect RectOf(const GameObject* object) {
    const auto rect = object ? object->GetComponent<ui::RectTransform>() : Ref<ui::RectTransform>();
    return rect ? rect->worldRect() : Rect();
}

// The one object of that type in the scenes, shown or not.
template <class T>
Ref<T> OnlyOne(World& world) {
    // Inactive objects are searched too, so a menu can be fetched before it has been opened. No
    // match and several matches both give an empty reference: a second copy in the scenes is
    // reported as missing instead of one being picked by chance.
    const auto found = world.FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : Ref<T>();
}

// Counts the frames drawn into the window: it is drawn last of each.
class CountingOverlay final : public IWindowOverlay {
  public:
    // Returning false leaves the event to the window, so the overlay counts frames without taking
    // part in the input.
    bool HandleEvent(const SDL_Event&) override { return false; }
    void Draw(SDL_Renderer&) override { ++drawn; }
    int drawn = 0;
};

// Starts a new game, so no save is written beforehand. The splash is captured and measured, its
// button clicked, the opening cut-scene clicked through and the window closed; then the save on
// disk is checked. Nothing but clicks may move the game on, which the log checks near the end
// confirm.
TEST_F(WindowFrontEndTest, TheGameIsPlayedInTheWindowAndClosingItQuitsWithTheSaveWritten) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    splash.rig.options.seconds = 40;  // a guard: the script below closes the window long before
    auto application = splash.MakeApplication();
    auto& engine = application.engine();
    // The system clock is used because the save's stamp is compared with it after the run; a
    // steady clock has no relation to calendar time.
    const auto startedAt = std::chrono::system_clock::now();

    // What the splash draws, each element where its rectangle is, read from the frame the window showed.
    const Color32 background{245, 227, 219, 255};
    const Color32 ink{64, 41, 56, 255};
    const Color32 buttonColour{204, 84, 115, 255};
    const Color32 white{255, 255, 255, 255};
    struct Element {
        const char* path;
        Color32 colour;
        int tolerance;
        int atLeast;  // pixels of that colour among those read
    };
    // Each minimum is in samples of CountNear. A rectangle of the window's size gives 269 x 479 =
    // 128851 of them, so 20000 would be about 16 percent, which leaves room for whatever is drawn
    // over the background. Text gets a wider tolerance or a low count, as its thin strokes hold
    // few pixels of the full colour.
    const std::vector<Element> elements = {
        {"SplashScreen/Background", background, 2, 20000},
        {"SplashScreen/ProgressArea/ProgressBar", {200, 181, 178, 255}, 3, 1000},
        {"SplashScreen/VersionArea/VersionLabel", ink, 40, 6},
        {"SplashScreen/VersionArea/UserIdLabel", ink, 40, 10},
        {"SplashScreen/EnterButton", buttonColour, 2, 2000},
        {"SplashScreen/EnterButton/Label", white, 0, 50},
    };
    // Filled inside the script while the splash is still there and compared only after the run,
    // when its objects may be gone. Both lists are sized up front because the script writes to
    // them by index.
    std::vector<int> found(elements.size(), 0);
    std::vector<Rect> areas(elements.size());

    // Window points (from the top left) of a screen point (pixels from the bottom left).
    const auto windowPoint = [&](Vector2 point) {
        // The window's size is asked for at each call instead of being kept, so the conversion
        // follows the window and screen as they are when the click is made.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &width, &height);
        const Screen& screen = engine.screen();
        return std::pair<int, int>{
            static_cast<int>(point.x * static_cast<float>(width) / static_cast<float>(screen.width)),
            static_cast<int>((static_cast<float>(screen.height) - point.y) * static_cast<float>(height) /
                             static_cast<float>(screen.height))};
    };

    // A player's script, run at the end of each frame of the game's own loop; the X server's events it
    // causes reach the game at the next frame's start.
    int step = 0;
    int cutSceneFrames = 0;
    bool inputSent = true;
    // A small state machine. Leaving the switch with `break` moves on to the next step, while
    // `return` stays on the current one and tries again next frame. At most one step is done per
    // frame, which keeps the move, the press and the release apart so that the game can see each
    // of them.
    const auto script = engine.AddFrameHook(FramePhase::Present, [&] {
        switch (step) {
            case 0:
                if (!splash.EnterOffered(application)) return;
                // Only asks for the picture. The pixels are there to be read from the next frame
                // on, which is why they are counted in the following step.
                window->CaptureNextFrame();
                break;
            case 1: {
                for (std::size_t i = 0; i < elements.size(); ++i) {
                    // The rectangles are read together with the captured pixels, before the
                    // pointer moves, so that each colour is looked for where its element was in
                    // that frame.
                    areas[i] = windowtest::SplashRig::ScreenRectOf(application, elements[i].path);
                    found[i] = CountNear(*window, areas[i], elements[i].colour, elements[i].tolerance);
                }
                const auto [x, y] = windowPoint(
                    windowtest::SplashRig::ScreenRectOf(application, "SplashScreen/EnterButton").center());
                // The flag stands first, so after one failed input no further one is sent and the
                // flag stays false. The script still counts on through its steps, and the failure
                // is reported after the run.
                inputSent = inputSent && desktop.MovePointer(x, y);
                break;
            }
            case 2:
                inputSent = inputSent && desktop.PressButton();
                break;
            case 3:
                inputSent = inputSent && desktop.ReleaseButton();
                break;
            case 4:
                if (!application.gameSceneEntered()) return;
                break;
            case 5:
                // A new game opens on the first chapter's cut-scene: clicks through its lines until the salon
                // plays (nothing is saved during a cut-scene), then closes.
                if (!gametest::GameplayRunning(application)) {
                    ++cutSceneFrames;
                    // The pointer still stands where the splash's button was, so only presses are
                    // needed. One click takes 20 frames: the button goes down on frame 20 and up
                    // on frame 22, then down again on 40. The counter advances only while the
                    // cut-scene holds the game.
                    if (cutSceneFrames % 20 == 0) inputSent = inputSent && desktop.PressButton();
                    if (cutSceneFrames % 20 == 2) inputSent = inputSent && desktop.ReleaseButton();
                    return;
                }
                inputSent = inputSent && desktop.AskToClose();
                break;
            default:
                return;
        }
        ++step;
    });
    // Nothing sets this flag, so the loop is left to end through the game quitting or its time
    // limit.
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);

    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    // Steps 0 to 5 each add one, so 6 means that the request to close was reached. A run ended by
    // the time limit would leave a lower number, which tells where it stood.
    EXPECT_EQ(step, 6) << "the script ran to its end";
    EXPECT_EQ(engine.screen().width, WindowFrontEnd::kDefaultWidth) << "the window sets the screen";
    // Without a captured frame the counts below would have nothing behind them, so the test stops
    // here.
    ASSERT_TRUE(window->hasCapture());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(elements[i].path);
        EXPECT_GT(areas[i].width, 0);
        EXPECT_GE(found[i], elements[i].atLeast);
    }
    EXPECT_TRUE(application.gameSceneEntered());
    // This line would be in the log if the button had been pressed by something other than the
    // pointer. Its absence, with the scene entered exactly once, shows that the click alone did
    // it.
    EXPECT_FALSE(splash.log.Contains("#Salon# Pressing the enter button EnterButton")) << "the click did it";
    EXPECT_EQ(splash.log.Count("#UI# Entering scene 1 from the splash screen"), 1);
    EXPECT_TRUE(engine.application().isQuitting()) << "the close button quits";

    // The save written on the way out is the game this run played: this user's, stamped during the run.
    const auto document = gametest::ReadLocalSaveDocument(splash.rig.options.dataDir);
    // The document has to be an object before its fields are read, as `value` throws on any other
    // kind of JSON.
    ASSERT_TRUE(document.is_object()) << "the local save is not a readable document";
    const auto stamp = document.value("timestamp", std::int64_t{0});
    const auto seconds = [](auto time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    };
    // The stamp is in whole seconds and both clock readings are cut down to seconds, so one second
    // is allowed on each side. A default of 0 for a document without a stamp fails the first
    // comparison.
    EXPECT_GE(stamp, seconds(startedAt) - 1);
    EXPECT_LE(stamp, seconds(std::chrono::system_clock::now()) + 1);
    EXPECT_EQ(document.value("currentCityLevel", 0), 1);
    EXPECT_FALSE(document.value("cities", nlohmann::json::array()).empty());
}

// The camera is read at three moments: before the drag, after its glide and after the run. Steps
// are counted in frames, with gaps where no branch matches and only the counter moves on, so the
// waits are part of the step numbers.
TEST_F(WindowFrontEndTest, DraggingAndTurningTheWheelMoveAndZoomTheSalonsCamera) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    rig.options.seconds = 60;  // a guard: the script below closes the window long before
    core::app::Application application(rig.options, rig.connection.Registration());
    platform::Ref<modules::camera::CameraBounds3d> bounds;
    platform::Ref<modules::camera::CameraBounds3dZoom> zoom;
    Vector3 startPosition;
    float startZoom = 0;
    Vector3 draggedPosition;
    int settled = 0;
    int step = 0;
    bool inputSent = true;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &width, &height);
    // The player's script, one step at the end of a frame; the X server's events reach the next frame.
    const auto script = application.engine().AddFrameHook(FramePhase::Present, [&] {
        // With 8 moves the steps fall on these frames: 0 the pointer is placed, 1 press, 2 to 9
        // moves, 10 release, 41 the camera is read and the wheel turned, 52 the window is closed.
        // Changing the number of moves shifts all the later steps with it.
        constexpr int kMoves = 8;
        if (step == 0) {
            if (!gametest::GameplayRunning(application) || ++settled < 60) return;  // the view settles
            const auto container = gametest::GameContainer(application);
            bounds = container ? container->TryResolve<modules::camera::CameraBounds3d>() : nullptr;
            zoom =
                bounds ? bounds->gameObject()->GetComponent<modules::camera::CameraBounds3dZoom>() : nullptr;
            // Without the camera parts there is nothing to drag, so the window is closed at once.
            // Step 1000 lies beyond all the branches, so the frames until the loop ends do nothing
            // more, and the empty references fail the assertion after the run.
            if (!bounds || !zoom) {
                inputSent = desktop.AskToClose();
                step = 1000;
                return;
            }
            startPosition = bounds->CameraPosition();
            startZoom = zoom->currentZoom();
            // The drag starts at a third of the width. With a window 540 wide that is x 180, and
            // it stays at half the height all through, so only the camera's x is compared
            // afterwards.
            inputSent = desktop.MovePointer(width / 3, height / 2);  // not where the pointer starts
        } else if (step == 1) {
            inputSent = inputSent && desktop.PressButton();
        } else if (step <= 1 + kMoves) {
            // Each move adds 15 window points: from x 180, step 2 goes to 195 and step 9 to 300.
            // Moving on separate frames makes it a drag that the game can follow instead of one
            // jump.
            inputSent = inputSent && desktop.MovePointer(width / 3 + 15 * (step - 1), height / 2);
        } else if (step == 2 + kMoves) {
            inputSent = inputSent && desktop.ReleaseButton();
        } else if (step == 3 + kMoves + 30) {  // after the glide
            // Read 31 frames after the release, because the camera goes on gliding for a while.
            // The wheel is turned only now, so that the drag and the zoom are measured apart.
            draggedPosition = bounds->CameraPosition();
            inputSent = inputSent && desktop.TurnWheel(2);
        } else if (step == 4 + kMoves + 40) {
            inputSent = inputSent && desktop.AskToClose();
        }
        ++step;
    });
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);
    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    ASSERT_TRUE(bounds && zoom) << "the game scene has no bounded, zoomed camera";
    EXPECT_LT(draggedPosition.x, startPosition.x - 0.5f) << "dragging to the right moves the view left";
    // The expected zoom is worked out from the camera's own constants, so it follows them when
    // they are tuned. Two notches each take kWheelNotchPinch divided by ReducePinchFactor off the
    // zoom, and a lower value is closer in. The bounds object is still read here because the
    // application lives until the test ends.
    EXPECT_NEAR(
        zoom->currentZoom(),
        startZoom - 2 * modules::camera::CameraBounds3dZoom::kWheelNotchPinch / zoom->ReducePinchFactor,
        1e-4f)
        << "two notches away zoom in";
}

// The returning player's salon played in the window until a client is served: the frame the window shows
// holds the zones' colours and the clients' figures where the city camera projects them, also zoomed in on
// a chair at work. Both pictures are kept as "artefacts/salon.png" and "artefacts/chair.png".
TEST_F(WindowFrontEndTest, TheSalonIsDrawnInTheWindowUntilAClientIsServed) {
    // The check of the whole salon and that of one chair share a run, since reaching a settled
    // salon is the slow part. The results are gathered into locals by the script and judged after
    // the window has closed, when no frame can change them.
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    platform::LogCapture log;
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    rig.options.seconds = 150;  // a guard: the script below closes the window once a client is served
    core::app::Application application(rig.options, rig.connection.Registration());
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);
    std::unique_ptr<windowtest::SalonSight> sight;
    std::vector<windowtest::SalonSight::AreaSeen> areas;
    int figures = 0;
    int figuresShown = 0;
    bool chairShown = false;
    bool salonSaved = false;
    bool chairSaved = false;
    bool served = false;
    std::shared_ptr<salon::rules::ClientController> seated;
    int step = 0;
    int settled = 0;
    bool inputSent = true;
    const auto script = application.engine().AddFrameHook(FramePhase::Present, [&] {
        auto& engine = application.engine();
        const auto container = gametest::GameContainer(application);
        if (step == 0) {  // the view settles on the salon
            if (!gametest::GameplayRunning(application) || ++settled < 120) return;
            // Made only once the game plays, as it reads the running engine. It gets its pixels
            // through a function that asks the window, so it judges the frame last captured,
            // whichever that is when it is called.
            sight = std::make_unique<windowtest::SalonSight>(
                engine, [&](Vector2 point) { return window->CapturedPixel(point); });
            window->CaptureNextFrame();
        } else if (step == 1) {  // the whole salon, captured last frame
            areas = sight->ZoneAreas();
            // Only clients with a figure whose centre projects onto the screen are counted. One
            // that is outside the view, or has no view object yet, could not be seen in the
            // picture and would wrongly lower the share of figures shown.
            for (const auto& client : container->Resolve<salon::rules::IClientsSystem>()->Clients()) {
                const auto view = client->View();
                const auto figure = view ? windowtest::FigureOf(*view->gameObject()) : nullptr;
                Vector2 at;
                if (!figure || !sight->OnScreen(sight->Project(windowtest::SalonSight::CenterOf(*figure))))
                    continue;
                ++figures;
                figuresShown += sight->FigureShown(*figure, at) ? 1 : 0;
            }
            salonSaved = window->SaveCapture((artefacts / "salon.png").c_str());
        } else if (step == 2) {  // a client at work in a chair: the camera goes to it, zoomed in
            // The loop runs to its end, so with several clients at work the last one found is
            // taken. With none the script stays on this step and looks again next frame. The
            // shared pointer keeps the chosen client alive over the following steps.
            for (const auto& client : container->Resolve<salon::rules::IClientsSystem>()->Clients())
                if (gametest::ClientWhere(*client) == "Cutting/Work") seated = client;
            if (!seated) return;
            const auto bounds = container->TryResolve<modules::camera::CameraBounds3d>();
            const auto zoom = bounds->gameObject()->GetComponent<modules::camera::CameraBounds3dZoom>();
            // The zoom is set before the camera moves, and the move is given a time of 0. The
            // picture is asked for a step later, so this change is in place before the frame to be
            // captured is drawn.
            zoom->ApplyZoomFactor(zoom->minimumZoom);
            bounds->MoveCamera(seated->View()->Position(), 0, [] {});
        } else if (step == 3) {
            window->CaptureNextFrame();
        } else if (step == 4) {
            // The view and its figure are fetched again here, as the client may have lost them
            // since it was chosen. An absent figure leaves the flag false and fails the check
            // after the run instead of crashing the script.
            const auto view = seated->View();
            const auto figure = view ? windowtest::FigureOf(*view->gameObject()) : nullptr;
            Vector2 at;
            chairShown = figure && sight->FigureShown(*figure, at);
            chairSaved = window->SaveCapture((artefacts / "chair.png").c_str());
        } else if (step == 5) {  // until a client has been served
            // Looks through the whole log of the run, so a client served during the earlier steps
            // counts as well. The script stays here until such a line appears or the time limit
            // ends the run.
            served = log.ContainsSubstring(" served ");
            if (!served) return;
            inputSent = desktop.AskToClose();
        } else {
            return;
        }
        ++step;
    });
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);
    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    EXPECT_EQ(step, 6) << "the script ran to its end";
    EXPECT_TRUE(served) << "a client was served";
    EXPECT_GE(areas.size(), 5u) << "the zones shown";
    for (const auto& area : areas)
        EXPECT_TRUE(windowtest::SalonSight::HoldsColour(area)) << area.zone << ": " << area.share;
    EXPECT_GT(figures, 0) << "clients in view";
    // At least half have to show, since people and furniture may stand in front of each other.
    // With 7 figures in view 4 are enough, as 8 is not below 7, while 3 are too few.
    EXPECT_GE(figuresShown * 2, figures) << "most clients' figures show where they stand";
    EXPECT_TRUE(chairShown) << "the client at work is drawn in its chair, zoomed in";
    EXPECT_TRUE(salonSaved && chairSaved) << "the screenshots are in " << artefacts;
}

// The game's main flow played by a person's clicks and keys: the splash's PLAY button, the returning
// player's salon with its top bar, the back key's quit confirmation and its confirm button, after which the
// game ends by itself. Each screen passed through is kept as "artefacts/flow_splash.png",
// "artefacts/flow_salon.png" and "artefacts/flow_quit_popup.png".
TEST_F(WindowFrontEndTest, ThroughTheSplashIntoTheSalonThenTheBackKeysQuitConfirmationEndsTheGame) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    const Color32 playButton{204, 84, 115, 255};
    const Color32 bar{84, 51, 77, 255};
    const Color32 white{255, 255, 255, 255};
    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, splash.rig.options.dataDir));
    // The same number is the time limit and the base of the check at the end, so a run ended by
    // the limit cannot pass for one ended by the confirm button.
    constexpr double kGuardSeconds = 90;  // the script below ends the game long before
    splash.rig.options.seconds = kGuardSeconds;
    auto application = splash.MakeApplication();
    auto& engine = application.engine();
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);

    // Window points (from the top left) of a screen point (pixels from the bottom left).
    const auto windowPoint = [&](Vector2 point) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &width, &height);
        const Screen& screen = engine.screen();
        return std::pair<int, int>{
            static_cast<int>(point.x * static_cast<float>(width) / static_cast<float>(screen.width)),
            static_cast<int>((static_cast<float>(screen.height) - point.y) * static_cast<float>(height) /
                             static_cast<float>(screen.height))};
    };
    // Joins the conversion and the move, so the script can aim at points as the game knows them.
    // It returns whether the move was sent.
    const auto pointAt = [&](Vector2 point) {
        const auto [x, y] = windowPoint(point);
        return desktop.MovePointer(x, y);
    };

    // What each screen showed, read from the frame the window captured.
    float playButtonShare = 0;
    float barShare = 0;
    float panelShare = 0;
    // Starts true and is combined with each save, so a single failed picture leaves it false. The
    // save stands before the flag in those lines, which means the later pictures are still written
    // after an earlier failure.
    bool pictures = true;
    Ref<salon::ui::hud::VeskoHeaderWidget> header;
    Ref<salon::ui::framework::ChoicePopup> quitPopup;
    Rect confirm;
    int settled = 0;
    int step = 0;
    bool inputSent = true;
    // A person's script, run at the end of each frame of the game's own loop; the X server's events it
    // causes reach the game at the next frame's start.
    const auto script = engine.AddFrameHook(FramePhase::Present, [&] {
        // Ten steps, one per frame at most. Here each input is sent before the flag is looked at,
        // so a failed one does not stop the later ones; the game then still gets the chance to end
        // by itself.
        switch (step) {
            case 0:  // the splash offers its button
                if (!splash.EnterOffered(application)) return;
                window->CaptureNextFrame();
                break;
            case 1: {
                const auto button = engine.world().Find("SplashScreen/EnterButton");
                playButtonShare = ShareNear(*window, RectOf(button.Get()), playButton);
                pictures = window->SaveCapture((artefacts / "flow_splash.png").c_str()) && pictures;
                inputSent = pointAt(RectOf(button.Get()).center()) && inputSent;
                break;
            }
            case 2:
                inputSent = desktop.PressButton() && inputSent;
                break;
            case 3:
                inputSent = desktop.ReleaseButton() && inputSent;
                break;
            case 4: {  // the salon, its top bar faded in and the view settled
                if (!gametest::GameplayRunning(application)) return;
                // Looked up again on each waiting frame, because the scene may still be building
                // its objects when gameplay is first reported. The references are kept from the
                // frame that passes.
                header = OnlyOne<salon::ui::hud::VeskoHeaderWidget>(engine.world());
                quitPopup = OnlyOne<salon::ui::framework::ChoicePopup>(engine.world());
                const auto group = header ? header->gameObject()->GetComponent<ui::CanvasGroup>() : nullptr;
                if (!header || !header->gameObject()->activeInHierarchy() || !group || group->alpha < 1)
                    return;
                // Counts only the frames on which the bar is present and fully opaque, so the 60
                // frames start after the fade, not during it.
                if (++settled < 60) return;
                window->CaptureNextFrame();
                break;
            }
            case 5:
                barShare = ShareNear(*window, RectOf(header->gameObject().Get()), bar);
                pictures = window->SaveCapture((artefacts / "flow_salon.png").c_str()) && pictures;
                inputSent = desktop.PressKey("Escape") && inputSent;
                break;
            case 6:  // the quit confirmation, shown to its end
                // A popup that is visible but still in transition could be half faded or moving,
                // and both the panel's colour and the button's place would be wrong.
                if (!quitPopup || !quitPopup->IsVisible || quitPopup->IsTransitioning) return;
                window->CaptureNextFrame();
                break;
            case 7: {
                panelShare =
                    ShareNear(*window, RectOf(quitPopup->gameObject()->FindChild("Panel").Get()), white);
                pictures = window->SaveCapture((artefacts / "flow_quit_popup.png").c_str()) && pictures;
                // Kept outside the script because its width is checked after the run: an absent
                // button would give an empty rectangle, and the click would have gone to the
                // screen's lower left corner.
                confirm = RectOf(quitPopup->confirmButton->gameObject().Get());
                inputSent = pointAt(confirm.center()) && inputSent;
                break;
            }
            case 8:
                inputSent = desktop.PressButton() && inputSent;
                break;
            case 9:
                inputSent = desktop.ReleaseButton() && inputSent;
                break;
            default:
                return;
        }
        ++step;
    });
    const auto startedAt = std::chrono::steady_clock::now();
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);
    // Measured with the steady clock, so a change of the system's time during the run has no
    // effect. The run has to stay below 90 - 5 = 85 seconds; one stopped by the limit would take
    // about 90.
    const auto ran = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();

    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    EXPECT_EQ(step, 10) << "the script ran to its end";
    EXPECT_TRUE(pictures) << "the screenshots are in " << artefacts;
    EXPECT_GT(playButtonShare, 0.5f) << "the PLAY button drawn in its colour";
    // A lower bound than for the button, since the counters drawn on the bar cover a good part of
    // its colour.
    EXPECT_GT(barShare, 0.3f) << "the top bar drawn in its colour, around its counters";
    EXPECT_GT(panelShare, 0.3f) << "the quit confirmation's panel drawn";
    EXPECT_GT(confirm.width, 0);
    EXPECT_FALSE(splash.log.Contains("#Salon# Pressing the enter button EnterButton")) << "the click did it";
    EXPECT_TRUE(engine.application().isQuitting()) << "the confirm button quits";
    EXPECT_LT(ran, kGuardSeconds - 5) << "the game ended by itself, not by the guard";
}

// Where the selection box of a zone's view is on the screen; none without the camera or the box.
std::optional<Vector2> ZoneOnScreen(DiContainer* container, const salon::rules::VeskoZoneController& zone,
                                    const std::string& id) {
    // Each link may be absent: the container, the service, the camera, the view or the box. A null
    // is passed along to the one check below, so callers get an empty optional for all of these
    // and can use it both as a test and as a click point.
    const auto cameraService =
        container ? container->TryResolve<modules::camera::Primary::ICameraService>() : nullptr;
    const auto camera = cameraService ? cameraService->Camera().Get() : nullptr;
    // The cast crosses from the zone's view interface to the scene component that carries the game
    // object. It gives null for an absent view as well as for one that is no component.
    const auto* view = dynamic_cast<Component*>(zone.liveBaseView());
    const auto box = view ? view->gameObject()->FindChild(id) : nullptr;
    if (!camera || !box) return std::nullopt;
    const auto screen = camera->WorldToScreenPoint(box->transform().position());
    // Drops the depth and keeps x and y as a screen point counted from the lower left, the form in
    // which WindowFlow takes its clicks.
    return Vector2{screen.x, screen.y};
}

// A new player's first purchase, by clicks: the splash's PLAY button, a click on the first cutting chair
// opens its upgrades menu, a click on the first upgrade it can afford buys one level, and the menu's close
// button closes it, which saves. The save holds the new level and the chair shows the level it reached.
// Kept as "artefacts/upgrade_before.png", "artefacts/upgrade_menu.png" and "artefacts/upgrade_after.png".
TEST_F(WindowFrontEndTest, ClickingAChairBuyingAnUpgradeAndClosingTheMenuSavesTheNewLevel) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    constexpr const char* kChair = "B_CHAIR_CUT_1";
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    const auto dataDir = game.splash.rig.options.dataDir;
    auto& world = game.engine().world();
    std::shared_ptr<salon::rules::UpgradeableZoneController> chair;
    // The view is asked for anew at each use and not kept, as the zone hands out its live one.
    // Before the chair has been found it gives null, which the first step checks.
    const auto chairView = [&]() -> const salon::rules::Secondary::IVeskoZoneView* {
        return chair ? dynamic_cast<const salon::rules::Secondary::IVeskoZoneView*>(chair->liveBaseView())
                     : nullptr;
    };
    Ref<salon::ui::menus::upgrades::UpgradesMenu> menu;
    Ref<salon::ui::menus::upgrades::UpgradeElementWidget> element;
    std::shared_ptr<salon::rules::UpgradeController> bought;
    int levelBefore = -1;
    double moneyBefore = 0;
    double moneyAfter = 0;
    std::string counterBefore;
    std::string counterAfter;
    const auto moneyCounter = [&] {
        const auto header = OnlyOne<salon::ui::hud::VeskoHeaderWidget>(world);
        const auto label = header && header->moneyWidget ? header->moneyWidget->amountLabel : nullptr;
        return label ? label->text : std::string();
    };
    // Minus one stands for a service that cannot be found. The comparison after the run wants less
    // money afterwards than before, so with both readings at -1 it fails.
    const auto money = [&] {
        const auto container = game.container();
        const auto currency = container ? container->TryResolve<salon::rules::ICurrencyService>() : nullptr;
        return currency ? currency->MoneyAmount() : -1.0;
    };
    int visualBefore = -1;
    int visualAfter = -1;
    // The chain below only queues steps; they run later, one per frame, inside game.Run(). This is
    // why the lambdas hold the locals by reference and why menu, chair and element may still be
    // empty while the chain is being built.
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {  // the chair on the screen
            const auto container = game.container();
            const auto zones =
                container ? container->TryResolve<modules::zones::Primary::IZonesSystem>() : nullptr;
            chair = std::dynamic_pointer_cast<salon::rules::UpgradeableZoneController>(
                zones ? zones->Find(kChair) : nullptr);
            menu = OnlyOne<salon::ui::menus::upgrades::UpgradesMenu>(world);
            // Abort records the reason, after which the flow stays on this step and Where() names
            // both. The return matters as well, since the lines below read the objects just found
            // absent.
            if (!chair || !menu || !chairView()) return flow.Abort("no chair, chair view or upgrades menu");
            if (!ZoneOnScreen(container.get(), *chair, kChair))
                return flow.Abort("the chair is not on the screen");
            visualBefore = chairView()->VisualLevel();
        })
        .Capture("upgrade_before.png")
        .Click([&] { return ZoneOnScreen(game.container().get(), *chair, kChair).value_or(Vector2{}); })
        .Until([&] {  // the menu open to its end, on the chair's upgrades
            if (!menu->IsVisible || menu->IsTransitioning) return false;
            // Takes the first row that is shown and whose button can be pressed, so the test
            // depends neither on a certain upgrade nor on its price. The search runs only once the
            // menu has finished opening.
            for (const auto& each : menu->upgradesDisplayerWidget->Elements()) {
                if (each->gameObject()->activeInHierarchy() && each->upgradeButton &&
                    each->upgradeButton->Interactable()) {
                    element = each;
                    break;
                }
            }
            if (!element) {
                flow.Abort("no upgrade to buy");
                return false;
            }
            // The upgrade's controller is kept apart from its widget, because it is still needed
            // after the run for its level and its id. The balance and the counter are read now,
            // just before the purchase, so income earned on the way here is not in the comparison.
            bought = element->Zone();
            levelBefore = bought->Level();
            moneyBefore = money();
            counterBefore = moneyCounter();
            return true;
        })
        .Capture("upgrade_menu.png")
        .Click([&] { return RectOf(element->upgradeButton->gameObject().Get()).center(); })
        .Do([&] {
            // Runs one frame after the release was sent, when the game has had a frame to handle
            // it. Reading this early matters: the salon goes on earning, and later income could
            // hide what was paid.
            moneyAfter = money();
            counterAfter = moneyCounter();
        })
        .Click([&] {
            return RectOf(menu->gameObject()->FindChild("Panel")->FindChild("CloseButton").Get()).center();
        })
        .Until([&] { return !menu->gameObject()->activeInHierarchy(); })  // closed, the salon settled again
        .Do([&] { visualAfter = chairView()->VisualLevel(); })
        .Capture("upgrade_after.png")
        .Do([&] { game.engine().application().Quit(); });
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    // The flow has to have finished before the checks go on, since an aborted one leaves
    // references empty that the lines below would read.
    ASSERT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->Level(), levelBefore + 1) << "one click bought one level of " << bought->ID();
    EXPECT_LT(moneyAfter, moneyBefore) << "the level was paid for";
    EXPECT_NE(counterAfter, counterBefore) << "the top bar's counter follows the balance";
    EXPECT_GE(visualBefore, 0) << "the chair is drawn at a level";
    // Not strictly greater: the look may stay the same over several levels, so one level more need
    // not change it.
    EXPECT_GE(visualAfter, visualBefore) << "the chair shows the level it reached";
    const auto saved = gametest::ReadLocalSaveDocument(dataDir);
    // Stays at -1 when the save holds no entry with the bought upgrade's id, which cannot equal
    // the expected level, as a level before the purchase of -1 asks for 0.
    int savedLevel = -1;
    for (const auto& upgrade :
         saved["cities"]["1"]["zones"][kChair].value("upgrades", nlohmann::json::array()))
        if (upgrade.value("id", "") == bought->ID()) savedLevel = upgrade.value("level", -1);
    EXPECT_EQ(savedLevel, levelBefore + 1) << "the save holds the new level";
}

// Unlocks one haircut with two clicks, one on its row and one on the button of the info panel. The
// menu is opened and closed by its own buttons as well, so the test fails if any of them cannot be
// reached at the place where it is drawn.
TEST_F(WindowFrontEndTest, TheHudsStylesButtonOpensTheStylesMenuWhereAHaircutIsUnlockedThenItCloses) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    const Color32 panelColour{255, 247, 242, 255};
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::styles::StylesMenu> menu;
    std::shared_ptr<salon::rules::StyleController> haircut;
    Ref<salon::ui::menus::styles::StyleElementWidget> element;
    float panelShare = 0;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            menu = OnlyOne<salon::ui::menus::styles::StylesMenu>(world);
            if (!hud || !menu) flow.Abort("no HUD or styles menu");
        })
        .Capture("flow_styles_hud.png")
        .Click([&] { return RectOf(hud->stylesButton->gameObject().Get()).center(); })
        .Until([&] {  // the menu, shown to its end
            // Waits until the menu stands still, then looks for one haircut by its id. If its row
            // is not there the step tries again each frame. The style itself is kept as a shared
            // pointer, because its level is read after the run.
            if (!menu->IsVisible || menu->IsTransitioning) return false;
            for (const auto& each : menu->HaircutStylesDisplayer()->Elements())
                if (each->Style && each->Style->ID() == "STYLE_HAIR_02") element = each;
            if (element) haircut = element->Style;
            return static_cast<bool>(element);
        })
        .Capture("flow_styles_menu.png")
        .Do([&] {
            panelShare =
                ShareNear(*window, RectOf(menu->gameObject()->FindChild("Panel").Get()), panelColour);
        })
        .Click([&] { return RectOf(element->gameObject().Get()).center(); })
        .Wait(20)  // the unlock button's colour fades in
        .Click([&] {
            // The first of the info panel's buttons is used, read when the pointer moves. By then
            // the row has been clicked, and the wait before this step has let the panel settle.
            return RectOf(menu->haircutsSubmenu->styleInfoWidget->upgradeButtons.front()->gameObject().Get())
                .center();
        })
        .Until([&] { return haircut->Level() >= 0; })
        .Capture("flow_styles_unlocked.png")
        .Click([&] { return RectOf(menu->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !menu->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_styles_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    EXPECT_GT(panelShare, 0.15f) << "the styles menu's panel drawn around its info panel and rows";
    ASSERT_TRUE(haircut);
    // The flow waited for a level of at least 0, so a locked style has a lower one. Exactly 0 here
    // means that the clicks unlocked it without also raising it.
    EXPECT_EQ(haircut->Level(), 0) << "unlocked by the clicks";
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed by its button";
}

// Replaces the waiting with a function that only notes the time asked for, so the test sees how
// long the window would sleep without sleeping. Frames drawn are counted by the overlay and frames
// run by the loop's return value; the two differ only while the window is hidden.
TEST_F(WindowFrontEndTest, AHiddenWindowDrawsNothingAndSleepsUntilItsNextFrame) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    Engine engine;
    window->Attach(engine);
    const auto overlay = std::make_shared<CountingOverlay>();
    window->SetOverlay(overlay);
    std::vector<IFrontEnd::TimePoint> waits;
    window->SetWaitWhileHidden([&](IFrontEnd::TimePoint until) { waits.push_back(until); });
    // Frames of the game's own loop, `count` of them.
    const auto runFrames = [&](int count) {
        // The counter is compared before it goes down, so a count of 2 allows two frames and
        // refuses the third question. A new loop is made for each call, on the same engine and
        // window.
        int left = count;
        FrameLoop loop(engine, *window);
        return loop.Run([&] { return left-- > 0; }, [&](float delta) { engine.Step(delta); });
    };

    EXPECT_EQ(runFrames(2), 2);
    EXPECT_EQ(overlay->drawn, 2) << "a shown window draws every frame";
    EXPECT_TRUE(waits.empty()) << "and is paced to the display";

    ASSERT_TRUE(desktop.Hide());
    // Hiding goes through the X server and takes effect some time later, so events are polled
    // until the window itself reports it. Running frames straight away could still draw some of
    // them.
    ASSERT_TRUE(
        windowtest::SplashRig::RunUntil([&] { return window->hidden(); }, [&] { window->PollEvents(); }));
    EXPECT_EQ(runFrames(3), 3) << "the game goes on";
    EXPECT_EQ(overlay->drawn, 2) << "nothing is drawn while hidden";
    EXPECT_EQ(waits.size(), 3u) << "each hidden frame waits";
    // Any fixed moment would do. Handing one in makes the expected wait exact: the start given
    // plus the period for hidden frames, with no clock read in between.
    const auto start = IFrontEnd::TimePoint(std::chrono::seconds(1000));
    window->WaitForNextFrame(start);
    ASSERT_EQ(waits.size(), 4u);
    EXPECT_EQ(waits.back(), start + WindowFrontEnd::kHiddenFramePeriod);

    ASSERT_TRUE(desktop.Show());
    ASSERT_TRUE(
        windowtest::SplashRig::RunUntil([&] { return !window->hidden(); }, [&] { window->PollEvents(); }));
    EXPECT_EQ(runFrames(1), 1);
    EXPECT_EQ(overlay->drawn, 3) << "shown again, it draws again";
    EXPECT_EQ(waits.size(), 4u);
}

// Feeds one event after another to the same engine. The order of the rows matters: the key goes up
// after it went down, focus returns after it was lost, and the restore follows the minimise.
// Closing comes last because it sets the game to quit.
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
    // Only the precise value is set and the whole-number one stays 0, so the expected scroll of 2
    // has to come from this field.
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger id is any number, while the game counts touches from 0, so 77 has to arrive as
    // touch 0. Its place is a fraction of the window from the top left: on 540 x 960, 0.25 each
    // way is x 135 and y 960 - 240 = 720.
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
        // Push, poll, step, then look. The step is part of it, because states such as a key going
        // down belong to one frame; the next row's step would already have ended them.
        Push(row.event);
        window->PollEvents();
        engine.Step(0.016f);
        EXPECT_TRUE(row.holds());
    }

    // A resize reaches the screen the canvas scalers read.
    SDL_SetWindowSize(SDL_GetWindowFromID(window->windowId()), 800, 600);
    // The new size arrives as an event from the display, so it is polled for instead of being read
    // at once. A width of 800 over a height of 600 also turns the orientation from the tall
    // default to landscape.
    ASSERT_TRUE(windowtest::SplashRig::RunUntil([&] { return engine.screen().width == 800; },
                                                [&] { window->PollEvents(); }));
    EXPECT_EQ(engine.screen().height, 600);
    EXPECT_EQ(engine.screen().orientation, ScreenOrientation::Landscape);
}

// The reset event is pushed by hand, so no device has to be lost for real. The scene exists before
// the renderer is replaced, and the frame is captured after it, which shows that drawing goes on
// with what was already there.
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
    // Exactly one warning is allowed, so a second one raised while the renderer is being replaced
    // would fail the test even with the right message present.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("#Window# the renderer was lost: drawing with the software renderer"));

    window->CaptureNextFrame();
    // The step follows the request for a capture, as the picture is taken from the next frame
    // drawn. The pixel read is the middle of a panel that covers the whole 540 x 960 screen in
    // pure red.
    scene.Step();
    EXPECT_EQ(window->CapturedPixel({270, 480}), (Color32{255, 0, 0, 255}));
}

// A returning player's game restarted two real hours after its last save: the welcome-back screen is on
// top once the salon plays, and a click at its Continue button credits the income offered, once. Each
// screen is kept as "artefacts/flow_welcome_back.png" and "artefacts/flow_welcome_continued.png".
TEST_F(WindowFrontEndTest, AGameRestartedTwoHoursAfterItsSaveOffersTheIncomeAndContinueCreditsItOnce) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    constexpr std::int64_t kSavedAt = 1767000000;  // the returning player's save stamp
    platform::LogCapture log;
    // The rig gets its own clock. It starts at the save's stamp plus 7200 seconds, 1767007200, and
    // moves on with real time from there. It is built on the steady clock, so the time away does
    // not depend on the day the test is run.
    gametest::LocalGameRig rig{[start = std::chrono::steady_clock::now()] {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        return kSavedAt + 2 * 3600 + std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    }};
    ASSERT_TRUE(rig.started);
    // The save is written with its own stamp kept, unlike in the other tests, where it counts as
    // saved just now. The two hours between that stamp and the clock above are what earns the
    // income.
    ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    rig.options.seconds = 120;  // a guard: the script closes the window once the income is credited
    core::app::Application application(rig.options, rig.connection.Registration());
    auto& engine = application.engine();
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);
    const auto windowPoint = [&](Vector2 point) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(window->windowId()), &width, &height);
        const Screen& screen = engine.screen();
        return std::pair<int, int>{
            static_cast<int>(point.x * static_cast<float>(width) / static_cast<float>(screen.width)),
            static_cast<int>((static_cast<float>(screen.height) - point.y) * static_cast<float>(height) /
                             static_cast<float>(screen.height))};
    };
    const std::string kCredited = "#SIMULATION# Welcome-back income credited: ";
    const auto credits = [&] {
        // Counts the lines that begin with the message, whatever amount follows. The script uses
        // it to wait for the first credit, and the check after the run uses it to rule out a
        // second.
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.starts_with(kCredited) ? 1 : 0;
        return count;
    };
    Ref<salon::ui::menus::welcome::WelcomeMenu> welcome;
    std::shared_ptr<salon::rules::ICurrencyService> currency;
    double offered = 0;
    double moneyBefore = 0;
    double moneyAfter = 0;
    std::string moneyShownBefore;
    std::string moneyShown;
    float panelShare = 0;
    bool pictures = true;
    bool notBuilt = false;
    int waited = 0;
    int step = 0;
    bool inputSent = true;
    const auto script = engine.AddFrameHook(FramePhase::Present, [&] {
        switch (step) {
            case 0: {  // the salon plays with the screen shown to its end
                if (!gametest::GameplayRunning(application)) return;
                welcome = OnlyOne<salon::ui::menus::welcome::WelcomeMenu>(engine.world());
                if (!welcome || !welcome->IsVisible || welcome->IsTransitioning) {
                    // The screen gets 600 frames with the game playing before the script gives up.
                    // It then looks in the log for the reason, closes the window and sets step
                    // 100, which the switch answers with nothing, so no later step touches the
                    // absent screen.
                    if (++waited < 600) return;
                    notBuilt = log.ContainsSubstring(
                        "TaskSimulateOffline: the offline simulation is not in this build");
                    inputSent = desktop.AskToClose() && inputSent;
                    step = 100;
                    return;
                }
                currency = gametest::GameContainer(application)->Resolve<salon::rules::ICurrencyService>();
                window->CaptureNextFrame();
                break;
            }
            case 1: {
                panelShare = ShareNear(*window, RectOf(welcome->gameObject()->FindChild("Panel").Get()),
                                       Color32{255, 255, 255, 255});
                pictures = window->SaveCapture((artefacts / "flow_welcome_back.png").c_str()) && pictures;
                // The offer and the wallet are read on the same frame, before the click, so their
                // sum is the least the wallet may hold afterwards.
                offered = welcome->IncomeAmount();
                moneyBefore = currency->MoneyAmount();
                if (const auto header = OnlyOne<salon::ui::hud::VeskoHeaderWidget>(engine.world()))
                    moneyShownBefore = header->moneyWidget->amountLabel->text;
                const auto [x, y] =
                    windowPoint(RectOf(welcome->ContinueButton()->gameObject().Get()).center());
                inputSent = desktop.MovePointer(x, y) && inputSent;
                break;
            }
            case 2:
                inputSent = desktop.PressButton() && inputSent;
                break;
            case 3:
                inputSent = desktop.ReleaseButton() && inputSent;
                waited = 0;
                break;
            case 4:  // closed, and the fly-in has landed
                // Goes on when the screen is closed, the credit is logged and the wallet has grown
                // by the offer, less half a unit for rounding. After 600 frames it goes on anyway,
                // so a missing credit fails the checks below with figures instead of running into
                // the time limit.
                if ((welcome->gameObject()->activeInHierarchy() || credits() == 0 ||
                     currency->MoneyAmount() < moneyBefore + offered - 0.5) &&
                    ++waited < 600)
                    return;
                moneyAfter = currency->MoneyAmount();
                waited = 0;
                break;
            case 5:  // a second and a half later: the top bar has counted up, nothing more was credited
                // The counter was set back to 0 by the step before; it serves three waits in turn.
                // 90 frames are a second and a half at 60 a second, time in which a second credit
                // would show up in the log.
                if (++waited < 90) return;
                window->CaptureNextFrame();
                break;
            case 6: {
                pictures =
                    window->SaveCapture((artefacts / "flow_welcome_continued.png").c_str()) && pictures;
                const auto header = OnlyOne<salon::ui::hud::VeskoHeaderWidget>(engine.world());
                moneyShown = header && header->moneyWidget && header->moneyWidget->amountLabel
                                 ? header->moneyWidget->amountLabel->text
                                 : "";
                inputSent = desktop.AskToClose() && inputSent;
                break;
            }
            default:
                return;
        }
        ++step;
    });
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);
    // Skipped only after the run, because a frame hook cannot skip the test. It has to come before
    // the checks, which would all fail without the screen.
    if (notBuilt)
        GTEST_SKIP() << "the offline simulation is not in this build: no welcome-back screen to play";
    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    EXPECT_EQ(step, 7) << "the script ran to its end";
    EXPECT_TRUE(pictures) << "the screenshots are in " << artefacts;
    EXPECT_GT(offered, 0) << "the two hours away earned money";
    EXPECT_GT(panelShare, 0.3f) << "the screen's panel drawn";
    // The salon goes on earning meanwhile: the wallet holds at least the amount offered more.
    EXPECT_GE(moneyAfter - moneyBefore, offered - 0.5) << "Continue credited the amount offered";
    EXPECT_EQ(credits(), 1) << "once, also a second later";
    // The amount is formatted with std::to_string, which writes six decimals: 12345 becomes
    // 12345.000000. The log line has to hold the amount in that same form.
    EXPECT_TRUE(log.Contains(kCredited + std::to_string(offered)));
    EXPECT_NE(moneyShown, moneyShownBefore) << "the top bar shows the money credited: " << moneyShown;
}

// The salon is first put into a known state in code, with Leo unlocked and a chair free;
// everything after that is done by clicks. The chair is picked before the person, and the popup
// has to be confirmed, before Leo comes in.
TEST_F(WindowFrontEndTest, TheHudsStaffButtonOpensTheStaffMenuWhereAnEmptyChairIsGivenToLeoThenItCloses) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    const Color32 panelColour{255, 247, 242, 255};
    using salon::ui::menus::staff::StaffTileWidget;
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::staff::StaffMenu> menu;
    Ref<salon::ui::framework::ChoicePopup> popup;
    Ref<StaffTileWidget> chair;
    Ref<StaffTileWidget> leo;
    std::shared_ptr<salon::rules::IEmployeesSystem> employees;
    // Asks the employees' system afresh at each call, so the same function serves as the flow's
    // wait and as the check after the run. Before the system has been resolved it gives false.
    const auto leoAtWork = [&] {
        return employees && employees->FindFirst([](const salon::rules::EmployeeController& employee) {
            return employee.TemplateId() == "EMPLOYEE_LEO";
        });
    };
    const auto shown = [](const auto& screen) { return screen->IsVisible && !screen->IsTransitioning; };
    float panelShare = 0;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {  // Leo's card unlocked him; Ana goes home at once: a free chair in the salon
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            menu = OnlyOne<salon::ui::menus::staff::StaffMenu>(world);
            popup = OnlyOne<salon::ui::framework::ChoicePopup>(world);
            const auto container = game.container();
            employees = container ? container->TryResolve<salon::rules::IEmployeesSystem>() : nullptr;
            const auto levels =
                container ? container->TryResolve<salon::rules::BonusRuntimeModel>() : nullptr;
            if (!hud || !menu || !popup || !employees || !levels)
                return flow.Abort("no HUD, staff menu, choice popup or employees");
            // The level is set directly in the runtime model, without playing a card, so the staff
            // menu can offer Leo.
            levels->employeesUnlockedLevels["EMPLOYEE_LEO"] = 1;
            // An employee who is not there needs no step: the flow goes on, and a later step waits
            // until some chair is empty, whoever left it.
            if (const auto ana = employees->FindFirst([](const salon::rules::EmployeeController& each) {
                    return each.TemplateId() == "EMPLOYEE_ANA";
                }))
                employees->DespawnEmployee(ana);
        })
        .Click([&] { return RectOf(hud->staffButton->gameObject().Get()).center(); })
        .Until([&] {  // the menu, shown to its end
            // Finds the first empty place and Leo's tile, and moves on only when it has both. The
            // empty place keeps its first match because the search skips once one is set, so
            // waiting over several frames does not change the chair.
            if (!shown(menu)) return false;
            for (const auto& tile : menu->staffAtWorkDisplayerWidget->StaffTiles())
                if (!chair && tile->TileState() == StaffTileWidget::eStaffTileState::Empty) chair = tile;
            for (const auto& tile : menu->staffDisplayerWidget->StaffTiles())
                if (tile->EmployeeStaticModel && tile->EmployeeStaticModel->id == "EMPLOYEE_LEO") leo = tile;
            return chair && leo;
        })
        .Capture("flow_staff_menu.png")
        .Do([&] {
            panelShare =
                ShareNear(*window, RectOf(menu->gameObject()->FindChild("Panel").Get()), panelColour);
        })
        .Click([&] { return RectOf(chair->gameObject().Get()).center(); })
        .Until([&] { return menu->SelectedEmployeeAtWorkingPanel() == chair.Get(); })
        .Capture("flow_staff_chair.png")
        .Click([&] { return RectOf(leo->gameObject().Get()).center(); })
        .Until([&] { return shown(popup); })
        .Capture("flow_staff_popup.png")
        .Click([&] { return RectOf(popup->confirmButton->gameObject().Get()).center(); })
        .Until([&] { return !popup->gameObject()->activeSelf() && leoAtWork(); })
        .Capture("flow_staff_assigned.png")
        .Click([&] { return RectOf(menu->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !menu->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_staff_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    EXPECT_GT(panelShare, 0.15f) << "the staff menu's panel drawn around its board and tiles";
    EXPECT_TRUE(leoAtWork()) << "Leo came in by the clicks";
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed by its button";
}

TEST_F(WindowFrontEndTest, TheHudsShopButtonOpensTheShopWhoseGemsTabScrollsToItsPacksThenItCloses) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::shop::ShopMenu> shop;
    // Both start at -1, so a flow that ends before the readings fails the check for the top
    // position.
    float openedAt = -1;
    float scrolledTo = -1;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            shop = OnlyOne<salon::ui::menus::shop::ShopMenu>(world);
            if (!hud || !shop) flow.Abort("no HUD or shop");
        })
        .Click([&] { return RectOf(hud->shopButton->gameObject().Get()).center(); })
        .Until([&] { return shop->IsVisible && !shop->IsTransitioning; })  // shown to its end
        .Do([&] { openedAt = shop->scrollRect->verticalNormalizedPosition(); })
        .Capture("flow_shop_opened.png")
        .Click([&] { return RectOf(shop->gemsButton->gameObject().Get()).center(); })
        .Wait(40)  // the 0.2 s scroll and its settling
        .Do([&] { scrolledTo = shop->scrollRect->verticalNormalizedPosition(); })
        .Capture("flow_shop_gems.png")
        .Click([&] { return RectOf(shop->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !shop->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_shop_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    // The position is normalised: 1 is the top of the list and 0 its bottom. Scrolling down
    // therefore lowers it, and the next line wants at least 0.05 less than at opening, so a
    // tremble of the list does not count.
    EXPECT_NEAR(openedAt, 1.0f, 0.01f) << "the shop opens at its top";
    EXPECT_LT(scrolledTo, openedAt - 0.05f) << "the gems tab scrolled down to the gem packs";
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->gameObject()->activeSelf()) << "closed by its button";
}

TEST_F(WindowFrontEndTest, TheHudsMarketingButtonOpensTheMarketingMenuWhereACampaignIsLaunchedThenItCloses) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::marketing::MarketingMenu> menu;
    std::shared_ptr<salon::rules::IMarketingService> marketing;
    std::shared_ptr<salon::rules::ICurrencyService> currency;
    double moneyBeforeLaunch = 0;
    double moneyAfterLaunch = 0;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            menu = OnlyOne<salon::ui::menus::marketing::MarketingMenu>(world);
            const auto container = game.container();
            marketing = container ? container->TryResolve<salon::rules::IMarketingService>() : nullptr;
            currency = container ? container->TryResolve<salon::rules::ICurrencyService>() : nullptr;
            // The test is set up in code first. Investment is stepped down to 0 so that one click
            // on the plus button has to give exactly 1, and money is added so that the launch
            // cannot fail for lack of it.
            if (!menu || !marketing || !currency) return flow.Abort("no marketing menu or service");
            while (marketing->ActualInvestment() > 0) marketing->SubstractInvestment();
            currency->AddMoney(100'000, "Test", salon::rules::eCurrencyConcept::Hack);
        })
        .Click([&] { return RectOf(hud->marketingWidget->gameObject().Get()).center(); })
        .Until([&] { return menu->IsVisible && !menu->IsTransitioning; })  // shown to its end
        .Capture("flow_marketing_opened.png")
        .Click([&] { return RectOf(menu->addInvestmentButton->gameObject().Get()).center(); })
        .Do([&] { moneyBeforeLaunch = currency->MoneyAmount(); })
        .Click([&] { return RectOf(menu->launchButton->gameObject().Get()).center(); })
        .Do([&] { moneyAfterLaunch = currency->MoneyAmount(); })
        .Capture("flow_marketing_launched.png")
        .Click([&] { return RectOf(menu->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !menu->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_marketing_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    ASSERT_TRUE(marketing);
    // Counts from the 0 set up in the first step. A click that was handled twice would give 2 and
    // fail here.
    EXPECT_EQ(marketing->ActualInvestment(), 1) << "the plus button took one step";
    EXPECT_TRUE(marketing->IsActive()) << "the launch button started the campaign";
    EXPECT_LT(moneyAfterLaunch, moneyBeforeLaunch) << "the campaign was paid";
    // The HUD's widget is asked separately from the service, so a campaign that runs without being
    // shown on the main screen would fail.
    EXPECT_TRUE(hud->marketingWidget->CampaignActive()) << "the HUD button shows the campaign";
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed by its button";
}

// The furniture styles by clicks: the first cutting chair held until its styles open, the next and previous
// buttons step to another zone and back, a style not owned is tapped (previewed) and bought with money, and
// the close button closes the menu with the style kept. Kept as "artefacts/flow_furniture_*.png".
TEST_F(WindowFrontEndTest,
       AHeldChairOpensItsFurnitureStylesWhereTheZonesAreSteppedAndAStyleIsBoughtThenClosed) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    constexpr const char* kChair = "B_CHAIR_CUT_1";
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::furniture::FurnitureStyleMenu> menu;
    std::shared_ptr<salon::rules::VeskoZoneController> chair;
    std::shared_ptr<salon::rules::VeskoZoneController> nextZone;
    std::shared_ptr<salon::rules::VeskoZoneController> backZone;
    std::shared_ptr<salon::rules::ICurrencyService> currency;
    Ref<salon::ui::menus::furniture::FurnitureStyleWidget> style;
    int bought = -1;
    int previewed = -1;
    // Starts true so that a flow which never reaches the preview fails the check for an unowned
    // style, and the two -1 values above work the same way for the style's number.
    bool ownedWhilePreviewed = true;
    double moneyBefore = 0;
    double moneyAfter = 0;
    const auto shown = [&] { return menu->IsVisible && !menu->IsTransitioning; };
    // Makes a step that is true on its count-th call: with 30 it fails 29 times and passes on the
    // 30th. The counter lives in the returned lambda, which is why that is mutable, and each call
    // of `frames` makes a new one, so the two waits do not share a count.
    const auto frames = [](int count) { return [count, n = 0]() mutable { return ++n >= count; }; };
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            menu = OnlyOne<salon::ui::menus::furniture::FurnitureStyleMenu>(world);
            const auto container = game.container();
            const auto zones =
                container ? container->TryResolve<modules::zones::Primary::IZonesSystem>() : nullptr;
            chair = zones ? std::dynamic_pointer_cast<salon::rules::VeskoZoneController>(zones->Find(kChair))
                          : nullptr;
            currency = container ? container->TryResolve<salon::rules::ICurrencyService>() : nullptr;
            // The chair's place is checked here because the hold below reads the optional without
            // asking whether it is empty.
            if (!menu || !chair || !currency || !ZoneOnScreen(container.get(), *chair, kChair))
                return flow.Abort("no furniture menu, chair on the screen or currency");
            currency->AddMoney(1'000'000, "Test", salon::rules::eCurrencyConcept::Hack);
        })
        .Hold([&] { return *ZoneOnScreen(game.container().get(), *chair, kChair); }, shown, 600)
        .Until(shown)
        .Capture("flow_furniture_opened.png")
        .Click([&] { return RectOf(menu->nextButton->gameObject().Get()).center(); })
        .Until(frames(30))  // the camera on its way
        .Do([&] { nextZone = menu->SelectedFurniture(); })
        .Capture("flow_furniture_next.png")
        .Click([&] { return RectOf(menu->prevButton->gameObject().Get()).center(); })
        .Until(frames(30))
        .Do([&] {
            // Read after going to the next zone and back, so the styles listed are again those of
            // the chair. The first one wins that is paid with money, not yet owned and has a buy
            // button, because `style` is set only while it is still empty.
            backZone = menu->SelectedFurniture();
            for (const auto& widget : menu->StylesInUse()->Widgets())
                if (!widget->IsPremium() && !chair->Style()->HasPurchasedStyle(widget->StyleIndex()) &&
                    widget->buyButton && !style)
                    style = widget;
            if (!style) flow.Abort("every money style of the chair is owned");
        })
        .Capture("flow_furniture_back.png")
        .Click([&] { return RectOf(style->styleImage->gameObject().Get()).center(); })
        .Do([&] {
            // The outline tells which style is being previewed; without it the number becomes -1
            // and the check after the run fails. Ownership and the wallet are read in the same
            // frame, between the tap and the purchase.
            previewed = style->selectionOutline->activeSelf() ? style->StyleIndex() : -1;
            ownedWhilePreviewed = chair->Style()->HasPurchasedStyle(style->StyleIndex());
            moneyBefore = currency->MoneyAmount();
        })
        .Capture("flow_furniture_preview.png")
        .Click([&] { return RectOf(style->buyButton->gameObject().Get()).center(); })
        .Do([&] {
            // The style is read from the chair, not from the menu, so this shows what the purchase
            // did to the furniture itself. The money is read in the same step, before much else
            // can change it.
            bought = chair->Style()->StyleIndex();
            moneyAfter = currency->MoneyAmount();
        })
        .Capture("flow_furniture_bought.png")
        .Click([&] { return RectOf(menu->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !menu->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_furniture_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    ASSERT_TRUE(menu && chair && style);
    EXPECT_GT(menu->SelectableZones().size(), 1u);
    // The two zones are compared as pointers, so coming back means the very same controller and
    // not merely one that looks alike.
    EXPECT_NE(nextZone, chair) << "the next button went on to another zone";
    EXPECT_EQ(backZone, chair) << "and the previous one came back";
    EXPECT_NE(previewed, -1) << "the tapped style is outlined";
    EXPECT_FALSE(ownedWhilePreviewed) << "a preview is not a purchase";
    EXPECT_EQ(bought, previewed) << "the tapped style was bought";
    EXPECT_TRUE(chair->Style()->HasPurchasedStyle(previewed));
    // Asked again after the menu has closed: closing might have put the former style back, as it
    // would after a mere preview.
    EXPECT_EQ(chair->Style()->StyleIndex(), previewed) << "and kept once closed";
    EXPECT_LT(moneyAfter, moneyBefore) << "paid with money";
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed by its button";
}

// The story menu by clicks: the HUD's story button opens it on the locked first entry, the grandpa's tile
// turns the board to his page and marks him seen, and the close button closes it. Kept as
// "artefacts/flow_story_*.png".
TEST_F(WindowFrontEndTest, TheHudsStoryButtonOpensTheStoryMenuWhereACharactersPageIsReadThenItCloses) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    Ref<salon::ui::hud::VeskoMainMenu> hud;
    Ref<salon::ui::menus::story::StoryMenu> menu;
    Ref<salon::ui::menus::story::CharacterElementWidget> grandpa;
    std::shared_ptr<salon::rules::StoryCharactersService> characters;
    std::string firstPage;
    std::string grandpasPage;
    bool newBefore = false;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            hud = OnlyOne<salon::ui::hud::VeskoMainMenu>(world);
            menu = OnlyOne<salon::ui::menus::story::StoryMenu>(world);
            const auto container = game.container();
            characters = container ? container->TryResolve<salon::rules::StoryCharactersService>() : nullptr;
            if (!menu || !characters) flow.Abort("no story menu or story characters");
        })
        .Click([&] { return RectOf(hud->summaryStoryButton->gameObject().Get()).center(); })
        .Until([&] { return menu->IsVisible && !menu->IsTransitioning; })
        .Do([&] {
            // The name on the board is read before any tile is touched, so it belongs to the entry
            // that the menu opens on by itself.
            firstPage = menu->CharacterStoryBoardWidget()->characterName->text;
            for (const auto& element : menu->CharactersDisplayer()->Elements())
                if (element->StoryCharacterModel && element->StoryCharacterModel->id == "GRANDPA")
                    grandpa = element;
            if (!grandpa) return flow.Abort("no grandpa in the story menu");
            // Asked before the tile is tapped, since the tap is what marks the character as seen.
            // The same question after the run has to give the opposite answer.
            newBefore = characters->IsNewStoryCharacterAvailable(*grandpa->StoryCharacterModel);
        })
        .Capture("flow_story_opened.png")
        .Click([&] { return RectOf(grandpa->CharacterButton()->gameObject().Get()).center(); })
        .Do([&] { grandpasPage = menu->CharacterStoryBoardWidget()->characterName->text; })
        .Capture("flow_story_character.png")
        .Click([&] { return RectOf(menu->backgroundCloseButton->gameObject().Get()).center(); })
        .Until([&] { return !menu->gameObject()->activeSelf() && hud->IsVisible; })
        .Capture("flow_story_closed.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    ASSERT_TRUE(grandpa && characters);
    const auto localization = game.container()->TryResolve<Localization>();
    ASSERT_TRUE(localization);
    // The expected names are looked up in the game's own texts, so the check holds in whichever
    // language the run used.
    EXPECT_EQ(firstPage, localization->Get("UNKNOWN_CHARACTER_NAME", "CHARACTERS"))
        << "the locked first entry";
    EXPECT_EQ(grandpasPage, localization->Get("GRANDPA_NAME", "CHARACTERS")) << "the tapped tile's page";
    EXPECT_TRUE(newBefore);
    EXPECT_FALSE(characters->IsNewStoryCharacterAvailable(*grandpa->StoryCharacterModel)) << "seen now";
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed by its button";
}

// The second chapter by clicks: its lines tapped through to the love-interest choice, on which it waits; a
// candidate tapped, the choice confirmed, and the chapter ends with it stored. Kept as
// "artefacts/flow_loveinterest_*.png".
TEST_F(WindowFrontEndTest, TheSecondChaptersLoveInterestChoiceIsMadeInTheWindowAndTheStoryGoesOn) {
    if (!windowtest::DesktopInput::Installed()) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
    }
    FlowGame game(*window);
    ASSERT_TRUE(game.ready());
    auto& world = game.engine().world();
    Ref<salon::ui::menus::loveinterest::LoveInterestMenu> menu;
    Ref<salon::ui::menus::loveinterest::LoveInterestCharacterWidget> elena;
    std::shared_ptr<salon::rules::IStorySystem> stories;
    // Starts true, the opposite of what is expected, so the check after the run passes only if the
    // button's state was really read.
    bool choosable = true;
    bool waited = false;
    auto& flow = game.EnterTheSalon();
    flow.Do([&] {
            const auto container = game.container();
            stories = container ? container->TryResolve<salon::rules::IStorySystem>() : nullptr;
            const auto chapter = stories ? stories->Find("MAIN_CHAPTER_2") : nullptr;
            if (!chapter) return flow.Abort("no second chapter");
            // The chapter is started directly, without playing up to it. Everything after this
            // line is done by taps.
            chapter->Play();
        })
        // Its lines tapped through, as a player taps the dialog box, up to the choice.
        .ClickUntil(
            [&] {
                // Aims at the dialog's background button, looked up again for each tap as the
                // popup may come and go between lines. Without one it taps in the middle of the
                // screen's width, 100 pixels above its lower edge.
                const auto dialog = world.FindObjectOfType<salon::ui::dialog::DialogPopup>();
                const auto* button = dialog.Get() ? dialog->backgroundButton.Get() : nullptr;
                return button ? RectOf(button->gameObject().Get()).center()
                              : Vector2{static_cast<float>(game.engine().screen().width) / 2, 100};
            },
            [&] {
                // Serves as the end of the tapping and also keeps the menu for the steps that
                // follow. It is asked only between two taps, so no press is under way when the
                // flow goes on to the choice.
                auto* shown = gametest::ShownLoveInterestMenu(*game.application);
                if (shown) menu = platform::RefTo<salon::ui::menus::loveinterest::LoveInterestMenu>(*shown);
                return shown != nullptr;
            })
        .Do([&] {
            // Read before a candidate is tapped, when there is nothing to confirm yet.
            choosable = menu->selectButton->Interactable();
            for (const auto& element : menu->loveInterestCharacterDisplayerWidget->Elements())
                if (element->StoryCharacterModel && element->StoryCharacterModel->id == "ELENA")
                    elena = element;
            if (!elena) flow.Abort("no Elena among the candidates");
        })
        .Capture("flow_loveinterest_opened.png")
        .Click([&] { return RectOf(elena->characterButton->gameObject().Get()).center(); })
        .Do([&] { waited = gametest::CutScenePlaying(*game.application) && stories->LoveInterest() == 0; })
        .Capture("flow_loveinterest_selected.png")
        .Click([&] { return RectOf(menu->selectButton->gameObject().Get()).center(); })
        .Until([&] {
            // Both have to hold: the cut-scene is over and the salon plays again. Between the two
            // the game may be in neither state, and a picture taken then would show the change,
            // not the salon.
            return !gametest::CutScenePlaying(*game.application) &&
                   gametest::GameplayRunning(*game.application);
        })
        .Until([n = 0]() mutable { return ++n >= 30; })
        .Capture("flow_loveinterest_chosen.png");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where();
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    ASSERT_TRUE(stories && menu);
    EXPECT_FALSE(choosable) << "nothing to confirm before a candidate is tapped";
    EXPECT_TRUE(waited) << "the cut-scene waits on the confirmation";
    // The stored choice is a plain number, so the enumerator is cast to compare them. It was 0
    // before the confirmation, which the flow has checked on the way.
    EXPECT_EQ(stories->LoveInterest(), static_cast<int>(salon::rules::eLoveInterest::ELENA));
    EXPECT_TRUE(stories->Find("MAIN_CHAPTER_2")->IsPlayed());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST(CreateFrontEndTest, HeadlessWithoutADisplayAndAnErrorWhenAWindowIsRequired) {
    const char* previous = std::getenv("DISPLAY");
    // The value is copied at once, because the pointer from getenv belongs to the environment and
    // may no longer hold after unsetenv. The pointer itself is used later only to tell whether the
    // variable was set at all.
    const std::string saved = previous ? previous : "";
    unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("WAYLAND_DISPLAY");

    std::string error;
    // Without a display both modes give the headless front end, the automatic one by falling back
    // to it. Only the mode that insists on a window has to fail, and it has to say why.
    for (const auto mode : {FrontEndMode::Headless, FrontEndMode::Auto}) {
        const auto frontEnd = CreateFrontEnd(mode, error);
        ASSERT_TRUE(frontEnd);
        EXPECT_EQ(frontEnd->name(), "headless");
    }
    EXPECT_FALSE(CreateFrontEnd(FrontEndMode::Window, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;

    // A display that is named but not there: SDL would fall back to a driver that shows nothing.
    setenv("DISPLAY", ":9999", 1);
    // Emptied first, so the text looked for below can only come from this second call and not from
    // the one before.
    error.clear();
    EXPECT_FALSE(CreateFrontEnd(FrontEndMode::Window, error));
    EXPECT_NE(error.find("no display could be reached (DISPLAY=:9999)"), std::string::npos) << error;
    unsetenv("DISPLAY");

    // Put back only if it was set before; otherwise it stays unset, as it was. An empty but set
    // variable is restored as empty. The tests that run later in this process depend on it.
    if (previous) setenv("DISPLAY", saved.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

}  // namespace
}  // namespace platform::window
