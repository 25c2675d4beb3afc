/*
 * Drives the upgrades menu through UpgradesMenuRig. A test registers upgrades, builds zones that
 * name them by id, opens the menu on a zone and then acts through its buttons. Results are read
 * back from the zone's upgrade controllers, the shared currency, the analytics events and the save
 * counter, so the widgets and the state behind them are checked together. Closing matters as much
 * as buying, because saves are counted only once the menu has been asked to close.
 */
#include <gtest/gtest.h>

#include "UpgradesMenuRig.h"
#include "platform/objects/GameObject.h"
#include "salon/game/root/GameSystem.h"

namespace upgradestest {
namespace {

using salon::rules::UpgradeController;

// Callers pass an id the zone was built with, because they dereference the result at once.
std::shared_ptr<UpgradeController> UpgradeOf(const std::shared_ptr<UpgradeableZoneController>& zone,
                                             const std::string& id) {
    return zone->Upgrades()->Find(id);
}

// Tells whether the button is there at all; Interactable() is a separate matter, as a button can
// be shown and still refuse presses.
bool Shown(const platform::Ref<core::ui::ButtonBase>& button) { return button->gameObject()->activeSelf(); }

// Holding the upgrade button buys a level per repeat, each at its own price, until the button turns
// non-interactable: the next level unaffordable, locked, or past the maximum.
struct HoldCase {
    const char* name;
    double money;
    // First level the lock refuses: with 3, holding stops at level 2. A value of 1000 lies far
    // above maxLevel and so keeps the lock out of the case.
    int lockedFrom;
    int maxLevel;
    int level;         // reached
    // With 65 the first three levels cost 10 + 20 + 30 = 60, which leaves 5, too little for the
    // fourth at 40.
    double moneyLeft;  // prices 10, 20, 30, ... spent
};

class HoldingTheUpgradeButton : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldingTheUpgradeButton, BuysLevelsUntilTheButtonTurnsOff) {
    const HoldCase& c = GetParam();
    UpgradesMenuRig rig;
    rig.Upgrade("SPEED", c.maxLevel);
    const auto chair = rig.Zone("chair_1", {"SPEED"});
    rig.salon.currency->money = c.money;
    rig.lock->lockedFrom = c.lockedFrom;
    rig.Open(chair);
    // These two checks are fatal because the next line indexes the first element.
    ASSERT_TRUE(rig.IsOpen());
    ASSERT_EQ(rig.Elements().size(), 1u);
    const auto button = rig.Elements()[0]->upgradeButton;
    EXPECT_TRUE(button->Interactable());

    // The pointer has to be over the button before the press, or the press would not land on it.
    rig.ui.engine.input().MoveMouse(UpgradesMenuRig::kButtonPoint);
    rig.ui.engine.input().PressMouseButton(0);
    // 600 steps of 0.01 make a six-second hold. The button is still held when the last level is
    // bought, so it is the button turning off that ends the buying, not the release.
    for (int i = 0; i < 600; ++i) rig.ui.engine.Step(0.01f);
    rig.ui.engine.input().ReleaseMouseButton(0);
    rig.ui.Steps(2);

    const auto upgrade = UpgradeOf(chair, "SPEED");
    EXPECT_EQ(upgrade->Level(), c.level);
    EXPECT_DOUBLE_EQ(rig.salon.currency->money, c.moneyLeft);
    EXPECT_FALSE(button->Interactable());
    // One event per level bought. The check is fatal because front() and back() need a non-empty
    // list.
    ASSERT_EQ(rig.analytics->events.size(), static_cast<std::size_t>(c.level));
    EXPECT_EQ(rig.analytics->events.front(), "1|Zone,chair_1,Upgrade,");
    EXPECT_EQ(rig.analytics->events.back(), std::to_string(c.level) + "|Zone,chair_1,Upgrade,");
}

// Each case leaves one limit within reach and sets the other two well beyond it, so the reason for
// stopping is unambiguous.
INSTANTIATE_TEST_SUITE_P(UpgradesMenu, HoldingTheUpgradeButton,
                         ::testing::Values(HoldCase{"Unaffordable", 65, 1000, 10, 3, 5},
                                           HoldCase{"Locked", 1000, 3, 10, 2, 970},
                                           HoldCase{"MaxLevel", 1000, 1000, 2, 2, 970}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpgradesMenuTest, StepsBetweenTheBuiltSelectableZonesInIdOrder) {
    UpgradesMenuRig rig;
    rig.Upgrade("CHAIR_SPEED", 10);
    rig.Upgrade("CHAIR_PRICE", 10);
    rig.Upgrade("SHAMPOO_TIME", 10);
    // The zones are created out of id order, so the order asserted below cannot come from creation
    // order.
    const auto second = rig.Zone("chair_2", {"CHAIR_SPEED", "CHAIR_PRICE"});
    const auto unbuilt = rig.Zone("chair_3", {"CHAIR_SPEED"}, "ChairCut", false);
    const auto first = rig.Zone("chair_1", {"CHAIR_SPEED", "CHAIR_PRICE"});
    const auto shampoo = rig.Zone("shampoo_1", {"SHAMPOO_TIME"}, "ShampooChair");

    rig.Open(second);
    // Four zones exist but the unbuilt chair_3 is left out, giving chair_1, chair_2, shampoo_1.
    // Opening on chair_2, in the middle, shows both step buttons.
    ASSERT_EQ(rig.menu->AvailableZones().size(), 3u);
    EXPECT_EQ(rig.menu->AvailableZones()[0], first);
    EXPECT_EQ(rig.menu->AvailableZones()[2], shampoo);
    EXPECT_TRUE(Shown(rig.previousButton));
    EXPECT_TRUE(Shown(rig.nextButton));
    EXPECT_TRUE(rig.menu->cutsFilterGroup->gameObject()->activeSelf());
    EXPECT_FALSE(rig.menu->shampooWarningGroup->gameObject()->activeSelf());

    rig.nextButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->Zone(), shampoo);
    EXPECT_FALSE(Shown(rig.nextButton)) << "the last zone";
    // The element list follows the zone: two upgrades on the chair, one on the shampoo zone.
    ASSERT_EQ(rig.Elements().size(), 1u);
    EXPECT_EQ(rig.Elements()[0]->Zone()->ID(), "SHAMPOO_TIME");
    EXPECT_TRUE(rig.menu->shampooWarningGroup->gameObject()->activeSelf());
    EXPECT_FALSE(rig.menu->cutsFilterGroup->gameObject()->activeSelf());

    // Two steps back go from shampoo_1 through chair_2 to chair_1.
    rig.previousButton->onClick.Invoke();
    rig.previousButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->Zone(), first);
    EXPECT_FALSE(Shown(rig.previousButton)) << "the first zone";
    EXPECT_EQ(rig.Elements().size(), 2u);
    rig.Close();

