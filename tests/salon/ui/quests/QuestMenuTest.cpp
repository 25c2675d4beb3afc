// The quests menu over a headless UI root with the loading and error popups: its widgets' rows (progress,
// claim state, reward), the descriptions with zone names, the empty states, and claims that succeed or fail.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/ui/ButtonBase.h"
#include "data/records/quests/QuestDynamicModel.h"
#include "modules/quests/QuestController.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/values/HtmlColor.h"
#include "salon/game/quests/VeskoQuestStaticModel.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/menus/quests/QuestMenu.h"
#include "salon/ui/menus/quests/QuestMenuController.h"
#include "salon/ui/menus/quests/QuestWidget.h"
#include "salon/ui/welcome/WelcomeMenuRig.h"
#include "salon/ui/wiring/QuestScreens.h"

namespace salon::ui::menus::quests {
namespace {

using platform::Ref;
using Definition = game::VeskoQuestStaticModel;

// Answers each request with a new sprite named after the asset asked for. Icon checks can then
// compare names, with no asset files needed.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

// Writes each effect into one journal, in call order, so a test can compare the whole sequence at
// once. It credits no money and never calls the callbacks it is given.
struct Effects : game::root::IResourcesEffectsService {
    void Initialize() override {}
    void Dispose() override {}
    // Writes the same entry as the two-dimensional overload but checks none of its arguments, so
    // the journal alone does not tell which of the two was called.
    void AddMoneyAnimated(double amount, platform::Vector3, const std::string& itemType,
                          rules::eCurrencyConcept, Callback) override {
        journal.push_back("money " + std::to_string(static_cast<int>(amount)) + " " + itemType);
    }
    // The expectations sit inside the fake, so a wrong origin or currency concept fails whichever
    // test made the call.
    void AddMoneyAnimated(double amount, platform::Vector2 origin, const std::string& itemType,
                          rules::eCurrencyConcept currencyConcept, Callback) override {
        EXPECT_EQ(origin.x, 0);
        EXPECT_EQ(origin.y, 0);
        EXPECT_EQ(currencyConcept, rules::eCurrencyConcept::Unknown);
        // The cast drops the decimals: 500.0 becomes "money 500 Money", while to_string on the
        // double would give 500.000000.
        journal.push_back("money " + std::to_string(static_cast<int>(amount)) + " " + itemType);
    }
    void RefreshGemsAnimated(platform::Vector3) override { journal.push_back("gems"); }
    void RefreshGemsAnimated(platform::Vector2) override { journal.push_back("gems"); }
    void ShowMoneyExplosion() override { journal.push_back("money explosion"); }
    void ShowGemsExplosion() override { journal.push_back("gems explosion"); }
    std::vector<std::string> journal;
};

// Builds a quest definition with one reward. The defaults give a goal of 20, the plain serving
// text and no format fields; a missing fields list and an empty goal list are both cases of their
// own in the text test.
std::shared_ptr<Definition> MakeDefinition(const std::string& id, const std::string& resource, int amount,
                                           std::optional<std::vector<std::string>> fields = std::nullopt,
                                           const std::string& description = "QUEST_SERVE_CLIENTS",
                                           std::optional<std::vector<int>> goal = std::vector<int>{20}) {
    auto definition = std::make_shared<Definition>();
    definition->id = id;
    definition->description = description;
    definition->reward_resource = std::vector<std::string>{resource};
    definition->reward_amount = std::vector<int>{amount};
    definition->goal_value = std::move(goal);
    definition->format_fields = std::move(fields);
    return definition;
}

// Builds a running quest on top of a definition. Its id gets a prefix, so definition "quest"
// becomes quest "q_quest", and a mix-up of the two ids shows up in the tests. Progress text and
// completion are set independently: "20/20" alone does not make a quest claimable.
std::shared_ptr<modules::quests::QuestController> MakeQuest(const std::shared_ptr<Definition>& definition,
                                                            const std::string& progress, bool completed) {
    auto model = std::make_shared<data::records::quests::QuestDynamicModel>();
    model->id = "q_" + definition->id.value_or("");
    // Ties the quest back to its definition by the unprefixed id.
    model->template_id = definition->id;
    model->visual_progress = std::vector<std::string>{progress};
    model->is_completed.SetValue(completed);
    auto quest = std::make_shared<modules::quests::QuestController>();
    quest->Initialize(model, definition);
    return quest;
}

class QuestMenuTest : public ::testing::Test {
  public:
    // Order matters: popups and controller first, then the bindings, then the menu that takes the
    // container's handle, and last the controller's view and services. A failed ASSERT here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        loading =
            Popup<framework::LoadingPopupController, framework::LoadingPopup>("LoadingPopup", loadingView);
        error = Popup<framework::ErrorPopupController, framework::ErrorPopup>("ErrorPopup", errorView);
        // The failed-claim test reads the title and text of the error popup, so it needs real
        // labels. The loading popup is only checked for being open and gets none.
        errorView->titleLabel = Object("Title", errorView->gameObject())->AddComponent<platform::ui::Text>();
        errorView->descriptionLabel =
            Object("Text", errorView->gameObject())->AddComponent<platform::ui::Text>();

