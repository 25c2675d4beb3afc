// The quests menu of a returning player's salon, opened from the HUD's quest button and drawn off-screen:
// its panel above the HUD with its title, close button and quest cards (or the line saying why there are
// none), a completed quest's claim button, a claim against the local server that credits the reward and
// drops the quest, and nothing of the menu once closed. Every frame checked is kept under "artefacts/".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/quests/QuestController.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/quests/QuestMenuController.h"
#include "window/MenuPanelRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::quests::QuestMenu;
using salon::ui::menus::quests::QuestMenuController;
using salon::ui::menus::quests::QuestWidget;

using screenpixels::kWhite;
// Colours looked for in the drawn frame. Share counts pixels within a small tolerance of them, so
// they have to follow the colours the menu is drawn with.
constexpr Color32 kClaim{33, 176, 103, 255};
constexpr Color32 kQuestCard{244, 240, 250, 255};

using QuestMenuDrawingTest = MenuPanelRig;

TEST_F(QuestMenuDrawingTest, TheHudButtonOpensTheQuestsAboveTheSalonAClaimCreditsItAndCloseTakesItAway) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<QuestMenuController>();
    const auto container = gametest::GameContainer(*application);
    // The pointers are tested from left to right, so hud and controller are known to be set before
    // their members are read.
    ASSERT_TRUE(hud && hud->questButton && controller && controller->menu && container);
    const auto quests = container->TryResolve<salon::game::VeskoQuestSystem>();
    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_TRUE(quests && currency);

    auto* header = dynamic_cast<salon::ui::hud::VeskoHeaderWidget*>(uiSystem->Header());
    ASSERT_TRUE(header && header->gemsWidget && header->gemsWidget->amountLabel);
    const QuestMenu& menu = *controller->menu;
    Rect panel;
    // OpenPanel runs the click and leaves the panel's rectangle in panel, which the later checks
    // rely on. A fatal failure inside a helper only returns from that helper, so the wrapper is
    // needed to stop the test here.
    ASSERT_NO_FATAL_FAILURE(OpenPanel(
        menu, [&] { hud->questButton->onClick.Invoke(); }, "game_quests.png", kWhite, panel));
    // Six pixels left of the panel must not be white, otherwise white found inside would not show
    // where the panel ends.
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";
    CheckLabels({menu.gameObject()->FindChild("Panel")->FindChild("TitleLabel")->GetComponent<ui::Text>()},
                panel);
    EXPECT_TRUE(Inside(RectOf(menu.authoredCloseButton), Screen(), 1));

    ASSERT_FALSE(quests->ActiveQuests().empty()) << "the returning player's chapters open quests";
    // Fatal on a mismatch, because the steps below take the first card and the first active quest
    // to be the same one.
    ASSERT_EQ(menu.Widgets().size(), quests->ActiveQuests().size());
    EXPECT_FALSE(menu.noQuestWidget->activeInHierarchy());
    for (const auto& widgetRef : menu.Widgets()) {
        const QuestWidget& widget = *widgetRef.Get();
        SCOPED_TRACE(widget.Controller()->Id());
        const Rect card = RectOf(widget.gameObject());
        EXPECT_TRUE(Inside(card, panel, 1)) << "the card lies on the panel";
        EXPECT_GT(Share(*target, card, kQuestCard, 4), 0.3f) << "the card is drawn";
        CheckLabels({widget.description, widget.rewardAmount}, panel);
        EXPECT_EQ(widget.rewardAmount->text.front(), '+');
        // The progress counter and completion exclude each other: the counter shows exactly while
        // the quest is not completed.
        EXPECT_EQ(widget.counter->activeSelf(), !widget.Controller()->IsCompleted());
    }

    // The first quest done: its card offers the claim.
    const auto first = quests->ActiveQuests().begin()->second;
    // Completion is set straight on the model, without playing the quest. The menu is then
    // refreshed and given a few frames before it is drawn.
    first->GetDynamicModel()->is_completed.SetValue(true);
    controller->RefreshIfVisible();
    Frames(3);
    Draw("game_quests_completed.png");
    const QuestWidget& done = *menu.Widgets().front().Get();
    ASSERT_TRUE(done.claimButton->gameObject()->activeInHierarchy());
    const Rect claim = RectOf(done.claimButton->gameObject());
    EXPECT_TRUE(Inside(claim, panel, 1));
    EXPECT_GT(Share(*target, claim, kClaim, 4), 0.5f) << "the claim button is filled with its colour";
    EXPECT_FALSE(done.counter->activeSelf());

    // Each quest claimed in turn against the local server: its reward is credited and it leaves the list.
    const auto claimFirst = [&](const char* picture) {
        const auto quest = quests->ActiveQuests().begin()->second;
        // A copy of the id, since it is still needed after the claim has taken the quest off the
        // active list.
        const std::string id = quest->Id();
        SCOPED_TRACE(id);
        // The first quest is completed already; for the second one this is what makes it
        // claimable.
        quest->GetDynamicModel()->is_completed.SetValue(true);
        controller->RefreshIfVisible();
        Frames(2);
        const auto definition = quest->GetStaticModel();
        ASSERT_TRUE(definition && definition->reward_resource && definition->reward_amount);
        // Only the first resource and amount of the reward are checked.
        const std::string resource = definition->reward_resource->front();
        const int amount = definition->reward_amount->front();
        // Both balances are read before the click, so that the credit shows as a difference.
        const double money = currency->MoneyAmount();
        const int gems = currency->GemsAmount();
        menu.Widgets().front()->claimButton->onClick.Invoke();
        // Stops as soon as the quest is no longer active. The limit of 600 frames lets a claim
        // that never succeeds fail in the check below instead of hanging the test.
        for (int i = 0; i < 600 && quests->IsQuestActive(id); ++i) Frames(1);
        Frames(120);  // the loading popup hides and the reward's flight arrives
        Draw(picture);
        EXPECT_FALSE(quests->IsQuestActive(id)) << "the server took the claim";
        // Gems must match exactly: 10 held and 5 rewarded have to give 15, on the balance and in
        // the header. Money only has to reach its sum, so further income during these frames does
        // not fail the test. For another resource only the quest's removal is checked.
        if (resource == "gems") {
            EXPECT_EQ(currency->GemsAmount(), gems + amount);
            EXPECT_EQ(header->gemsWidget->amountLabel->text, std::to_string(gems + amount))
                << "the header's gems follow once the trail lands";
        } else if (resource == "money") {
            EXPECT_GE(currency->MoneyAmount(), money + amount) << "the money flew to the header";
        }
        for (const auto& widgetRef : menu.Widgets()) EXPECT_NE(widgetRef->Controller()->Id(), id);
        EXPECT_TRUE(menu.gameObject()->activeInHierarchy()) << "the menu stays open";
    };
    claimFirst("game_quests_claimed.png");
    // The second claim runs only if a quest is left, as claimFirst reads the first entry of the
    // list.
    if (!quests->ActiveQuests().empty()) claimFirst("game_quests_claimed_second.png");

    // Calls the close handler directly rather than through the button's click event, then allows
    // 30 frames before looking.
    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    EXPECT_TRUE(menu.Widgets().empty()) << "closing removes the cards";
    Draw("game_quests_closed.png");
    // Uses the rectangle measured while the menu was open. Up to 5% is allowed because what lies
    // behind the panel may contain some white of its own.
    EXPECT_LT(Share(*target, panel, kWhite, 3), 0.05f) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
