// The styles menu's widgets over one style of the rules with a wallet set by hand: the info panel's groups,
// stars, buttons and texts as the level, the money and the reputation move, and the list element's badge
// and groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Text.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleFakes.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/menus/styles/IStylesMenuEventsListener.h"
#include "salon/ui/menus/styles/StarsWidget.h"
#include "salon/ui/menus/styles/StyleElementWidget.h"
#include "salon/ui/menus/styles/StyleInfoWidget.h"

namespace {

using platform::GameObject;
using platform::Ref;
using salon::rules::StyleController;
using salon::ui::menus::styles::StarsWidget;
using salon::ui::menus::styles::StyleElementWidget;
using salon::ui::menus::styles::StyleInfoWidget;

// Counts the two button callbacks apart, so a button wired to the wrong one shows up in a test.
// Selection is ignored here; the element test listens to onSelected instead.
struct UpgradeClicks : salon::ui::menus::styles::IStylesMenuEventsListener {
    int upgrades = 0;
    int trainings = 0;
    void OnUpgradeButtonClicked(const std::shared_ptr<StyleController>&) override { ++upgrades; }
    void OnTrainButtonClicked(const std::shared_ptr<StyleController>&) override { ++trainings; }
    void OnStyleSelected() override {}
};

// Holds one style that the panel and the list element share. GoogleTest builds a new fixture for
// each test, so a level or wallet changed in one does not reach the next.
class StyleWidgetsTest : public ::testing::Test {
  public:
    // The order matters: the record is added before Initialize, the style is looked up after it,
    // and both builders then hand that style to their widgets.
    StyleWidgetsTest() {
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);
        styles.records->Add("STYLE_HAIR_02", "Hair");
        styles.system->Initialize();
        style = styles.system->Find(salon::rules::eStyleType::Hair, "STYLE_HAIR_02");
        BuildInfo();
        BuildElement();
    }

    Ref<GameObject> Node(const Ref<GameObject>& parent, const std::string& name) {
        return engine.world().CreateGameObject(name, parent);
    }
    // Three images match the highest star count the tests expect, and the completed group is a
    // separate object, so it can be switched without touching the stars.
    Ref<StarsWidget> Stars(const Ref<GameObject>& parent) {
        auto stars = Node(parent, "Stars")->AddComponent<StarsWidget>();
        for (int i = 0; i < 3; ++i)
            stars->starImages.push_back(
                Node(stars->gameObject(), "Star")->AddComponent<platform::ui::Image>());
        stars->completedStarsGroup = Node(stars->gameObject(), "Completed");
        return stars;
    }
    Ref<platform::ui::Text> Label(const Ref<GameObject>& parent, const std::string& name) {
        return Node(parent, name)->AddComponent<platform::ui::Text>();
    }

    // Wires the panel by hand: its fields are filled first, then come the services, the listener,
    // Initialize, the event subscription and last the style. Fields that are lists get a single
    // entry, which is why the tests read front().
    void BuildInfo() {
        const auto root = Node({}, "Info");
        info = root->AddComponent<StyleInfoWidget>();
        info->buyableGroup = Node(root, "Buyable");
        info->upgradeableGroup = Node(root, "Upgradeable");
        info->trainableGroup = Node(root, "Trainable");
        info->starsWidgets.push_back(Stars(root));
        info->upgradeButtons.push_back(Node(root, "Unlock")->AddComponent<salon::ui::framework::BuyButton>());
        info->trainButton = Node(root, "Train")->AddComponent<core::ui::ButtonBase>();
        info->lockImage = Node(root, "Lock")->AddComponent<platform::ui::Image>();
        info->checkImage = Node(root, "Check")->AddComponent<platform::ui::Image>();
        info->baseValueLabels.push_back(Label(root, "BaseValue"));
        info->moneyPercentageLabels.push_back(Label(root, "Money"));
        info->timePercentageLabel = Label(root, "Time");
        info->unlockRequirementsLabel = Label(root, "Requirements");
        info->nextStarLabel = Label(root, "NextStar");
        // This wallet is the very object whose money and reputation the tests set, so a plain
        // assignment there is what the next Refresh works from.
        info->InjectServices(nullptr, styles.wallet, localization);
        info->SetListener(clicks);
        info->Initialize();
        info->SubscribeToEvents();
        info->SetStyle(style);
    }