        controller = std::make_shared<QuestMenuController>();
        // These three bindings are the same dependencies that the last test passes to a widget by
        // hand. The casts give the container a pointer of the interface type it is bound under.
        di.Bind<core::assets::IAssetProvider>().FromInstance(
            std::static_pointer_cast<core::assets::IAssetProvider>(sprites));
        di.Bind<IQuestMenuEventsListener>().FromInstance(
            std::static_pointer_cast<IQuestMenuEventsListener>(controller));
        di.Bind<platform::Localization>().FromInstance(localization);
        // Creates the view, so it has to run before the controller is given that view on the next
        // line.
        BuildMenu();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        InjectServices(Ref<game::root::IResourcesEffectsService>(effects));
        rig.ui->SetControllers({controller, loading, error});
        rig.ui->Initialize();
    }

    // Kept apart from SetUp so that a test can call it again with an empty effects reference and
    // see how a claim is paid without them.
    void InjectServices(Ref<game::root::IResourcesEffectsService> flyIn) {
        // The claim is not answered here. The id is noted and the callback kept, so the test
        // decides when the answer arrives and whether it succeeds, and can look at the screen in
        // between.
        controller->InjectServices({.claimQuest =
                                        [this](const std::string& id, std::function<void(bool)> done) {
                                            claims.push_back(id);
                                            pendingClaim = std::move(done);
                                        },
                                    .uiSystem = rig.ui,
                                    .effects = std::move(flyIn),
                                    .currency = wallet,
                                    .localization = localization});
    }

    // Returns the controller and hands the view back through the reference parameter, because the
    // tests need both: the controller for registration, the view for checking what is open.
    template <class TController, class TView>
    std::shared_ptr<TController> Popup(const std::string& name, Ref<TView>& view) {
        auto object = Object(name, rig.root);
        object->SetActive(false);
        view = object->AddComponent<TView>();
        view->InjectDependencies(rig.ui, rig.sounds);
        auto popup = std::make_shared<TController>();
        popup->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        return popup;
    }

    // Builds the menu, its empty-state label and one hidden quest widget as the template for the
    // rows, then connects the menu to the fixture's quest data.
    void BuildMenu() {
        auto object = Object("QuestMenu", rig.root);
        object->SetActive(false);
        view = object->AddComponent<QuestMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        view->authoredCloseButton = Object("Close", object)->AddComponent<platform::ui::Button>();
        view->container = Object("Container", object);
        auto noQuest = Object("NoQuest", object);
        view->noQuestWidget = noQuest;
        view->noQuestLabel = Object("Label", noQuest)->AddComponent<platform::ui::Text>();

        // The template stays switched off under the menu and is not counted among the rows: with
        // one active quest, Widgets() holds exactly one entry.
        auto templateObject = Object("QuestWidget", object);
        templateObject->SetActive(false);
        auto widget = templateObject->AddComponent<QuestWidget>();
        widget->progressIcon = Object("Progress", templateObject)->AddComponent<platform::ui::Image>();
        widget->description = Object("Description", templateObject)->AddComponent<platform::ui::Text>();
        widget->rewardIcon = Object("RewardIcon", templateObject)->AddComponent<platform::ui::Image>();
        widget->rewardAmount = Object("Reward", templateObject)->AddComponent<platform::ui::Text>();
        widget->counter = Object("Counter", templateObject);
        // The label hangs under the counter, so hiding the counter hides its text too.
        widget->counterLabel = Object("Label", widget->counter)->AddComponent<platform::ui::Text>();
        widget->claimButton = Object("Claim", templateObject)->AddComponent<core::ui::ButtonBase>();
        view->questWidget = widget;

        // The three functions read the fixture's members when they are called, not now. A test can
        // therefore change the flag, the active quests or the definitions after setup, and the
        // next build of the rows follows.
        QuestMenu::Quests source;
        source.needUnlockStories = [this] { return needUnlockStories; };
        source.activeQuests = [this] { return active; };
        // Returns the first definition with the id, or null if there is none. A second definition
        // under the same id would never be found, so tests that reuse an id clear the list first.
        source.definition = [this](const std::string& id) -> std::shared_ptr<const Definition> {
            for (const auto& definition : definitions)
                if (definition->id == id) return definition;
            return nullptr;
        };
        // Comes last, when the template, container and labels are in place and the container
        // already has its bindings.
        view->InjectQuests(std::move(source), localization, di.handle());
    }

