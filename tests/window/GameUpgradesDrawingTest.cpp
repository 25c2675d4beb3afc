// The returning player's salon with the upgrades menu opened on its first cutting chair through the menu's
// controller, drawn off-screen over the world: its panel, the chair's name on the info panel, the upgrade
// buttons with their prices, the top bar above it, and nothing of it once it is closed. The frame is kept
// as "artefacts/game_upgrades.png".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/app/Application.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/menus/upgrades/UpgradesMenuController.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;

using core::app::Application;
using salon::rules::UpgradeableZoneController;
constexpr float kDelta = 1.0f / 60.0f;

// The authored colours: the panel, the info panel, the upgrade button and its disabled look, white ink.
using screenpixels::kInfo;
using screenpixels::kPanel;
constexpr Color32 kUpgrade{77, 176, 115, 255};
constexpr Color32 kUpgradeOff{158, 158, 168, 255};
using screenpixels::kWhite;

TEST(GameUpgradesDrawingTest, TheUpgradesMenuIsDrawnOverTheSalonUnderTheTopBarUntilClosed) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
    Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) application.Frame(kDelta);
    };
    frames(60);
    const auto container = gametest::GameContainer(application);
    ASSERT_TRUE(container);
    const auto controller = container->TryResolve<salon::ui::menus::upgrades::UpgradesMenuController>();
    const auto zones = container->TryResolve<modules::zones::Primary::IZonesSystem>();
    ASSERT_TRUE(controller && zones);
    const auto chair = zones->FindFirst<UpgradeableZoneController>(
        [](const UpgradeableZoneController& zone) { return zone.model()->id == "B_CHAIR_CUT_1"; });
    ASSERT_TRUE(chair && chair->IsBuilt());
    const auto menu = controller->menu;
    ASSERT_TRUE(menu);

    (void)controller->Show(chair);
    frames(18);
    const Screen& screen = application.engine().screen();
    OffscreenTarget target(screen.width, screen.height);
    ASSERT_TRUE(target.valid());
    const auto artefacts = std::filesystem::current_path() / "artefacts";
    std::filesystem::create_directories(artefacts);
    target.DrawScene(application.engine());
    EXPECT_TRUE(target.SavePng((artefacts / "game_upgrades.png").c_str()));
    ASSERT_TRUE(menu->gameObject()->activeInHierarchy());

    // The panel, inside the screen and in its colour at its corners.
    const auto panelObject = menu->gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject->GetComponent<ui::RectTransform>());
    ASSERT_GT(panel.width, 0);
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target.Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";
    EXPECT_TRUE(Near(target.Pixel({panel.xMax() - 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";

    // The info panel with the chair's numbered name written in white.
    const auto info = menu->infoWidget;
    const Rect infoArea = RectOf(info);
    EXPECT_TRUE(Inside(infoArea, panel, 1));
    EXPECT_GT(Share(target, infoArea, kInfo, 4), 0.3f);
    ASSERT_TRUE(info->nameLabel);
    EXPECT_EQ(info->nameLabel->text, "Cutting chair 1");
    EXPECT_GT(CountNear(target, RectOf(info->nameLabel), kWhite, 40), 30) << "the name is written";

    // One element per upgrade of the chair (none while no upgrade records are bound to the zones), each
    // button filled with its colour and its price written on it.
    const auto& elements = menu->upgradesDisplayerWidget->Elements();
    ASSERT_EQ(elements.size(), chair->Upgrades()->Upgrades().size());
    for (const auto& element : elements) {
        SCOPED_TRACE(element->Zone()->ID());
        const auto button = element->upgradeButton;
        const Rect area = RectOf(button);
        ASSERT_GT(area.width, 0);
        EXPECT_TRUE(Inside(area, panel, 1)) << "the button lies on the panel";
        const Color32 fill = button->Interactable() ? kUpgrade : kUpgradeOff;
        EXPECT_GT(Share(target, area, fill, 4), 0.4f) << "the button is filled with its colour";
        EXPECT_GT(CountNear(target, area, kWhite, 30), 20) << "its texts are written on it";
    }

    // The top bar is drawn above the menu.
    const auto headers = application.engine().world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
    ASSERT_EQ(headers.size(), 1u);
    const auto headerCanvas = headers.front()->gameObject()->GetComponent<ui::Canvas>();
    ASSERT_TRUE(headerCanvas);
    EXPECT_GT(headerCanvas->sortingOrder, menu->SortingOrder());

    // Closed: nothing of it is drawn.
    menu->OnCloseButtonClicked();
    frames(30);
    EXPECT_FALSE(menu->gameObject()->activeInHierarchy());
    target.DrawScene(application.engine());
    EXPECT_FALSE(Near(target.Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
