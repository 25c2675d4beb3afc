// The card-pack result screen opened over the returning player's salon, drawn off-screen: its panel above
// the HUD with the employee's portrait popped in, the name, level and bonus written, the hearts row and the
// continue button, and nothing of it once Continue has passed the last card. The frames are kept as
// "artefacts/game_gacha*.png".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/cards/CardModel.h"
#include "modules/cards/CardPackOpeningResult.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "salon/ui/menus/gacha/GachaMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::gacha::GachaMenu;
using salon::ui::menus::gacha::GachaMenuController;

// The authored colours: the panel, the ink of the texts, the level and bonus values, the portrait's pale
// backdrop, the continue button and the stars.
constexpr Color32 kGachaPanel{255, 255, 255, 255};
using screenpixels::kInk;
constexpr Color32 kValue{204, 84, 115, 255};
constexpr Color32 kPortraitBack{252, 236, 240, 255};
constexpr Color32 kContinue{76, 175, 80, 255};
constexpr Color32 kStar{242, 191, 64, 255};

class GachaDrawingTest : public MenuPanelRig {
  public:
    void CheckLabel(const Ref<ui::Text>& label, Color32 colour, const Rect& panel) {
        ASSERT_TRUE(label);
        SCOPED_TRACE(label->gameObject()->name() + ": \"" + label->text + "\"");
        EXPECT_FALSE(label->text.empty());
        const Rect area = RectOf(label);
        EXPECT_TRUE(Inside(area, panel, 1));
        EXPECT_GT(CountNear(*target, area, colour, 40), 20) << "the text is written";
    }
    // Ana, levelled from 3 to 5 by the pack.
    static modules::cards::CardPackOpeningResult AnaFromThreeToFive() {
        auto definition = std::make_shared<modules::cards::CardStaticModel>();
        definition->id = "EMPLOYEE_ANA";
        definition->maxLevel = 5;
        auto card = std::make_shared<modules::cards::CardModel>(definition);
        card->id = "EMPLOYEE_ANA";
        card->level = 5;
        modules::cards::CardPackOpeningResult result("card_pack", {card});
        result.AddFragments("EMPLOYEE_ANA", 2);
        return result;
    }
};

TEST_F(GachaDrawingTest, TheResultScreenDrawsTheCardOnItsPanelAboveTheSalonUntilContinued) {
    const auto controller = uiSystem->Controller<GachaMenuController>();
    ASSERT_TRUE(controller && controller->menu);
    const GachaMenu& menu = *controller->menu;
    ASSERT_TRUE(controller->SetData(AnaFromThreeToFive()));
    controller->Show();
    Frames(75);  // the portrait has popped in and faded in; the first level step is done
    Draw("game_gacha.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(menu), 99) << "above the HUD and the resting top bar";

    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kGachaPanel, 3)) << "a corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kGachaPanel, 3)) << "outside";

    const auto& portrait = *menu.gachaCardPortraitWidget;
    const Rect portraitArea = RectOf(menu.gachaCardPortraitWidget);
    EXPECT_TRUE(Inside(portraitArea, panel, 1));
    EXPECT_GT(CountNear(*target, RectOf(portrait.portraitFaceImage), kPortraitBack, 8), 200)
        << "the portrait";

    const auto& info = *menu.gachaCardInfoWidget;
    EXPECT_EQ(info.nameLabel->text, "Ana");
    EXPECT_EQ(info.levelValue->text, "4") << "one level climbed so far";
    CheckLabel(info.nameLabel, kInk, panel);
    CheckLabel(info.regularStatLabel, kInk, panel);
    for (const auto& value : {info.levelValue, info.regularStatValue}) CheckLabel(value, kValue, panel);
    ASSERT_TRUE(info.heartsDisplayerWidget);
    EXPECT_FALSE(info.heartsDisplayerWidget->Hearts().empty());
    for (const auto& heart : info.heartsDisplayerWidget->Hearts())
        EXPECT_TRUE(Inside(RectOf(heart), panel, 1)) << "the hearts lie on the panel";

    // Stars twinkle over the portrait, a new one every 0.15 s; those grown and faded in are drawn.
    int twinkling = 0;
    for (const auto& star : menu.starParticles->stars()) {
        if (!star || !star->gameObject()->activeInHierarchy() || star->color.a <= 0) continue;
        ++twinkling;
        if (star->color.a > 0.9f && star->gameObject()->transform().localScale().x > 0.9f) {
            EXPECT_GT(CountNear(*target, RectOf(star), kStar, 40), 100) << "a star is drawn";
        }
    }
    EXPECT_GE(twinkling, 3);

    const Rect button = RectOf(menu.continueButton);
    EXPECT_TRUE(Inside(button, panel, 1));
    EXPECT_GT(Share(*target, button, kContinue, 12), 0.4f) << "the continue button";

    // The one card gained: Continue closes the screen.
    menu.continueButton->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_gacha_closed.png");
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kGachaPanel, 3))
        << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