    // Each object gets a RectTransform unless creation already gave it one.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }

    // Registers both halves of a quest: the definition for lookup and the running quest under its
    // prefixed id. An open menu does not change until something refreshes it.
    void Add(const std::shared_ptr<Definition>& definition, const std::string& progress, bool completed) {
        definitions.push_back(definition);
        const auto quest = MakeQuest(definition, progress, completed);
        active[quest->Id()] = quest;
    }
    void Open() {
        controller->Show();
        rig.Steps();
    }
    // Compares addresses over the whole stack, so the quest menu counts as open even with a popup
    // above it.
    [[nodiscard]] bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == &menu) return true;
        return false;
    }
    // A claim's answer or a refresh rebuilds the rows, so fetch the widget again afterwards
    // instead of keeping the reference. Tests assert the row count first where it could be wrong.
    [[nodiscard]] QuestWidget& Widget(std::size_t index) const { return *view->Widgets().at(index).Get(); }
    [[nodiscard]] static bool Active(const Ref<platform::GameObject>& object) { return object->activeSelf(); }

    // First member, so it is built before the objects placed in its world and destroyed after
    // them.
    uitest::UiRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<Sprites> sprites = std::make_shared<Sprites>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<welcometest::Wallet> wallet = std::make_shared<welcometest::Wallet>();
    platform::DiContainer di;
    Ref<QuestMenu> view;
    Ref<framework::LoadingPopup> loadingView;
    Ref<framework::ErrorPopup> errorView;
    std::shared_ptr<framework::LoadingPopupController> loading;
    std::shared_ptr<framework::ErrorPopupController> error;
    std::shared_ptr<QuestMenuController> controller;
    // Read by the menu through the functions set in BuildMenu, as are the two collections of
    // quests and definitions below.
    bool needUnlockStories = false;
    game::VeskoQuestSystem::ActiveMap active;
    std::vector<std::shared_ptr<Definition>> definitions;
    std::vector<std::string> claims;
    // Empty until a claim has got past the loading popup, so testing it for a value shows whether
    // the request was really made.
    std::function<void(bool)> pendingClaim;
};

