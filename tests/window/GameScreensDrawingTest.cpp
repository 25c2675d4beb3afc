// The returning player's salon with its interface, drawn off-screen: the top bar with the save's money at
// the top of the screen, then the quit confirmation drawn over the world until it is confirmed. Both frames
// are kept as "artefacts/game_top_bar.png" and "artefacts/game_quit_popup.png".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace platform::window {
namespace {

using core::app::Application;
constexpr float kDelta = 1.0f / 60.0f;

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The authored colours: the bar's panel, the counters' ink, the popup's panel and its two buttons.
constexpr Color32 kBar{84, 51, 77, 255};
constexpr Color32 kInk{64, 41, 56, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kConfirm{204, 84, 115, 255};
constexpr Color32 kReject{115, 115, 128, 255};

template <class T>
Rect RectOf(const Ref<T>& part) {
    const auto object = part ? part->gameObject() : Ref<GameObject>();
    const auto rect = object ? object->template GetComponent<ui::RectTransform>() : Ref<ui::RectTransform>();
    return rect ? rect->worldRect() : Rect();
}

int CountNear(const OffscreenTarget& target, const Rect& area, Color32 colour, int tolerance) {
    int count = 0;
    for (float y = area.yMin() + 1; y < area.yMax() - 1; y += 1)
        for (float x = area.xMin() + 1; x < area.xMax() - 1; x += 1)
            count += Near(target.Pixel({x, y}), colour, tolerance) ? 1 : 0;
    return count;
}

float Share(const OffscreenTarget& target, const Rect& area, Color32 colour) {
    const float pixels = (area.width - 2) * (area.height - 2);
    return pixels > 0 ? CountNear(target, area, colour, 3) / pixels : 0;
}

class GameScreensDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        Frames(60);  // the start-up has shown the main menu
        const auto systems = world().FindObjectsOfType<salon::ui::framework::VeskoUISystem>();
        ASSERT_EQ(systems.size(), 1u);
        uiSystem = systems.front();
        const auto headers = world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
        ASSERT_EQ(headers.size(), 1u);
        header = headers.front();
        const auto popups = world().FindObjectsOfType<salon::ui::framework::ChoicePopup>(true);
        ASSERT_EQ(popups.size(), 1u);
        choicePopup = popups.front();
        const Screen& screen = application->engine().screen();
        target = std::make_unique<OffscreenTarget>(screen.width, screen.height);
        ASSERT_TRUE(target->valid());
        artefacts = std::filesystem::current_path() / "artefacts";
        std::filesystem::create_directories(artefacts);
    }

    World& world() { return application->engine().world(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(kDelta);
    }
    void Draw(const char* picture) {
        target->DrawScene(application->engine());
        EXPECT_TRUE(target->SavePng((artefacts / picture).c_str())) << artefacts / picture;
    }

    gametest::LocalGameRig rig;
    std::unique_ptr<Application> application;
    Ref<salon::ui::framework::VeskoUISystem> uiSystem;
    Ref<salon::ui::hud::VeskoHeaderWidget> header;
    Ref<salon::ui::framework::ChoicePopup> choicePopup;
    std::unique_ptr<OffscreenTarget> target;
    std::filesystem::path artefacts;
};

TEST_F(GameScreensDrawingTest,
       TheTopBarShowsTheMoneyAndTheQuitConfirmationIsDrawnAboveTheWorldUntilConfirmed) {
    const Screen& screen = application->engine().screen();
    Draw("game_top_bar.png");

    // The bar: a band across the top of the screen in the panel's colour, around its counters.
    const Rect bar = RectOf(header);
    ASSERT_GT(bar.width, 0);
    EXPECT_NEAR(bar.width, screen.width, 1);
    EXPECT_NEAR(bar.yMax(), screen.height, 2) << "the bar touches the top of the screen";
    EXPECT_LT(bar.height, screen.height * 0.15f);
    EXPECT_TRUE(Near(target->Pixel({bar.xMin() + 4, bar.center().y}), kBar, 3));
    EXPECT_TRUE(Near(target->Pixel({bar.center().x, bar.yMax() - 3}), kBar, 3));
    EXPECT_FALSE(Near(target->Pixel({bar.center().x, bar.yMin() - 40}), kBar, 3))
        << "the world shows under the bar";

    // The money counter: the save's amount written in ink inside its label.
    const auto money = header->moneyWidget;
    ASSERT_TRUE(money && money->amountLabel);
    EXPECT_FALSE(money->amountLabel->text.empty()) << "the top bar was refreshed with the save's money";
    const Rect label = RectOf(money->amountLabel);
    ASSERT_GT(label.width, 0);
    EXPECT_GE(label.yMin(), bar.yMin());
    EXPECT_LE(label.yMax(), bar.yMax());
    EXPECT_GT(CountNear(*target, label, kInk, 40), 30) << "\"" << money->amountLabel->text << "\"";

    // The quit confirmation, 0.3 s after it was asked for.
    uiSystem->ShowCloseGamePopup();
    Frames(18);
    Draw("game_quit_popup.png");
    ASSERT_TRUE(choicePopup->gameObject()->activeInHierarchy());
    const auto confirm = choicePopup->confirmButton;
    const auto reject = choicePopup->rejectButton;
    ASSERT_TRUE(confirm && reject);
    const auto panelObject = choicePopup->gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject->GetComponent<ui::RectTransform>());
    ASSERT_GT(panel.width, 0);
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "the panel's corner";
    EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kWhite, 3)) << "the panel's corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside the panel";
    struct ButtonCase {
        const char* name;
        Ref<core::ui::ButtonBase> button;
        Color32 colour;
    };
    for (const ButtonCase& c :
         {ButtonCase{"confirm", confirm, kConfirm}, ButtonCase{"reject", reject, kReject}}) {
        SCOPED_TRACE(c.name);
        const Rect area = RectOf(c.button);
        ASSERT_GT(area.width, 0);
        EXPECT_TRUE(area.xMin() >= panel.xMin() && area.xMax() <= panel.xMax() &&
                    area.yMin() >= panel.yMin() && area.yMax() <= panel.yMax())
            << "the button lies on the panel";
        EXPECT_GT(Share(*target, area, c.colour), 0.6f) << "the button is filled with its colour";
        EXPECT_GT(CountNear(*target, area, kWhite, 20), 20) << "its label is written on it";
    }

    // Confirmed with a click on its button: the popup closes and the game quits.
    auto& input = application->engine().input();
    const Rect area = RectOf(confirm);
    input.MoveMouse({area.xMin() + 12, area.center().y});
    Frames(1);
    input.PressMouseButton(0);
    Frames(1);
    input.ReleaseMouseButton(0);
    Frames(30);
    EXPECT_TRUE(application->engine().application().isQuitting());
    EXPECT_FALSE(choicePopup->gameObject()->activeInHierarchy());
    target->DrawScene(application->engine());
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
