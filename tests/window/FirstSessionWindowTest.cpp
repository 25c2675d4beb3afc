// A new player's first session in a real window on a virtual display: the splash's enter button, the first
// chapter's lines clicked through, then INTRO's lines clicked on the dialog box, its marker over the
// reception and then the chair, the first client served by the game itself and INTRO's end. Each step's frame
// is kept as "artefacts/flow_first_session_*.png".

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DesktopInput.h"
#include "SplashRig.h"
#include "XvfbDisplay.h"
#include "core/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/tutorials/VeskoTutorialView.h"
#include "salon/game/tutorials/pointers/ScreenPointer.h"
#include "salon/ui/dialog/DialogPopup.h"

namespace platform::window {
namespace {

// The state of the tutorial whose view is shown; empty when none is.
std::string TutorialState(core::app::Application& application, const char* id) {
    for (const auto& view :
         application.engine().world().FindObjectsOfType<salon::game::tutorials::VeskoTutorialView>(true)) {
        const auto* live = view.Get();
        if (!live || live->TutorialId() != id || !live->gameObject()->activeInHierarchy()) continue;
        const auto* machine = live->gameObject()->GetComponent<fsm::MachineComponent>().Get();
        return machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : std::string();
    }
    return {};
}

bool WorldPointerShown(core::app::Application& application) {
    const auto pointer =
        application.engine().world().FindObjectOfType<salon::game::tutorials::WorldPointer>(true);
    return pointer.Get() && pointer.Get()->gameObject()->activeInHierarchy();
}

bool DialogShown(core::app::Application& application) {
    const auto popup = application.engine().world().FindObjectOfType<salon::ui::dialog::DialogPopup>();
    return popup.Get() && popup.Get()->IsVisible();
}

Rect RectOf(World& world, const char* path) {
    const auto object = world.Find(path);
    const auto rect = object ? object->GetComponent<ui::RectTransform>() : Ref<ui::RectTransform>();
    return rect ? rect->worldRect() : Rect();
}

class FirstSessionWindowTest : public ::testing::Test {
  public:
    void SetUp() override {
        if (!windowtest::XvfbDisplay::Installed()) {
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it): no window test";
        }
        if (!windowtest::DesktopInput::Installed()) {
            GTEST_SKIP()
                << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
        }
        ASSERT_TRUE(display.started()) << "Xvfb did not start";
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::string error;
        window = WindowFrontEnd::Open(error);
        ASSERT_TRUE(window) << error;
    }

    windowtest::XvfbDisplay display;
    std::unique_ptr<WindowFrontEnd> window;
};

TEST_F(FirstSessionWindowTest, TheFirstChapterThenIntroAreClickedThroughWithAPictureOfEachStep) {
    const windowtest::DesktopInput desktop(window->windowId());
    ASSERT_TRUE(desktop.valid());
    windowtest::SplashRig splash;
    ASSERT_TRUE(splash.rig.started);
    splash.rig.options.seconds = 120;  // a guard: the script quits long before
    auto application = splash.MakeApplication();
    auto& engine = application.engine();
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);