TEST_F(QuestMenuTest, EachWidgetShowsItsProgressOrItsClaimButtonAndItsReward) {
    struct Case {
        const char* resource;
        int amount;
        const char* progress;
        bool completed;
        const char* progressIcon;
        const char* counterText;  // none when the claim button shows instead
        const char* rewardText;
        const char* rewardIcon;
        const char* rewardColour;
    };
    // An unfinished quest gets the unchecked icon and a counter whose first number is coloured:
    // "3/10" colours the 3 and leaves "/10" plain. The finished one shows the claim button
    // instead. Reputation has no look of its own in this menu and is expected with the money icon
    // and colour.
    const Case cases[] = {
        {"money", 500, "3/10", false, "icon_missions_unchecked", "<color=#0088E0>3</color>/10", "+500",
         "icon_money", "#1AA557"},
        {"gems", 5, "10/10", true, "icon_missions", nullptr, "+5", "icon_gems_outline", "#C94711"},
        {"reputation", 10, "0/1", false, "icon_missions_unchecked", "<color=#0088E0>0</color>/1", "+10",
         "icon_money", "#1AA557"},
    };
    for (const Case& c : cases)
        Add(MakeDefinition(std::string("quest_") + c.resource, c.resource, c.amount), c.progress,
            c.completed);
    Open();
    ASSERT_TRUE(IsOpen(*view));
    // Stops the test here if a row is missing, before the loop indexes into the rows.
    ASSERT_EQ(view->Widgets().size(), 3u);
    EXPECT_FALSE(Active(view->noQuestWidget));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.resource);
        const QuestWidget& widget = Widget(i);
        // Rows follow the order in which the quests were added, not the order of their ids:
        // sorted, q_quest_gems would come before q_quest_money.
        EXPECT_EQ(widget.Controller()->Id(), std::string("q_quest_") + c.resource) << "the map's order";
        EXPECT_EQ(widget.progressIcon->sprite, c.progressIcon);
        // Counter and claim button exclude each other, so both are checked against the same
        // condition, once each way round.
        EXPECT_EQ(Active(widget.counter), c.counterText != nullptr);
        EXPECT_EQ(widget.claimButton->gameObject()->activeSelf(), c.counterText == nullptr);
        if (c.counterText) {
            EXPECT_EQ(widget.counterLabel->text, c.counterText);
        }
        EXPECT_EQ(widget.rewardAmount->text, c.rewardText);
        EXPECT_EQ(widget.rewardIcon->sprite, c.rewardIcon);
        // A colour text that cannot be parsed would turn into black here, so a typing error in the
        // table shows up as a mismatch.
        EXPECT_EQ(widget.rewardAmount->color,
                  platform::HtmlColorOr(c.rewardColour, platform::Color::Black()));
        // All three quests use the default description and the default goal of 20, whatever their
        // reward.
        EXPECT_EQ(widget.description->text, "Serve 20 clients");
    }
}

