/*
 * Checks the furniture-style menu through the rig: which styles are listed and in what order, what
 * tapping, buying and closing do to the zone, how the zone buttons move the camera, and how the
 * premium banner follows its offer. Each test builds its own rig, so zones, money and logs are not
 * carried over. Effects are read from the zone's style state, the widgets and the text logs of the
 * fakes. Logs are often cleared midway so that an expectation covers one action alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/LogCapture.h"
#include "salon/ui/furniture/FurnitureStyleMenuRig.h"

namespace furnituretest {
namespace {

using salon::ui::menus::furniture::FurnitureStylesDisplayerWidget;

// Counts whole lines that match exactly; a line that merely contains the text is not counted.
int Count(const Lines& lines, const std::string& line) {
    return static_cast<int>(std::ranges::count(lines, line));
}

TEST(FurnitureStyleMenuTest, OpensOnTheOwnedStyleWithThePremiumOneFirstOnlyWhileItsOfferRuns) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1", 4, 3);
    // Style 1 is owned and current before opening, so the outline and the owned mark are expected
    // on it, and its buy button is hidden.
    zone->Style()->SetZoneStyle(1, true);
    rig.Open(zone);
    ASSERT_TRUE(rig.IsOpen());
    EXPECT_EQ(rig.Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(rig.Widget(1)->selectionOutline->activeSelf());
    EXPECT_FALSE(rig.Widget(0)->selectionOutline->activeSelf());
    EXPECT_TRUE(rig.Widget(1)->ownedIcon->activeSelf());
    EXPECT_FALSE(rig.Widget(1)->buyButton->gameObject()->activeSelf());
    // Opening on a style the zone already wears must not start a preview, so no line of the log
    // may mention one.
    EXPECT_EQ(std::ranges::count_if(*rig.salon.log,
                                    [](const std::string& l) { return l.find(": Preview") != l.npos; }),
              0);
    rig.Close();

    auto offer = rig.Offer(zone);
    rig.Open(zone, true);
    EXPECT_EQ(rig.Shown(), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_TRUE(rig.Widget(3)->IsPremium());
    EXPECT_EQ(rig.Widget(3)->buyButton->currencyType, salon::ui::framework::BuyButton::eCurrencyType::GEMS);
    EXPECT_EQ(rig.Widget(3)->buyButton->Value(), 50);
    EXPECT_EQ(rig.Widget(2)->buyButton->Value(), 300);
    EXPECT_EQ(rig.Widget(2)->styleImage->sprite, "");  // no asset chain in the rig
    rig.Close();

    // The offer from above is still running here, so the missing index 3 is due to the cutscene
    // option alone.
    rig.Open(zone, false, true);
    EXPECT_EQ(rig.Shown(), (std::vector<int>{0, 1, 2})) << "a story moment never offers the premium style";
}

TEST(FurnitureStyleMenuTest, ComparerPutsThePremiumStyleFirstAndKeepsTheRestInOrder) {
    FurnitureMenuRig rig;
    // Style 2 is the premium one. So 2 against 0 gives -1 and 0 against 2 gives 1, while 3 against
    // 1 falls back to index order and gives 1. Equal indices give 0.
    auto zone = rig.Zone("chair_1", 4, 2);
    const FurnitureStylesDisplayerWidget::ZoneStyleComprarer comparer{zone.get()};
    struct Case {
        int first, second, expected;
    };
    for (const Case c : {Case{2, 0, -1}, Case{0, 2, 1}, Case{0, 1, -1}, Case{3, 1, 1}, Case{1, 1, 0}})
        EXPECT_EQ(comparer.Compare(c.first, c.second), c.expected) << c.first << " vs " << c.second;
}

TEST(FurnitureStyleMenuTest, TappingAnUnownedStylePreviewsItAndClosingPutsTheOwnedOneBack) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1");
    zone->Style()->SetZoneStyle(0, true);
    rig.Open(zone);
    // Drops what opening logged, so the next expectation can demand that the tap causes exactly
    // one entry.
    rig.salon.log->clear();
    rig.TapStyle(2);
    EXPECT_EQ(*rig.salon.log, (Lines{"chair_1: Preview Style2"}));
    // A preview changes what the view displays, while the zone's own style index stays at 0.
    EXPECT_EQ(zone->Style()->StyleIndex(), 0);
    rig.Close();
    EXPECT_FALSE(rig.IsOpen());
    // Both entries come from closing: the log was cleared after opening and the tap had added
    // nothing but its preview.
    EXPECT_EQ(Count(*rig.salon.log, "chair_1: HidePreview"), 2);
    EXPECT_EQ(rig.views[0]->styleName, "Style0");
    EXPECT_EQ(zone->Style()->StyleIndex(), 0);
}

TEST(FurnitureStyleMenuTest, ClosingOnAZoneThatOwnsNoStyleLeavesNoPreview) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1");
    rig.Open(zone);
    rig.TapStyle(1);
    rig.salon.log->clear();
    rig.Close();
    // With no owned style to return to, the last thing the view hears must be the end of the
    // preview.
    EXPECT_EQ(rig.salon.log->back(), "chair_1: HidePreview");
    EXPECT_FALSE(zone->Style()->HasPurchasedStyle(0));
}

TEST(FurnitureStyleMenuTest, TappingAnOwnedStyleAppliesItAndItStaysAfterClosing) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1");
    // Two styles become owned and the later call leaves 0 as the current one. Tapping 2 can then
    // apply it without a purchase.
    zone->Style()->SetZoneStyle(2, true);
    zone->Style()->SetZoneStyle(0, true);
    rig.Open(zone);
    rig.TapStyle(2);
    EXPECT_EQ(zone->Style()->StyleIndex(), 2);
    EXPECT_EQ(rig.menu->AcquiredStyleIndex, 2);
    rig.Close();
    EXPECT_EQ(zone->Style()->StyleIndex(), 2);
    EXPECT_EQ(rig.views[0]->styleName, "Style2");
}

TEST(FurnitureStyleMenuTest, AMoneyPurchaseSpendsAppliesTheStyleAndHidingSaves) {
    FurnitureMenuRig rig;
    // 250 covers style 1 at 200 and not style 2 at 300, which gives one enabled and one disabled
    // buy button.
    rig.wallet->money = 250;
    auto zone = rig.Zone("chair_1");
    rig.Open(zone);
    rig.TapStyle(1);
    EXPECT_TRUE(rig.Widget(1)->buyButton->Interactable());
    EXPECT_FALSE(rig.Widget(2)->buyButton->Interactable()) << "300 is beyond 250";
    rig.BuyStyle(1);
    EXPECT_EQ(rig.wallet->spent, (Lines{"200 FurnitureStyle 4"}));
    EXPECT_TRUE(zone->Style()->HasPurchasedStyle(1));
    EXPECT_EQ(zone->Style()->StyleIndex(), 1);
    EXPECT_TRUE(rig.Widget(1)->ownedIcon->activeSelf());
    // Buying alone does not save. The single save is expected further down, once the menu has
    // closed.
    EXPECT_EQ(rig.save->saves, 0);

    // Writing the balance directly notifies nobody, so the buttons have to be refreshed by hand.
    // Style 0 costs 100 and must then be disabled.
    rig.wallet->money = 0;
    rig.menu->RefreshBuyButtons();
    EXPECT_FALSE(rig.Widget(0)->buyButton->Interactable());
    rig.Close();
    EXPECT_EQ(rig.save->saves, 1);
    EXPECT_EQ(zone->Style()->StyleIndex(), 1);
}

TEST(FurnitureStyleMenuTest, HidingDuringACutsceneDoesNotSave) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1");
    // This flag on the game system is separate from the cutscene option of Open, which stays
    // false. The menu shows its normal content, and the flag alone holds back the save.
    rig.gameRoot->IsCutsceneRunning = true;
    rig.Open(zone);
    rig.Close();
    EXPECT_EQ(rig.save->saves, 0);
}

TEST(FurnitureStyleMenuTest, NextAndPreviousWrapAroundTheSelectableZonesWithTheCameraFollowing) {
    FurnitureMenuRig rig;
    // Sorted by id; one-style and unbuilt zones are left out.
    auto b = rig.Zone("zone_b");
    auto a = rig.Zone("zone_a");
    rig.Zone("zone_single", 1);
    rig.Zone("zone_unbuilt")->model()->level = 0;
    auto c = rig.Zone("zone_c");
    struct Place {
        std::shared_ptr<salon::rules::VeskoZoneController> zone;
        float x;
    };
    // Scene views, so the camera has somewhere to go.
    for (const Place& place : {Place{a, 10}, Place{b, 20}, Place{c, 30}}) {
        auto object = rig.ui.engine.world().CreateGameObject(place.zone->model()->id);
        object->transform().SetLocalPosition({place.x, 0, 0});
        place.zone->BindView(object->AddComponent<salon::rules::VeskoZoneView>());
    }
    rig.Open(c);
    EXPECT_EQ(rig.menu->SelectableZones().size(), 3u);
    // Removes the moves made while opening, so the log holds just the three button presses.
    rig.camera->calls.clear();
    rig.menu->nextButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->SelectedFurniture(), a) << "next from the last zone is the first";
    rig.menu->prevButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->SelectedFurniture(), c) << "previous from the first zone is the last";
    rig.menu->prevButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->SelectedFurniture(), b);
    // Starting at c, next goes to a at 10, previous back to c at 30, previous again to b at 20.
    // Each step centres first and zooms second.
    EXPECT_EQ(rig.camera->calls,
              (Lines{"centre 10", "zoom 0.85", "centre 30", "zoom 0.85", "centre 20", "zoom 0.85"}));
}

// From a zone outside the list (one style only) the previous step lands inside the list.
TEST(FurnitureStyleMenuTest, PreviousFromAZoneOutsideTheListLandsOnItsLastZone) {
    // One and two listed zones are both tried, since stepping back from outside the list could go
    // wrong in just one of these lengths. The expected zone is zone_0 for one and zone_1 for two.
    for (const int selectable : {1, 2}) {
        FurnitureMenuRig rig;
        auto outside = rig.Zone("zone_x", 1);
        std::vector<std::shared_ptr<salon::rules::VeskoZoneController>> listed;
        for (int i = 0; i < selectable; ++i) listed.push_back(rig.Zone("zone_" + std::to_string(i)));
        rig.Open(outside);
        rig.menu->prevButton->onClick.Invoke();
        EXPECT_EQ(rig.menu->SelectedFurniture(), listed.back()) << selectable << " selectable";
    }
}

TEST(FurnitureStyleMenuTest, TheTitleNumberIsTheIdsLastPartWhenItIsANumber) {
    struct Case {
        const char* id;
        const char* number;
    };
    // The part after the last underscore must consist of digits alone: 2x gives nothing, and
    // neither does an id ending in an underscore. An id without underscores is taken whole, so 7
    // gives 7.
    for (const Case c : {Case{"B_CHAIR_CUT_2", "2"}, Case{"B_RECEPTION_AREA", ""}, Case{"7", "7"},
                         Case{"B_CHAIR_", ""}, Case{"B_CHAIR_2x", ""}})
        EXPECT_EQ(FurnitureStyleMenu::TitleNumber(c.id), c.number) << c.id;
}

TEST(FurnitureStyleMenuTest, InACutsceneTheSelectButtonAppliesTheStyleForFreeRunsTheCallbackAndHides) {
    FurnitureMenuRig rig;
    // Style 2 would cost 300 and the wallet could pay it, so the empty list of payments at the end
    // shows that the choice is free and not merely unaffordable.
    rig.wallet->money = 1000;
    auto zone = rig.Zone("chair_1");
    int selected = 0;
    rig.Open(zone, false, true, [&selected] { ++selected; });
    EXPECT_FALSE(rig.menu->inGameContent->activeSelf());
    EXPECT_TRUE(rig.menu->cutsceneContent->activeSelf());
    rig.ui.PressBack();
    rig.ui.Steps(5);
    EXPECT_TRUE(rig.IsOpen()) << "the back key does nothing in a story moment";
    rig.TapStyle(2);
    rig.menu->selectButton->onClick.Invoke();
    rig.ui.Steps(5);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_EQ(zone->Style()->StyleIndex(), 2);
    EXPECT_TRUE(rig.wallet->spent.empty());
}

TEST(FurnitureStyleMenuTest, TheBannerCountsDownAndFadesOutWhenTheOfferEnds) {
    FurnitureMenuRig rig;
    auto zone = rig.Zone("chair_1", 4, 3);
    auto offer = rig.Offer(zone);
    ASSERT_EQ(offer->ZonePremiumStyleOfferModel()->ZoneId, "chair_1");
    EXPECT_EQ(*rig.heard, (Lines{"show badge"}));
    rig.Open(zone, true);
    auto& banner = *rig.menu->premiumBanner;
    EXPECT_TRUE(banner.IsVisible());
    EXPECT_TRUE(offer->Model()->HasBeenOpened) << "the bubble hides once the banner shows the offer";
    EXPECT_EQ(banner.timerLabel->text, "3600");
    // The countdown follows the clock and not the tick's 0.1 seconds. Moving the clock by 10
    // changes nothing on screen until Tick reads it and writes 3590.
    rig.clock->now += 10;
    rig.menu->Tick(0.1f);
    EXPECT_EQ(banner.timerLabel->text, "3590");
    EXPECT_EQ(banner.buyButton->Value(), 50);

    // Together with the earlier 10 seconds this uses up all 3600, so the next tick finds no time
    // left and hides the banner.
    rig.clock->now += 3590;
    rig.menu->Tick(0.1f);
    EXPECT_FALSE(banner.IsVisible());
    offer->Deactivate();
    // The order matters: the menu is refreshed before the badge is hidden, and the refresh takes
    // style 3 out of the list.
    EXPECT_EQ(*rig.heard, (Lines{"show badge", "refresh menu", "hide badge"}));
    EXPECT_EQ(rig.Shown(), (std::vector<int>{0, 1, 2})) << "the unowned premium style leaves with its offer";
}

TEST(FurnitureStyleMenuTest, AGemsPurchaseAppliesThePremiumStyleAndEndsTheOffer) {
    FurnitureMenuRig rig;
    // 60 gems cover the price of 50.
    rig.wallet->gems = 60;
    auto zone = rig.Zone("chair_1", 4, 3);
    auto offer = rig.Offer(zone);
    rig.Open(zone, true);
    // Drops the badge shown when the offer started, so the later count concerns the purchase.
    rig.heard->clear();
    rig.menu->premiumBanner->buyButton->onClick.Invoke();
    ASSERT_EQ(rig.gems->started, (Lines{"gold_chair SHOP"}));
    EXPECT_FALSE(zone->Style()->HasPurchasedStyle(3)) << "nothing changes before the server answers";
    // The answer runs the stored callback at once; the steps after it let the UI finish reacting.
    rig.gems->End(salon::game::purchases::PurchasesService::RESULT_SUCCESS);
    rig.ui.Steps(3);
    EXPECT_TRUE(zone->Style()->HasPurchasedPremiumStyle());
    EXPECT_EQ(zone->Style()->StyleIndex(), 3);
    EXPECT_EQ(rig.menu->AcquiredStyleIndex, 3);
    EXPECT_FALSE(zone->FlashOffer()->FlashOffer) << "claimed: the offer leaves the zone";
    EXPECT_EQ(Count(*rig.heard, "hide badge"), 2);
    // Closing must keep the bought style, as it is now the owned one and no longer a preview.
    rig.Close();
    EXPECT_EQ(zone->Style()->StyleIndex(), 3);
}

TEST(FurnitureStyleMenuTest, AFailedGemsPurchaseChangesNothing) {
    // Declared before the rig, so it is already capturing during the rig's construction and is
    // destroyed after it.
    platform::LogCapture log;
    FurnitureMenuRig rig;
    rig.wallet->gems = 60;
    auto zone = rig.Zone("chair_1", 4, 3);
    auto offer = rig.Offer(zone);
    rig.Open(zone, true);
    // Buys from the style's own widget in the list, where the previous test used the banner's
    // button.
    rig.BuyStyle(3);
    rig.gems->End(salon::game::purchases::PurchasesService::RESULT_ERROR);
    rig.ui.Steps(3);
    EXPECT_FALSE(zone->Style()->HasPurchasedStyle(3));
    // -1 means that no style was acquired: the zone owned none on opening, and the failed answer
    // adds none.
    EXPECT_EQ(rig.menu->AcquiredStyleIndex, -1);
    EXPECT_EQ(zone->FlashOffer()->FlashOffer, offer);
    EXPECT_TRUE(log.Contains("#UI# No error popup for a failed furniture style purchase"));
}

}  // namespace
}  // namespace furnituretest