    bool inputSent = true;
    bool pictures = true;
    std::vector<std::string> saved;
    const auto pointAt = [&](Vector2 point) {
        inputSent = desktop.MovePointerToScreenPoint(point.x, point.y, engine.screen().width,
                                                     engine.screen().height) &&
                    inputSent;
    };
    // Clicks every 20th frame where the pointer stands (the enter button's place): the dialog box's
    // background button covers the screen and is the one object a line lets take clicks. The first click of
    // a line completes its typing, the next dismisses it.
    int clickFrames = 0;
    const auto clickDialog = [&] {
        ++clickFrames;
        if (clickFrames % 20 == 0) inputSent = desktop.PressButton() && inputSent;
        if (clickFrames % 20 == 2) inputSent = desktop.ReleaseButton() && inputSent;
    };
    const auto keep = [&](const char* name) {
        const std::string file = std::string("flow_first_session_") + name + ".png";
        pictures = window->SaveCapture((artefacts / file).c_str()) && pictures;
        saved.push_back(file);
    };
    int settle = 0;
    int step = 0;
    bool chairMarkerShown = false;
    const auto script = engine.AddFrameHook(FramePhase::Present, [&] {
        switch (step) {
            case 0:
                if (!splash.EnterOffered(application)) return;
                pointAt(RectOf(engine.world(), "SplashScreen/EnterButton").center());
                window->CaptureNextFrame();
                break;
            case 1:
                keep("splash");
                inputSent = desktop.PressButton() && inputSent;
                break;
            case 2:
                inputSent = desktop.ReleaseButton() && inputSent;
                break;
            case 3:  // the first chapter's cut-scene on screen
                if (!gametest::CutScenePlaying(application) || ++settle < 90) return;
                window->CaptureNextFrame();
                break;
            case 4:
                keep("cutscene");
                break;
            case 5:  // its lines clicked through until INTRO greets the player
                if (TutorialState(application, "INTRO") != "Welcome") {
                    clickDialog();
                    return;
                }
                settle = 0;
                break;
            case 6:
                if (++settle < 60) return;
                window->CaptureNextFrame();
                break;
            case 7:
                keep("intro_welcome");
                break;
            case 8:  // the reception pointed at
                if (TutorialState(application, "INTRO") != "Salon" || !WorldPointerShown(application)) {
                    clickDialog();
                    return;
                }
                settle = 0;
                break;
            case 9:
                if (++settle < 70) return;
                window->CaptureNextFrame();
                break;
            case 10:
                keep("intro_reception");
                break;
            case 11:  // then the chair
                if (TutorialState(application, "INTRO") != "Chair") {
                    clickDialog();
                    return;
                }
                settle = 0;
                break;
            case 12:
                if (++settle < 70) return;
                window->CaptureNextFrame();
                break;
            case 13:
                keep("intro_chair");
                chairMarkerShown = WorldPointerShown(application);
                break;
            case 14:  // the line dismissed (a click after it would open the chair's menu), the stylist takes
                      // the client from the reception
                if (TutorialState(application, "INTRO") != "Attended") {
                    if (DialogShown(application)) clickDialog();
                    return;
                }
                settle = 0;
                break;
            case 15:
                if (++settle < 30) return;
                window->CaptureNextFrame();
                break;
            case 16:
                keep("intro_attended");
                break;
            case 17:  // the haircut done
                if (TutorialState(application, "INTRO") != "Cut") return;
                settle = 0;
                break;
            case 18:
                if (++settle < 60) return;
                window->CaptureNextFrame();
                break;
            case 19:
                keep("intro_cut");
                break;
            case 20:  // its last line dismissed, INTRO ends
                if (!TutorialState(application, "INTRO").empty()) {
                    clickDialog();
                    return;
                }
                settle = 0;
                break;
            case 21:
                if (++settle < 30) return;
                window->CaptureNextFrame();
                break;
            case 22:
                keep("intro_done");
                engine.application().Quit();
                break;
            default:
                return;
        }
        ++step;
    });
    const std::atomic<bool> stop{false};
    EXPECT_EQ(application.Run(stop, *window), 0);

    EXPECT_TRUE(inputSent) << "xdotool or the X server refused an input";
    EXPECT_EQ(step, 23) << "the script ran to its end; INTRO in '" << TutorialState(application, "INTRO")
                        << "' after " << clickFrames / 20 << " clicks";
    EXPECT_TRUE(pictures) << "the screenshots are in " << artefacts;
    EXPECT_EQ(saved.size(), 8u);
    EXPECT_TRUE(chairMarkerShown) << "the marker stood over the chair";
    EXPECT_FALSE(WorldPointerShown(application)) << "INTRO's end leaves no marker";
}

}  // namespace
}  // namespace platform::window
