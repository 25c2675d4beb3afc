// The shop opened from the HUD over the returning player's salon, drawn off-screen: its panel and tabs above
// the HUD, the card packs once the player has met them and the gem packs, each scrolled into view by its
// tab with its card, texts and buy buttons, and nothing of it once closed.
// The frames are kept as "artefacts/game_shop*.png".
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/shop/ShopManagerWidget.h"
#include "salon/ui/menus/shop/ShopMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::shop::ShopBaseWidget;
using salon::ui::menus::shop::ShopMenu;

// The authored colours: the panel, an item's card, the green buy buttons, the pink tabs and the ink.
using screenpixels::kPanel;
constexpr Color32 kShopCard{255, 250, 246, 255};
constexpr Color32 kBuy{77, 176, 115, 255};
constexpr Color32 kTab{204, 84, 115, 255};
using screenpixels::kInk;
constexpr Color32 kUnaffordable{158, 158, 168, 255};

class ShopDrawingTest : public MenuPanelRig {
  public:
    [[nodiscard]] ShopBaseWidget* Item(const ShopMenu& menu, const std::string& inApp) const {
        for (const auto& item : menu.ShopBaseElements())
            if (item && item->inAppStaticId == inApp) return item.Get();
        return nullptr;
    }
    // An item drawn whole inside the scroll view: its card, its buy button and its texts.
    void CheckItem(const ShopBaseWidget& item, const Rect& view, const std::vector<Ref<ui::Text>>& labels) {
        SCOPED_TRACE(item.gameObject()->name());
        ASSERT_TRUE(item.gameObject()->activeInHierarchy());
        const Rect area = RectOf(item.gameObject());
        EXPECT_TRUE(Inside(area, view, 1)) << "scrolled into view";
        EXPECT_GT(Share(*target, area, kShopCard, 6), 0.3f) << "its card";
        EXPECT_GT(Share(*target, RectOf(item.buyButton), kBuy, 6), 0.5f) << "its buy button";
        for (const auto& label : labels) {
            ASSERT_TRUE(label);
            SCOPED_TRACE(label->gameObject()->name() + ": \"" + label->text + "\"");
            EXPECT_FALSE(label->text.empty());
            EXPECT_TRUE(Inside(RectOf(label), area, 1));
            EXPECT_GT(CountNear(*target, RectOf(label),
                                Color32{static_cast<std::uint8_t>(label->color.r * 255.0f + 0.5f),
                                        static_cast<std::uint8_t>(label->color.g * 255.0f + 0.5f),
                                        static_cast<std::uint8_t>(label->color.b * 255.0f + 0.5f), 255},
                                40),
                      20)
                << "the text is written";
        }
    }
};

TEST_F(ShopDrawingTest, TheShopDrawsItsOffersAboveTheSalonScrollsToItsGemsAndGoesWhenClosed) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<salon::ui::menus::shop::ShopMenuController>();
    ASSERT_TRUE(hud && controller && controller->menu);
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    // A card has unlocked an employee's level: the card packs are on offer.
    container->TryResolve<salon::rules::BonusRuntimeModel>()->employeesUnlockedLevels = {{"EMPLOYEE_ANA", 1}};
    const ShopMenu& menu = *controller->menu;
    hud->shopButton->onClick.Invoke();
    Frames(20);
    Draw("game_shop.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(menu), 99) << "above the HUD and the resting top bar";

    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";
    for (const auto& tab : {menu.managersButton, menu.gachasButton, menu.gemsButton}) {
        ASSERT_TRUE(tab);
        SCOPED_TRACE(tab->gameObject()->name());
        EXPECT_TRUE(tab->gameObject()->activeInHierarchy());
        EXPECT_GT(Share(*target, RectOf(tab), kTab, 6), 0.5f);
    }
    const Rect view = RectOf(menu.scrollRect);
    EXPECT_TRUE(Inside(view, panel, 1));

    // The cards tab brings the card packs into view: their card, icon and the two priced spins, greyed out
    // while the gems do not cover them.
    ASSERT_TRUE(menu.gachasContainer->gameObject()->activeInHierarchy()) << "the card packs are met";
    menu.gachasButton->onClick.Invoke();
    Frames(30);
    Draw("game_shop_cards.png");
    const auto& spins = *menu.spinWidget;
    const Rect spinArea = RectOf(menu.spinWidget);
    EXPECT_TRUE(Inside(spinArea, view, 1));
    EXPECT_GT(Share(*target, spinArea, kShopCard, 6), 0.3f) << "its card";
    EXPECT_GT(CountNear(*target, spinArea, kTab, 6), 1000) << "the card pack's icon";
    for (const Ref<salon::ui::framework::BuyButton>& button :
         {Ref<salon::ui::framework::BuyButton>(spins.buyButton),
          Ref<salon::ui::framework::BuyButton>(spins.buyMultipleButton)}) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->gameObject()->name());
        EXPECT_TRUE(Inside(RectOf(button), spinArea, 1));
        EXPECT_GT(Share(*target, RectOf(button), kUnaffordable, 6), 0.4f) << "20 gems pay no spin";
    }
    EXPECT_FALSE(spins.freeButton->gameObject()->activeSelf()) << "no tutorial runs";

    // The gems tab brings the gem packs into view.
    menu.gemsButton->onClick.Invoke();
    Frames(30);
    Draw("game_shop_gems.png");
    for (const char* id : {"gems_small", "gems_large"}) {
        const auto* item = Item(menu, id);
        ASSERT_TRUE(item) << id;
        CheckItem(*item, view, {item->gemsLabel, item->priceLabel});
    }
    EXPECT_GT(CountNear(*target, RectOf(menu.gemsContainer->gameObject()->FindChild("Header")), kInk, 40), 20)
        << "the section's title";

    // The items reach the shop's controller in the game: a spin the gems do not pay ends in the error popup.
    const auto error = uiSystem->Controller<salon::ui::framework::ErrorPopupController>();
    ASSERT_TRUE(error && error->menu);
    menu.spinWidget->buyButton->onClick.Invoke();
    for (int frame = 0; frame < 600 && !error->menu->IsVisible; ++frame) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(error->menu->IsVisible) << "the spin was thrown and refused";
    error->OnContinueButtonClicked();
    Frames(30);

    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_shop_closed.png");
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
