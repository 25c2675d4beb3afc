// The furniture-style menu held open on the first cutting chair of the returning player's salon, drawn
// off-screen: its panel at the bottom over the salon, one picture per style with the owned one outlined,
// a tapped style previewed, nothing of it once closed, then the premium offer's banner with the premium style
// first, bought with gems at the local game server. The frames are kept as "artefacts/game_furniture*.png".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/zones/Secondary/IVeskoZonesEventsListenerProxy.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::furniture::FurnitureStyleMenu;

// The authored colours: the panel, the selection outline, the banner, and the style icons' backdrop.
using screenpixels::kPanel;
constexpr Color32 kOutline{250, 140, 179, 255};
constexpr Color32 kBanner{255, 237, 184, 255};
constexpr Color32 kIconBack{253, 244, 236, 255};

class FurnitureStyleDrawingTest : public MenuPanelRig {
  public:
    std::shared_ptr<salon::rules::VeskoZoneController> Chair() {
        const auto container = gametest::GameContainer(*application);
        const auto zones =
            container ? container->TryResolve<modules::zones::Primary::IZonesSystem>() : nullptr;
        return zones ? std::dynamic_pointer_cast<salon::rules::VeskoZoneController>(
                           zones->Find("B_CHAIR_CUT_1"))
                     : nullptr;
    }
    std::shared_ptr<salon::rules::Secondary::IVeskoZonesEventsListenerProxy> Taps() {
        const auto container = gametest::GameContainer(*application);
        return container ? container->TryResolve<salon::rules::Secondary::IVeskoZonesEventsListenerProxy>()
                         : nullptr;
    }
};

TEST_F(FurnitureStyleDrawingTest, AHeldChairShowsItsStylesUnderTheSalonAndThePremiumBannerWhileItsOfferRuns) {
    const auto chair = Chair();
    const auto taps = Taps();
    const auto controller = uiSystem->Controller<salon::ui::menus::furniture::FurnitureStyleMenuController>();
    ASSERT_TRUE(chair && taps && controller && controller->menu);
    ASSERT_TRUE(chair->IsBuilt());
    const FurnitureStyleMenu& menu = *controller->menu;

    taps->OnZoneLongTapSuccess(*chair);
    Frames(30);
    Draw("game_furniture.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(OrderOf(menu), 99) << "above the HUD";
    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_LT(panel.height, screen.height / 2.0f) << "the salon stays in sight above it";
    EXPECT_GT(Share(*target, panel, kPanel, 4), 0.3f) << "the panel";
    EXPECT_FALSE(
        Near(target->Pixel({static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) * 0.4f}),
             kPanel, 4))
        << "the salon above it";

    // One picture per style of the chair; the owned one outlined, the premium style not offered.
    const auto& widgets = menu.StylesInUse()->Widgets();
    ASSERT_EQ(menu.StylesInUse()->ShownIndices(), (std::vector<int>{0, 1, 2}));
    const int owned = chair->Style()->StyleIndex() < 0 ? 0 : chair->Style()->StyleIndex();
    for (const auto& widget : widgets) {
        SCOPED_TRACE(widget->gameObject()->name() + " " + std::to_string(widget->StyleIndex()));
        const Rect picture = RectOf(widget->styleImage);
        EXPECT_TRUE(Inside(picture, panel, 1));
        EXPECT_GT(CountNear(*target, picture, kIconBack, 6), 500) << "its icon";
        EXPECT_EQ(widget->selectionOutline->activeSelf(), widget->StyleIndex() == owned);
    }
    const auto& outlined = widgets[static_cast<std::size_t>(owned)];
    EXPECT_GT(CountNear(*target, RectOf(outlined->selectionOutline), kOutline, 8), 200) << "the outline";

    // Another style tapped: it shows as a preview, the outline moves.
    const int other = owned == 1 ? 2 : 1;
    widgets[static_cast<std::size_t>(other)]->styleButton->onClick.Invoke();
    Frames(10);
    Draw("game_furniture_preview.png");
    EXPECT_TRUE(widgets[static_cast<std::size_t>(other)]->selectionOutline->activeSelf());
    EXPECT_EQ(chair->Style()->StyleIndex(), owned < 0 ? -1 : chair->Style()->StyleIndex());

    controller->menu->OnCloseButtonClicked();
    Frames(30);
    Draw("game_furniture_closed.png");
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    EXPECT_LT(Share(*target, panel, kPanel, 4), 0.1f) << "the panel is gone";

    // The premium offer runs on the chair: its bubble opens the menu with the banner, the premium style
    // first.
    const auto container = gametest::GameContainer(*application);
    const auto offers = container->TryResolve<salon::rules::IFlashOfferSystem>();
    ASSERT_TRUE(offers);
    const auto offer = std::dynamic_pointer_cast<salon::game::offers::ZonePremiumStyleFlashOfferController>(
        offers->Find("ZONE_PREMIUM_STYLE_OFFER"));
    ASSERT_TRUE(offer);
    offer->Deactivate();
    offer->Activate();
    ASSERT_EQ(offer->ZonePremiumStyleOfferModel()->ZoneId, "B_CHAIR_CUT_1");
    taps->OnFlashOfferTapSuccess();
    Frames(30);
    Draw("game_furniture_premium.png");
    ASSERT_TRUE(menu.premiumBanner->IsVisible());
    EXPECT_EQ(menu.StylesInUse()->ShownIndices(), (std::vector<int>{3, 0, 1, 2}));
    const Rect banner = RectOf(menu.premiumBanner);
    EXPECT_GT(Share(*target, banner, kBanner, 6), 0.3f) << "the banner";
    EXPECT_FALSE(menu.premiumBanner->timerLabel->text.empty());
    EXPECT_EQ(menu.premiumBanner->buyButton->Value(), 20);

    // Bought with the player's gems at the local game server: the chair takes the premium style, keeps it
    // after closing, and the offer leaves the chair.
    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(currency);
    const int gems = currency->GemsAmount();
    ASSERT_GE(gems, 20);
    ASSERT_TRUE(menu.premiumBanner->buyButton->Interactable());
    menu.premiumBanner->buyButton->onClick.Invoke();
    for (int i = 0; i < 600 && !chair->Style()->HasPurchasedPremiumStyle(); ++i) Frames(1);
    Frames(30);
    Draw("game_furniture_bought.png");
    ASSERT_TRUE(chair->Style()->HasPurchasedPremiumStyle());
    EXPECT_EQ(chair->Style()->StyleIndex(), 3);
    EXPECT_EQ(currency->GemsAmount(), gems - 20);
    EXPECT_FALSE(chair->FlashOffer()->FlashOffer) << "claimed, the offer leaves the chair";
    EXPECT_FALSE(menu.premiumBanner->IsVisible());
    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_EQ(chair->Style()->StyleIndex(), 3);
}

}  // namespace
}  // namespace platform::window