    // Unlike the panel, the element gets its style by assignment to a field and is not subscribed
    // to events here. The test calls Refresh itself before it reads any group.
    void BuildElement() {
        const auto root = Node({}, "Element");
        element = root->AddComponent<StyleElementWidget>();
        element->starsWidgets.push_back(Stars(root));
        element->builtGroups.push_back(Node(root, "Built"));
        element->notBuiltGroups.push_back(Node(root, "NotBuilt"));
        element->buyableGroups.push_back(Node(root, "Buyable"));
        element->notBuyableGroups.push_back(Node(root, "NotBuyable"));
        // The lock hangs beside the NotBuyable group and not inside it, so the group can be shown
        // while the lock stays hidden, which the element test checks.
        element->notBuyableLockImages.push_back(Node(root, "Lock")->AddComponent<platform::ui::Image>());
        element->newStyleBadge = Node(root, "Badge");
        element->InjectServices(nullptr, styles.system);
        element->Initialize();
        element->Style = style;
    }

    // Declared first, so it is destroyed last, after the widget references below that point into
    // its world.
    platform::Engine engine;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    styletest::StylesRig styles;
    std::shared_ptr<UpgradeClicks> clicks = std::make_shared<UpgradeClicks>();
    std::shared_ptr<StyleController> style;
    Ref<StyleInfoWidget> info;
    Ref<StyleElementWidget> element;
};

// One panel goes through all the rows in turn, so groups and labels switched on by an earlier row
// must also be switched off again.
TEST_F(StyleWidgetsTest, TheInfoPanelFollowsTheLevelMoneyAndReputation) {
    // Level 0 asks reputation 0 and 100 money; level 1 reputation 10 and 200; level 2 reputation 20 and 300.
    struct Case {
        // Levels count from zero and -1 means not yet unlocked. The stars expected are level + 1
        // but at least one: -1 and 0 give 1, level 1 gives 2, level 2 gives 3.
        int level;
        double money;
        int reputation;
        // Exactly one of the three groups is expected per row: buyable at -1, upgradeable at 0 and
        // 1, trainable at 2, the last level. `interactable` speaks of the upgrade button; the
        // train button is expected to follow `trainable`.
        bool buyable, upgradeable, trainable, interactable;
        int stars;
        // The price and requirement belong to the level after the current one: at level 0 they are
        // level 1's, 200 money and reputation 10. Level 2 has no successor, so its own 300 and 20
        // stay shown.
        float price;
        const char* requirement;
        // True only in the row where reputation falls short, 9 against 10. The lock image is
        // checked against the same flag.
        bool nextStarShown;
    };
    // The rows sit on both sides of each limit: 99 and 100 money for a price of 100, then
    // reputation 9 and 10 with money to spare. Having exactly the required amount is enough.
    const Case cases[] = {
        {-1, 99, 0, true, false, false, false, 1, 100, "Reputation 0 reached", false},
        {-1, 100, 0, true, false, false, true, 1, 100, "Reputation 0 reached", false},
        {0, 500, 9, false, true, false, false, 1, 200, "Needs 10 reputation", true},
        {0, 500, 10, false, true, false, true, 1, 200, "Reputation 10 reached", false},
        {1, 500, 20, false, true, false, true, 2, 300, "Reputation 20 reached", false},
        {2, 5000, 99, false, false, true, false, 3, 300, "Reputation 20 reached", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", money " + std::to_string(c.money) +
                     ", reputation " + std::to_string(c.reputation));
        // The level is loaded before the wallet is filled, so each row starts from its own amounts
        // whatever the previous one left.
        style->Load({.level = c.level, .type = 0});
        styles.wallet->money = c.money;
        styles.wallet->reputation = c.reputation;
        // The wallet's fields are assigned directly, so the panel is told to read them again.
        info->Refresh();
        EXPECT_EQ(info->buyableGroup->activeSelf(), c.buyable);
        EXPECT_EQ(info->upgradeableGroup->activeSelf(), c.upgradeable);
        EXPECT_EQ(info->trainableGroup->activeSelf(), c.trainable);
        EXPECT_EQ(info->upgradeButtons.front()->Interactable(), c.interactable);
        EXPECT_EQ(info->trainButton->Interactable(), c.trainable);
        EXPECT_EQ(info->starsWidgets.front()->StarsAmount(), c.stars);
        EXPECT_FLOAT_EQ(info->NextPrice(), c.price);
        EXPECT_EQ(info->unlockRequirementsLabel->text, c.requirement);
        EXPECT_EQ(info->nextStarLabel->gameObject()->activeSelf(), c.nextStarShown);
        EXPECT_EQ(info->lockImage->gameObject()->activeSelf(), c.nextStarShown);
    }
    // Checked once, after the loop, so these texts are the ones shown at level 2.
    EXPECT_EQ(info->baseValueLabels.front()->text, "Earns 40 per cut");
    EXPECT_EQ(info->moneyPercentageLabels.front()->text, "50%");
}

