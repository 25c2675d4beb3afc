// The styles menu in the booted game, opened from the HUD's styles button over a returning player's salon
// (money 1250, reputation 80; the first haircut at its top level, the first beard at level 1): unlocking and
// training with money, the new-style badges of the list, the tab and the HUD, the prices following money
// while open, the new-style notice, and the lists still answering after another screen closed over the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app/Application.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/IOptionsMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/options/OptionsMenuController.h"
#include "salon/ui/menus/styles/StylesMenuController.h"

namespace {

using salon::rules::eCurrencyConcept;
using salon::rules::eStyleType;
using salon::rules::StyleController;
using salon::ui::menus::styles::StyleElementWidget;
using salon::ui::menus::styles::StyleInfoWidget;
using salon::ui::menus::styles::StylesMenu;
using salon::ui::menus::styles::StylesSubmenu;

// Boots the whole application for each test and drives it by hand, frame by frame. Tests act
// through the widgets and read the result from the styles system, the currency service and the
// widgets' own state.
class StylesMenuInGameTest : public ::testing::Test {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The order is fixed: the save goes to disk before the application boots, gameplay must have
    // started before the container is asked for services, and the HUD and menu come last. A fatal
    // failure here keeps the test body from running, so tests use these members without checking
    // them again.
    void SetUp() override {
        ASSERT_TRUE(rig.started);
        ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<core::app::Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        Frames(60);
        container = gametest::GameContainer(*application);
        ASSERT_TRUE(container);
        controller = container->TryResolve<salon::ui::menus::styles::StylesMenuController>();
        styles = container->TryResolve<salon::rules::IStylesSystem>();
        currency = container->TryResolve<salon::rules::ICurrencyService>();
        uiSystem = container->TryResolve<salon::ui::framework::VeskoUISystem>();
        ASSERT_TRUE(controller && styles && currency && uiSystem);
        hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
        ASSERT_TRUE(hud && hud->stylesButton && hud->newStylesAlertIcon);
        menu = controller->menu;
        ASSERT_TRUE(menu);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(kFrame);
    }
    // As a player opens it: the HUD's styles button.
    void OpenFromHud() {
        // Twenty frames are a third of a second for the menu to show. The assertion leaves only
        // this helper when it fails; the calling test goes on.
        hud->stylesButton->onClick.Invoke();
        Frames(20);
        ASSERT_TRUE(menu->IsVisible);
    }
    void Close() {
        menu->OnCloseButtonClicked();
        Frames(20);
    }
    // Every style seen but the one named: its badges are then the only ones.
    void SeeAllBut(const std::string& id) {
        // The named style gets an explicit false, so it becomes unseen even if the save or an
        // earlier step had marked it.
        for (const auto& [type, list] : styles->Styles())
            for (const auto& style : list) styles->SetStyleChecked(*style, style->ID() != id);
    }
    std::shared_ptr<StyleController> Style(eStyleType type, const std::string& id) const {
        return styles->Find(type, id);
    }
    StyleElementWidget* Element(const std::string& id) const {
        // Found by name, as the tutorial pointers find them.
        const std::string name = std::string(StyleElementWidget::kNamePrefix) + id;
        // Haircuts are searched before beards. A name found in neither list gives null, so tests
        // that chain a call need the id of an existing style.
        for (const auto* submenu : {menu->haircutsSubmenu.Get(), menu->beardsSubmenu.Get()})
            for (const auto& element : submenu->stylesDisplayerWidget->Elements())
                if (element->gameObject()->name() == name) return element.Get();
        return nullptr;
    }
    StyleInfoWidget* Info(bool beards = false) const {
        const auto& submenu = beards ? menu->beardsSubmenu : menu->haircutsSubmenu;
        return submenu->styleInfoWidget.Get();
    }