// Uses no fixture: the text functions are static and need only a localization and a definition, so
// no UI is built.
TEST(QuestWidgetTexts, DescriptionsFillTheGoalAndTheZoneNames) {
    const auto localization = std::make_shared<platform::Localization>();
    ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
    using Fields = std::vector<std::string>;
    struct Case {
        const char* name;
        std::shared_ptr<Definition> definition;
        std::string expected;
    };
    // The goal fills the first placeholder and the zone the second. B_CHAIR_CUT_AREA_2 reads as
    // the zone's name followed by its number, "cutting chair 2". Of two fields only the first is
    // used; with three, no zone is filled in and "{1}" stays visible. An empty goal list gives an
    // empty text.
    const Case cases[] = {
        {"no format field", MakeDefinition("a", "money", 1), "Serve 20 clients"},
        {"a numbered zone",
         MakeDefinition("b", "gems", 1, Fields{"B_CHAIR_CUT_AREA_2"}, "QUEST_SERVE_CLIENTS_IN_ZONE",
                        std::vector<int>{50}),
         "Serve 50 clients at cutting chair 2"},
        {"a zone without a number",
         MakeDefinition("c", "gems", 1, Fields{"B_WAITING_AREA_NAME"}, "QUEST_SERVE_CLIENTS_IN_ZONE"),
         "Serve 20 clients at Waiting area"},
        {"two fields",
         MakeDefinition("d", "gems", 1, Fields{"B_CHAIR_CUT_AREA_3", "B_TAVERN_AREA_NAME"},
                        "QUEST_SERVE_CLIENTS_IN_ZONE"),
         "Serve 20 clients at cutting chair 3"},
        {"three fields count as none",
         MakeDefinition("e", "gems", 1, Fields{"X_1", "Y", "Z"}, "QUEST_SERVE_CLIENTS_IN_ZONE"),
         "Serve 20 clients at {1}"},
        {"no goal", MakeDefinition("f", "money", 1, std::nullopt, "QUEST_SERVE_CLIENTS", std::vector<int>{}),
         ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestWidget::DescriptionText(localization.get(), *c.definition), c.expected) << c.name;
    EXPECT_EQ(QuestWidget::ZoneName(localization.get(), "B_CHAIR_CUT_AREA_2"), "cutting chair 2");
    EXPECT_EQ(QuestWidget::ProgressText(localization.get(), "7/20"), "<color=#0088E0>7</color>/20");
    // Text without a slash cannot be split into current and goal, so it comes back unchanged.
    EXPECT_EQ(QuestWidget::ProgressText(localization.get(), "broken"), "broken") << "shown as it is, logged";
}

TEST_F(QuestMenuTest, WithoutQuestsTheMenuSaysWhy) {
    // The quest is there on purpose: it proves that the locked stories win over a quest that could
    // be shown.
    Add(MakeDefinition("quest", "money", 500), "1/20", false);
    needUnlockStories = true;
    Open();
    EXPECT_TRUE(view->Widgets().empty()) << "the stories come first, even with quests";
    EXPECT_TRUE(Active(view->noQuestWidget));
    EXPECT_EQ(view->noQuestLabel->text, localization->Get("UI_UNLOCK_QUESTS", "UI"));

    needUnlockStories = false;
    // With the flag off and no quests left, the other message is due. Refresh is called directly,
    // on the menu that is still open.
    active.clear();
    view->Refresh();
    EXPECT_TRUE(Active(view->noQuestWidget));
    EXPECT_EQ(view->noQuestLabel->text, localization->Get("UI_NO_MORE_QUESTS", "UI"));
    // If the key had no text and the lookup handed back the key itself, the comparison above would
    // still pass. This line rules that out.
    EXPECT_NE(view->noQuestLabel->text, "UI_NO_MORE_QUESTS") << "the key has its text";
}

TEST_F(QuestMenuTest, ClosingRemovesTheWidgetsAndTheRefreshFollowsOnlyAVisibleMenu) {
    Add(MakeDefinition("quest", "money", 500), "1/20", false);
    Open();
    ASSERT_EQ(view->Widgets().size(), 1u);
    // Closes the menu the way a player does, through the back button; the steps let the hiding
    // finish before the rows are checked.
    rig.PressBack();
    rig.Steps();
    EXPECT_FALSE(IsOpen(*view));
    EXPECT_TRUE(view->Widgets().empty());

    // The quest system's refresh reaches the menu through the screens port.
    QuestScreens screens(rig.ui, localization);
    // The quest is still active at this point, so an empty list shows that the refresh was skipped
    // because the menu is hidden.
    screens.RefreshQuestMenuIfVisible();
    EXPECT_TRUE(view->Widgets().empty()) << "a hidden menu builds nothing";
    Open();
    // Added after the menu has opened, so the second row can come only from the refresh that
    // follows.
    Add(MakeDefinition("second", "gems", 5), "0/5", false);
    screens.RefreshQuestMenuIfVisible();
    EXPECT_EQ(view->Widgets().size(), 2u);
}

TEST_F(QuestMenuTest, AClaimedMoneyRewardFliesToTheHeaderOnceTheLoadingPopupIsGone) {
    Add(MakeDefinition("quest", "money", 500), "20/20", true);
    Open();
    // The click only asks for the loading popup. The request itself goes out during the steps
    // below, once the popup is up.
    Widget(0).claimButton->onClick.Invoke();
    EXPECT_TRUE(claims.empty()) << "the claim waits for the loading popup";
    rig.Steps();
    // The request carries the running quest's id, q_quest, not the definition's id, quest.
    ASSERT_EQ(claims, std::vector<std::string>{"q_quest"});
    EXPECT_TRUE(IsOpen(*loadingView));

    active.clear();  // the quest system drops a claimed quest
    // The answer makes the menu rebuild from the active quests, which is why the quest had to be
    // dropped before this call.
    pendingClaim(true);
    // Checked before any further step: the explosion and the flight start inside the answer
    // itself, while the loading popup needs more steps to close. The explosion comes first.
    EXPECT_EQ(effects->journal, (std::vector<std::string>{"money explosion", "money 500 Money"}));
    EXPECT_TRUE(view->Widgets().empty()) << "rebuilt after the claim";
    rig.Steps();
    EXPECT_FALSE(IsOpen(*loadingView));
    EXPECT_FALSE(IsOpen(*errorView));
    EXPECT_TRUE(IsOpen(*view));
}

// Money counts under the game data's id only: flown in by the effects (which credit it on arrival), or
// credited at once without them; any other id is no money.
TEST_F(QuestMenuTest, OnlyTheGameDatasMoneyIdIsFlownInOrCreditedAtOnce) {
    // The credited amount is what the wallet itself receives. It is 0 when the effects take the
    // money, because this fake only notes the flight and never pays on arrival.
    struct Case {
        const char* resource;
        bool withEffects;
        std::vector<std::string> journal;
        double credited;
    };
    const std::vector<Case> cases = {
        {"money", true, {"money explosion", "money 500 Money"}, 0},
        {"money", false, {}, 500},
        {"gold", true, {}, 0},
        {"gold", false, {}, 0},
    };
    // The menu opens empty and stays open through all cases; each case swaps the quest underneath
    // it and refreshes.
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + (c.withEffects ? " with effects" : " without effects"));
        // Journal and wallet are shared by all cases, so what an earlier case left has to go
        // first.
        effects->journal.clear();
        wallet->money = 0;
        InjectServices(c.withEffects ? Ref<game::root::IResourcesEffectsService>(effects)
                                     : Ref<game::root::IResourcesEffectsService>());
        // Each case reuses the id "quest". Without clearing, the lookup would return the first
        // case's money definition for the gold cases as well.
        definitions.clear();
        active.clear();
        Add(MakeDefinition("quest", c.resource, 500), "20/20", true);
        controller->RefreshIfVisible();
        ASSERT_EQ(view->Widgets().size(), 1u);
        Widget(0).claimButton->onClick.Invoke();
        rig.Steps();
        ASSERT_TRUE(pendingClaim);
        active.clear();
        // Empties pendingClaim before running it, so the check above proves in the next case that
        // a new request was made, and not that an old callback was left over.
        std::exchange(pendingClaim, nullptr)(true);
        EXPECT_EQ(effects->journal, c.journal);
        EXPECT_EQ(wallet->money, c.credited);
        // Lets the loading popup close before the next case opens it again.
        rig.Steps();
    }
}