    // A zone out of the list: no previous, and next leads to the first available zone.
    rig.Open(unbuilt);
    EXPECT_FALSE(Shown(rig.previousButton));
    rig.nextButton->onClick.Invoke();
    EXPECT_EQ(rig.menu->Zone(), first);
}

TEST(UpgradesMenuTest, TheOnlyAvailableZoneHidesBothSteps) {
    UpgradesMenuRig rig;
    rig.Upgrade("SPEED", 10);
    const auto chair = rig.Zone("chair_1", {"SPEED"});
    rig.Open(chair);
    EXPECT_FALSE(Shown(rig.previousButton));
    EXPECT_FALSE(Shown(rig.nextButton));
}

TEST(UpgradesMenuTest, ClosingSavesOnceAfterAPurchaseAndNeverWithout) {
    UpgradesMenuRig rig;
    rig.Upgrade("SPEED", 10);
    const auto chair = rig.Zone("chair_1", {"SPEED"});
    rig.salon.currency->money = 1000;

    rig.Open(chair);
    rig.Close();
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_EQ(rig.save->saves, 0) << "nothing bought";

    rig.Open(chair);
    // Elements() is read again for each click, so the test does not rely on an element outliving
    // the first purchase.
    rig.Elements()[0]->upgradeButton->onClick.Invoke();
    rig.Elements()[0]->upgradeButton->onClick.Invoke();
    EXPECT_EQ(UpgradeOf(chair, "SPEED")->Level(), 2);
    EXPECT_EQ(rig.save->saves, 0) << "no save while open";
    // A second close request during the closing transition does not save again.
    rig.menu->OnCloseButtonClicked();
    rig.menu->OnCloseButtonClicked();
    rig.ui.Steps(5);
    EXPECT_FALSE(rig.IsOpen());
    EXPECT_EQ(rig.save->saves, 1);

    // This opening buys nothing, so a second save here would mean the earlier purchases were still
    // marked as unsaved.
    rig.Open(chair);
    rig.Close();
    EXPECT_EQ(rig.save->saves, 1) << "the next opening starts clean";
}

// Purchases closed during a cut-scene wait for the next save.
TEST(UpgradesMenuTest, NothingIsSavedWhileACutsceneRuns) {
    UpgradesMenuRig rig;
    rig.Upgrade("SPEED", 10);
    const auto chair = rig.Zone("chair_1", {"SPEED"});
    rig.salon.currency->money = 1000;
    const auto root =
        rig.ui.engine.world().CreateGameObject("Game")->AddComponent<salon::game::root::GameSystem>();
    root->IsCutsceneRunning = true;
    // Injects the services again with the game root added. The currency, save and analytics
    // objects are the rig's own, so its counters still see everything.
    rig.controller->InjectServices(
        {.currency = rig.salon.currency, .save = rig.save, .gameRoot = root, .analytics = rig.analytics});

    rig.Open(chair);
    rig.Elements()[0]->upgradeButton->onClick.Invoke();
    rig.Close();
    EXPECT_EQ(rig.save->saves, 0);
    EXPECT_TRUE(rig.controller->IsDirty()) << "still to be saved";
}

// Like every menu that shows the header, the upgrades menu lifts it above itself as its opening starts.
TEST(UpgradesMenuTest, TheHeaderRisesAtTheStartOfTheOpening) {
    UpgradesMenuRig rig;
    rig.Upgrade("SPEED", 10);
    const auto chair = rig.Zone("chair_1", {"SPEED"});
    (void)rig.controller->Show(chair);
    // One short step starts the opening without finishing it; the fatal check below confirms the
    // menu is still in transition.
    rig.ui.engine.Step(0.01f);
    ASSERT_TRUE(rig.menu->IsTransitioning);
    EXPECT_EQ(rig.ui.HeaderOrder(), rig.menu->SortingOrder() + 1);
    EXPECT_EQ(rig.Elements()[0]->upgradeButton->gameObject()->name(), "UpgradeElementButton0");
}

}  // namespace
}  // namespace upgradestest