TEST_F(StyleWidgetsTest, TheButtonsReachTheListenerAndTheStarsStayWithinOneToThree) {
    // Invoke raises the button's event directly, so no layout, pointer or frame step is needed.
    info->upgradeButtons.front()->onClick.Invoke();
    info->trainButton->onClick.Invoke();
    EXPECT_EQ(clicks->upgrades, 1);
    EXPECT_EQ(clicks->trainings, 1);
    info->UnSubscribeToEvents();
    // The count must stay at 1 from the first click: after the unsubscription the same event no
    // longer reaches the listener.
    info->upgradeButtons.front()->onClick.Invoke();
    EXPECT_EQ(clicks->upgrades, 1) << "unhooked";

    auto& stars = *info->starsWidgets.front();
    // The first entry names std::pair because the list's element type is deduced from it; the
    // others can then be bare braces. Each pair is the number given and the number expected: -5
    // and 0 are raised to 1, and 7 is cut to 3.
    for (const auto& [given, shown] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}}) {
        stars.SetStars(given);
        EXPECT_EQ(stars.StarsAmount(), shown) << given;
        // Index 1 is the second star, lit from two stars up. The completed group appears at three
        // only, so 7 lights it as well.
        EXPECT_EQ(stars.starImages[1]->gameObject()->activeSelf(), shown >= 2) << given;
        EXPECT_EQ(stars.completedStarsGroup->activeSelf(), shown == 3) << given;
    }
}

TEST_F(StyleWidgetsTest, AnElementShowsItsBadgeUntilItIsSelectedWhileOpenToUnlock) {
    // An empty wallet misses the first level's price of 100 but meets its reputation of 0. That is
    // why the not-buyable group shows while the lock, which stands for missing reputation, does
    // not.
    styles.wallet->money = 0;
    styles.wallet->reputation = 0;
    element->Refresh();
    EXPECT_TRUE(element->newStyleBadge->activeSelf());
    EXPECT_TRUE(element->notBuiltGroups.front()->activeSelf());
    EXPECT_TRUE(element->notBuyableGroups.front()->activeSelf()) << "100 money short";
    EXPECT_FALSE(element->notBuyableLockImages.front()->gameObject()->activeSelf()) << "open to unlock";

    int selections = 0;
    auto heard =
        element->onSelected.AddListener([&](int, std::shared_ptr<StyleController>) { ++selections; });
    // The first call raises the event, hides the badge and marks the style as checked in the
    // system. The second finds the element already selected and raises nothing, so the count stays
    // at 1.
    element->Select();
    element->Select();
    EXPECT_EQ(selections, 1) << "selecting the selected element does nothing";
    EXPECT_FALSE(element->newStyleBadge->activeSelf());
    EXPECT_TRUE(styles.system->IsStyleChecked(*style));

    // Exactly the price, which is enough. The element has to be refreshed, as the wallet was
    // changed by assignment.
    styles.wallet->money = 100;
    element->Refresh();
    EXPECT_TRUE(element->buyableGroups.front()->activeSelf());
}

}  // namespace