TEST_F(QuestMenuTest, AClaimedGemsRewardOnlyRefreshesTheHeaderGems) {
    Add(MakeDefinition("quest", "gems", 5), "1/1", true);
    Open();
    Widget(0).claimButton->onClick.Invoke();
    rig.Steps();
    pendingClaim(true);
    // No amount appears and no money entry either: for gems the header is only told to refresh.
    EXPECT_EQ(effects->journal, (std::vector<std::string>{"gems explosion", "gems"}));
}

TEST_F(QuestMenuTest, AFailedClaimShowsTheConnectionErrorOnlyAfterTheLoadingPopupHasGone) {
    Add(MakeDefinition("quest", "money", 500), "20/20", true);
    Open();
    Widget(0).claimButton->onClick.Invoke();
    rig.Steps();
    ASSERT_TRUE(pendingClaim);
    // The quest is left in the active map, as a refused claim does not use it up, so the rebuild
    // brings its row back.
    pendingClaim(false);
    // The two popups must not overlap: the error is held back until the loading popup has finished
    // hiding, which takes the steps further down.
    EXPECT_FALSE(IsOpen(*errorView)) << "not while the loading popup hides";
    ASSERT_EQ(view->Widgets().size(), 1u) << "rebuilt at once";
    // Fetched again on purpose, since the row that was clicked has been replaced by the rebuild.
    EXPECT_TRUE(Widget(0).claimButton->gameObject()->activeSelf()) << "the quest stays claimable";
    rig.Steps();
    EXPECT_FALSE(IsOpen(*loadingView));
    ASSERT_TRUE(IsOpen(*errorView));
    EXPECT_EQ(errorView->titleLabel->text, localization->Get("UI_CONNECTION_ERROR_TITLE", "UI"));
    EXPECT_EQ(errorView->descriptionLabel->text, localization->Get("UI_PURCHASE_ERROR_DESCRIPTION", "UI"));
    // A failed claim must not celebrate or pay anything.
    EXPECT_TRUE(effects->journal.empty());
}

TEST_F(QuestMenuTest, AWidgetWithoutAQuestShowsItDoneAndClaimsNothing) {
    Open();
    // Uses the template directly, so its dependencies have to be passed by hand and Initialize
    // called before any data is set.
    auto& widget = *view->questWidget.Get();
    widget.InjectDependencies(sprites, controller, localization);
    widget.Initialize();
    // With neither quest nor definition the widget falls back to the finished icon, and must not
    // fail on the null values.
    widget.SetData(nullptr, nullptr);
    EXPECT_EQ(widget.progressIcon->sprite, "icon_missions");
    widget.claimButton->onClick.Invoke();
    // A claim goes out only after the loading popup is up, so without these steps the empty list
    // would prove nothing.
    rig.Steps();
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(IsOpen(*loadingView));
}

}  // namespace
}  // namespace salon::ui::menus::quests
