// A new player's first session in a real window on a virtual display: the splash's enter button, the first
// chapter's lines clicked through, then INTRO's lines clicked on the dialog box, its marker over the
// reception and then the chair, the first client served by the game itself and INTRO's end. Each step's frame
// is kept as "artefacts/flow_first_session_*.png".

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DesktopInput.h"
#include "WindowRig.h"
#include "core/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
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

// Skips the case without xdotool.
class FirstSessionWindowTest : public windowtest::WindowRig {
  public:
    void SetUp() override {
        if (!windowtest::DesktopInput::Installed()) {
            GTEST_SKIP()
                << "xdotool is not installed (scripts/install-deps.sh installs it): no desktop input";
        }
        WindowRig::SetUp();
    }
};

TEST_F(FirstSessionWindowTest, TheFirstChapterThenIntroAreClickedThroughWithAPictureOfEachStep) {
    windowtest::FlowGame game(*window, std::nullopt, 120);
    ASSERT_TRUE(game.ready());
    auto& application = *game.application;
    auto& flow = *game.flow;
    std::vector<std::string> saved;
    const auto keep = [&](const char* name) {
        const std::string file = std::string("flow_first_session_") + name + ".png";
        saved.push_back(file);
        flow.Capture(file);
    };
    // Clicks every 20th frame where the pointer stands (the enter button's place) until INTRO is in
    // `state`: the dialog box's background button covers the screen and is the one object a line lets take
    // clicks. The first click of a line completes its typing, the next dismisses it.
    int clicks = 0;
    const auto clickDialogUntil = [&](const char* state, std::function<bool()> also = {},
                                      std::function<bool()> clickable = {}) {
        flow.ClickUntil(
            {},
            [&application, state, also = std::move(also)] {
                return TutorialState(application, "INTRO") == state && (!also || also());
            },
            20,
            [&clicks, clickable = std::move(clickable)] {
                if (clickable && !clickable()) return false;
                ++clicks;
                return true;
            });
    };
    bool chairMarkerShown = false;

    flow.Until([&] { return game.splash.EnterOffered(application); });
    keep("splash");
    flow.Click([&] { return game.EnterButton(); })
        .Until([&, settle = 0]() mutable {  // the first chapter's cut-scene on screen
            return gametest::CutScenePlaying(application) && ++settle >= 90;
        });
    keep("cutscene");
    clickDialogUntil("Welcome");  // its lines clicked through until INTRO greets the player
    flow.Wait(60);
    keep("intro_welcome");
    clickDialogUntil("Salon", [&] { return WorldPointerShown(application); });  // the reception pointed at
    flow.Wait(70);
    keep("intro_reception");
    clickDialogUntil("Chair");  // then the chair
    flow.Wait(70);
    keep("intro_chair");
    flow.Do([&] { chairMarkerShown = WorldPointerShown(application); });
    // The line dismissed (a click after it would open the chair's menu), the stylist takes the client from
    // the reception.
    clickDialogUntil("Attended", {}, [&] { return DialogShown(application); });
    flow.Wait(30);
    keep("intro_attended");
    flow.Until([&] { return TutorialState(application, "INTRO") == "Cut"; }).Wait(60);  // the haircut done
    keep("intro_cut");
    clickDialogUntil("");  // its last line dismissed, INTRO ends
    flow.Wait(30);
    keep("intro_done");
    EXPECT_EQ(game.Run(), 0);

    EXPECT_TRUE(flow.InputSent()) << "xdotool or the X server refused an input";
    EXPECT_TRUE(flow.Finished()) << flow.Where() << "; INTRO in '" << TutorialState(application, "INTRO")
                                 << "' after " << clicks << " clicks";
    EXPECT_TRUE(flow.Pictures()) << "the screenshots are in " << flow.Artefacts();
    EXPECT_EQ(saved.size(), 8u);
    EXPECT_TRUE(chairMarkerShown) << "the marker stood over the chair";
    EXPECT_FALSE(WorldPointerShown(application)) << "INTRO's end leaves no marker";
}

}  // namespace
}  // namespace platform::window