    // The rig is declared before the application built from its options and connection, so it is
    // destroyed after it. The services and widget references below are released before either.
    gametest::LocalGameRig rig;
    std::unique_ptr<core::app::Application> application;
    std::shared_ptr<platform::DiContainer> container;
    std::shared_ptr<salon::ui::menus::styles::StylesMenuController> controller;
    std::shared_ptr<salon::rules::IStylesSystem> styles;
    std::shared_ptr<salon::rules::ICurrencyService> currency;
    platform::Ref<salon::ui::framework::VeskoUISystem> uiSystem;
    salon::ui::hud::VeskoMainMenu* hud = nullptr;
    platform::Ref<StylesMenu> menu;
};

TEST_F(StylesMenuInGameTest, EveryOpeningSelectsTheFirstStyleOfEachListWithOneElementPerStyle) {
    OpenFromHud();
    const auto* haircuts = menu->HaircutStylesDisplayer();
    ASSERT_TRUE(haircuts);
    // Compared with the system's own list instead of a number, so adding a haircut to the game
    // data does not break it.
    ASSERT_EQ(haircuts->Elements().size(), styles->Styles().at(eStyleType::Hair).size());
    EXPECT_EQ(Info()->Style()->ID(), "STYLE_HAIR_01");
    EXPECT_EQ(Info(true)->Style()->ID(), "STYLE_BEARD_01");
    EXPECT_EQ(Info()->styleNameLabel->text, "Short cut");

    Element("STYLE_HAIR_04")->Select();
    EXPECT_EQ(Info()->Style()->ID(), "STYLE_HAIR_04");
    EXPECT_FALSE(Element("STYLE_HAIR_01")->IsSelected());
    Close();
    // The selection does not survive a reopening: STYLE_HAIR_04 was chosen, yet the first style is
    // selected again and the panel follows.
    OpenFromHud();
    EXPECT_TRUE(Element("STYLE_HAIR_01")->IsSelected());
    EXPECT_FALSE(Element("STYLE_HAIR_04")->IsSelected());
    EXPECT_EQ(Info()->Style()->ID(), "STYLE_HAIR_01");
}

TEST_F(StylesMenuInGameTest, UnlockingSpendsThePriceSetsLevelZeroWithOneStarAndClearsTheBadges) {
    SeeAllBut("STYLE_HAIR_02");
    hud->RefreshAlertIcons();
    ASSERT_TRUE(hud->newStylesAlertIcon->activeSelf()) << "a style open to unlock and never seen";
    OpenFromHud();
    auto* element = Element("STYLE_HAIR_02");
    ASSERT_TRUE(element);
    // The same unseen mark shows in three places: on the element, on its tab and on the HUD. The
    // beards were all marked seen, so their tab stays bare.
    EXPECT_TRUE(element->IsNewStyleBadgeShown());
    EXPECT_TRUE(element->newStyleBadge->activeSelf());
    EXPECT_TRUE(menu->newHaircutsBadge->activeSelf());
    EXPECT_FALSE(menu->newBeardsBadge->activeSelf());

    element->Select();
    EXPECT_FALSE(element->newStyleBadge->activeSelf()) << "seen at once";
    EXPECT_FALSE(menu->newHaircutsBadge->activeSelf()) << "the last unseen haircut";
    EXPECT_TRUE(hud->newStylesAlertIcon->activeSelf()) << "the HUD follows when the menu hides";

    const auto style = Style(eStyleType::Hair, "STYLE_HAIR_02");
    // Level -1 is a style not yet unlocked. Unlocking gives level 0, and the stars are the level
    // plus one: level 0 shows one star, 1 shows two and 2 shows three.
    ASSERT_EQ(style->Level(), -1);
    auto* info = Info();
    EXPECT_TRUE(info->buyableGroup->activeSelf());
    EXPECT_FALSE(info->upgradeableGroup->activeSelf());
    // The first button unlocks; the training test takes the last one of the same list.
    const auto unlock = info->upgradeButtons.front();
    ASSERT_TRUE(unlock->Interactable());
    EXPECT_FLOAT_EQ(static_cast<float>(unlock->Value()), 250);
    const double money = currency->MoneyAmount();
    // No frame runs between the click and the checks, so money, level, stars and groups have to be
    // settled inside the click itself.
    unlock->onClick.Invoke();
    EXPECT_DOUBLE_EQ(currency->MoneyAmount(), money - 250);
    EXPECT_EQ(style->Level(), 0);
    EXPECT_EQ(info->starsWidgets.front()->StarsAmount(), 1);
    EXPECT_EQ(element->starsWidgets.front()->StarsAmount(), 1);
    EXPECT_TRUE(element->builtGroups.front()->activeSelf());
    EXPECT_TRUE(info->upgradeableGroup->activeSelf());
    EXPECT_FALSE(info->buyableGroup->activeSelf());

    Close();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    // The icon that stayed on while the menu was open goes out once the menu is hidden.
    EXPECT_FALSE(hud->newStylesAlertIcon->activeSelf());
}

TEST_F(StylesMenuInGameTest, PricesFollowMoneyWhileOpenAndTheRequirementShowsWhatIsMissing) {
    OpenFromHud();
    Element("STYLE_HAIR_02")->Select();
    const auto unlock = Info()->upgradeButtons.front();
    ASSERT_TRUE(unlock->Interactable());
    // Spends all but 100, which is short of the price of 250; adding 500 below makes 600, which
    // covers it. No frame passes, so the button follows the currency change itself.
    currency->SpendMoney(currency->MoneyAmount() - 100, "Test", eCurrencyConcept::Unknown);
    EXPECT_FALSE(unlock->Interactable()) << "250 against 100";
    EXPECT_FALSE(Element("STYLE_HAIR_02")->CanBeBought());
    currency->AddMoney(500, "Test", eCurrencyConcept::Unknown);
    EXPECT_TRUE(unlock->Interactable());
    EXPECT_TRUE(Element("STYLE_HAIR_02")->CanBeBought());

    // Saved just now, the salon earned no reputation away (it stays near 80), so this one stays out of reach;
    // the panel following reputation is the widgets' test.
    Element("STYLE_HAIR_04")->Select();
    auto* info = Info();
    // A precondition of the texts below: they make sense only while reputation, about 80 here, is
    // under the 150 this style asks for.
    ASSERT_LT(currency->ReputationAmount(), 150);
    EXPECT_EQ(info->unlockRequirementsLabel->text, "Needs 150 reputation");
    EXPECT_EQ(info->nextStarLabel->text, "Next star at 150 reputation");
    EXPECT_TRUE(info->nextStarLabel->gameObject()->activeSelf());
    EXPECT_TRUE(info->lockImage->gameObject()->activeSelf());
    EXPECT_FALSE(info->upgradeButtons.front()->Interactable());
}

TEST_F(StylesMenuInGameTest, TrainingLevelsAStyleUpToItsTopLevel) {
    OpenFromHud();
    // Nothing is selected by hand: opening already puts the first beard in this panel.
    auto* info = Info(true);
    const auto beard = Style(eStyleType::Beard, "STYLE_BEARD_01");
    ASSERT_EQ(info->Style(), beard);
    ASSERT_EQ(beard->Level(), 1);
    EXPECT_EQ(info->starsWidgets.front()->StarsAmount(), 2);
    const auto train = info->upgradeButtons.back();
    EXPECT_TRUE(info->upgradeableGroup->activeSelf());
    EXPECT_FLOAT_EQ(static_cast<float>(train->Value()), 1700);
    EXPECT_FALSE(train->Interactable()) << "1700 against 1250";
    // 1250 plus 1000 makes 2250, enough for 1700 and leaving 550.
    currency->AddMoney(1000, "Test", eCurrencyConcept::Unknown);
    ASSERT_TRUE(train->Interactable());
    const double money = currency->MoneyAmount();
    train->onClick.Invoke();
    EXPECT_EQ(beard->Level(), 2);
    EXPECT_DOUBLE_EQ(currency->MoneyAmount(), money - 1700);
    EXPECT_EQ(info->starsWidgets.front()->StarsAmount(), 3);
    EXPECT_TRUE(info->trainableGroup->activeSelf()) << "the top level";
    EXPECT_FALSE(info->upgradeableGroup->activeSelf());
    EXPECT_FALSE(train->Interactable());
    EXPECT_TRUE(info->trainButton->Interactable());
    // The button stays clickable at the top level, so the guard against a level 3 lies behind it;
    // the level is read again to prove it.
    info->trainButton->onClick.Invoke();
    EXPECT_EQ(beard->Level(), 2) << "training at the top level does nothing";
}

TEST_F(StylesMenuInGameTest, TheListsAndButtonsAnswerAgainAfterAScreenClosedOverTheMenu) {
    OpenFromHud();
    const auto options = uiSystem->Controller<salon::ui::menus::OptionsMenuController>();
    ASSERT_TRUE(options);
    options->Show();
    Frames(20);
    ASSERT_TRUE(options->menu->IsVisible);
    // The options screen takes the focus and its closing gives it back; the clicks that follow are
    // tried only after that return.
    EXPECT_FALSE(menu->HasFocus);
    options->menu->OnCloseButtonClicked();
    Frames(20);
    ASSERT_TRUE(menu->HasFocus);

    // Invokes the click event instead of Select, because the link under test is the listener that
    // leads from the element to the panel; a direct Select could pass without it.
    Element("STYLE_HAIR_02")->onClick.Invoke();
    EXPECT_EQ(Info()->Style()->ID(), "STYLE_HAIR_02") << "the list reaches its info panel";
    EXPECT_FALSE(Element("STYLE_HAIR_01")->IsSelected());
    const double money = currency->MoneyAmount();
    Info()->upgradeButtons.front()->onClick.Invoke();
    EXPECT_EQ(Style(eStyleType::Hair, "STYLE_HAIR_02")->Level(), 0)
        << "the info panel reaches the controller";
    EXPECT_DOUBLE_EQ(currency->MoneyAmount(), money - 250);
}

// What the currency listener asks of the styles on every reputation gain.
TEST_F(StylesMenuInGameTest, AStyleOpenToUnlockAndUnseenIsAnnouncedOnTheHud) {
    auto* banner = hud->NewEventWidgetView();
    ASSERT_TRUE(banner && banner->eventLabel);
    // Everything seen: nothing to announce.
    SeeAllBut("");
    hud->RefreshAlertIcons();
    // Cleared so that a text left from earlier cannot be mistaken for a new notice.
    banner->eventLabel->text.clear();
    styles->TrySendNewStyleAvailableEvent();
    Frames(2);
    EXPECT_NE(banner->eventLabel->text, "A new style is available");
    EXPECT_FALSE(hud->newStylesAlertIcon->activeSelf());

    platform::LogCapture log;
    SeeAllBut("STYLE_HAIR_02");
    styles->TrySendNewStyleAvailableEvent();
    // A notice already sliding in goes first.
    for (int i = 0; i < 600 && banner->eventLabel->text != "A new style is available"; ++i) Frames(1);
    // The wait above gives up after 600 frames, ten seconds at 60 per second; this check then
    // tells a notice that came from one that did not.
    EXPECT_EQ(banner->eventLabel->text, "A new style is available");
    EXPECT_TRUE(banner->alertGroup->activeSelf());
    EXPECT_TRUE(hud->newStylesAlertIcon->activeSelf());
    // Announcing a new style also tries a tutorial, and this log line is the sign that the attempt
    // was made.
    EXPECT_TRUE(log.ContainsSubstring("the MINIGAME tutorial is not in this build"));
}

}  // namespace
