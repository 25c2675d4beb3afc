// The staff menu in the booted game, opened from the HUD's staff button over a returning player's salon (Ana
// at work in the salon with 29 clients attended, Leo saved away from work). Employee levels come from cards;
// the tests give them through the bonus model. Opening, the chairs and the staff tiles, choosing an employee
// for an empty chair or an occupied one through the confirmation popup, the tiles that cannot be chosen, the
// info board's texts, and the refresh when an employee comes in while the menu is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Application.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/Secondary/IStoryStaticModelsService.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/stories/StorySystem.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/staff/StaffMenuController.h"

namespace {

using salon::rules::eWorkAreaType;
using salon::ui::menus::staff::StaffMenu;
using salon::ui::menus::staff::StaffTileWidget;
using State = StaffTileWidget::eStaffTileState;

// Boots the game on a saved salon and works the staff menu through clicks and frames, reading
// results from its tiles, its info board and the employees system. SetUp resolves the services
// from the game's container, and the tests change unlock levels or send employees away through
// those same shared objects. A swap goes from chair to staff tile to popup to answer, with frames
// run around the popup because it opens and closes over time. Levels changed directly need a
// refresh or a new selection before the texts are read.
constexpr const char* kMain = "MAINCHARACTER_ZEDQUARLOW";
constexpr const char* kAna = "EMPLOYEE_ANA";
constexpr const char* kLeo = "EMPLOYEE_LEO";
constexpr const char* kNina = "EMPLOYEE_NINA";

// The helpers that use ASSERT return void, as gtest requires. A failed ASSERT in one of them ends
// that helper but not the test calling it, so the test may run on after the failure is recorded.
class StaffMenuInGameTest : public ::testing::Test {
  public:
    // One frame is a sixtieth of a second, so the 20 frames used around menus and popups are a
    // third of a second and the 60 in SetUp are one second.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_TRUE(rig.started);
        // The save has to be on disk before the application boots, or the game would start without
        // the returning player.
        ASSERT_TRUE(gametest::WriteLocalSave(gametest::kReturningPlayerSave, rig.options.dataDir));
        application = std::make_unique<core::app::Application>(rig.options, rig.connection.Registration());
        ASSERT_TRUE(application->Boot());
        ASSERT_TRUE(gametest::FramesUntilGameplay(*application));
        // Reaching gameplay is not taken as settled: one more second runs before the services are
        // looked up.
        Frames(60);
        container = gametest::GameContainer(*application);
        ASSERT_TRUE(container);
        // The lookups that follow are not checked one by one; the single ASSERT after them stops
        // SetUp if one came back null.
        controller = container->TryResolve<salon::ui::menus::staff::StaffMenuController>();
        employees = container->TryResolve<salon::rules::IEmployeesSystem>();
        activation = container->TryResolve<salon::rules::Secondary::IEmployeesActivationService>();
        levels = container->TryResolve<salon::rules::BonusRuntimeModel>();
        choice = container->TryResolve<salon::ui::framework::ChoicePopupController>();
        currency = container->TryResolve<salon::rules::ICurrencyService>();
        uiSystem = container->TryResolve<salon::ui::framework::VeskoUISystem>();
        ASSERT_TRUE(controller && employees && activation && levels && choice && currency && uiSystem);
        hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
        ASSERT_TRUE(hud && hud->staffButton);
        menu = controller->menu;
        ASSERT_TRUE(menu && menu->staffAtWorkDisplayerWidget && menu->staffDisplayerWidget &&
                    menu->staffInfoBoardWidget);
        // Ana and Leo unlocked by their cards; Nina still locked.
        levels->employeesUnlockedLevels = {{kAna, 1}, {kLeo, 1}};
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) application->Frame(kFrame);
    }
    // As a player opens it: the HUD's staff button.
    void OpenFromHud() {
        // Goes through the button's click event and not the controller, so the link between the
        // HUD and the menu is tested too.
        hud->staffButton->onClick.Invoke();
        Frames(20);
        ASSERT_TRUE(menu->IsVisible);
    }
    void Close() {
        menu->OnCloseButtonClicked();
        Frames(20);
    }
    // Ana leaves at once: a free chair in the salon.
    void SendAnaHome() {
        // This pointer keeps the controller alive while the employees system lets go of her.
        const auto ana = Working(kAna);
        ASSERT_TRUE(ana);
        employees->DespawnEmployee(ana);
        // She is not expected to be gone straight after the call, so frames run before that is
        // checked.
        Frames(2);
        ASSERT_EQ(Working(kAna), nullptr);
        // Her tile would otherwise still show her, and a search for an empty chair would find
        // none. A closed menu is left as it is.
        if (menu->IsVisible) menu->Refresh();
    }
    // The story system is not in this build: the controller is given one over the game data's stories.
    std::shared_ptr<salon::rules::StorySystem> GiveStories() {
        // Serves the game's own story records through the interface the story system asks for, so
        // the chapter texts are tested on real data.
        struct Records : salon::rules::Secondary::IStoryStaticModelsService {
            std::shared_ptr<salon::game::VeskoGameStaticModel> data;
            std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> GetStaticModels()
                const override {
                std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> records;
                for (const auto& [id, record] : data->stories) records.push_back(record);
                return records;
            }
            std::shared_ptr<const salon::rules::StoryStaticModel> FindStoryStaticModel(
                const std::string& id) const override {
                // An unknown id gives null instead of adding an empty record to the map.
                const auto found = data->stories.find(id);
                return found == data->stories.end() ? nullptr : found->second;
            }
        };
        auto records = std::make_shared<Records>();
        records->data = container->TryResolve<salon::game::VeskoGameStaticModel>();
        auto stories = std::make_shared<salon::rules::StorySystem>(
            std::make_shared<salon::rules::StoryControllerFactory>(currency, employees, nullptr), records);
        // Initialized before it is handed over, so the controller gets a story system that is
        // already set up.
        stories->Initialize();
        // The whole set of services is passed again, not just the stories. The other four are the
        // game's own objects, so the menu goes on working with the same employees and popup as the
        // test.
        controller->InjectServices(
            {.stories = stories,
             .employees = employees,
             .choicePopup = choice,
             .gameplayEvents = container->TryResolve<salon::rules::IGameplayEventsListener>(),
             .localization = container->TryResolve<platform::Localization>()});
        // Returned so that a test can mark a chapter as played in the same system the board reads.
        return stories;
    }
    // The tile lookups return null when nothing matches, so a missing tile fails here with a
    // message instead of crashing the test.
    void Tap(StaffTileWidget* tile) {
        ASSERT_TRUE(tile);
        ASSERT_TRUE(tile->staffTileButton);
        tile->staffTileButton->onClick.Invoke();
    }
    // Answers the confirmation popup; its callback runs once it has hidden.
    void Answer(bool confirm) {
        // The popup needs time to open before its visibility can be checked and a button pressed.
        Frames(20);
        ASSERT_TRUE(choice->menu->IsVisible);
        if (confirm)
            choice->OnConfirmButtonClicked();
        else
            choice->OnCancelButtonClicked();
        Frames(20);
    }
    [[nodiscard]] const std::vector<platform::Ref<StaffTileWidget>>& StaffTiles() const {
        return menu->staffDisplayerWidget->StaffTiles();
    }
    [[nodiscard]] const std::vector<platform::Ref<StaffTileWidget>>& Chairs() const {
        return menu->staffAtWorkDisplayerWidget->StaffTiles();
    }
    // Looks the tile up by its employee's record id, skipping tiles without an employee. The tests
    // mostly search again after a change instead of keeping the pointer, because an arriving
    // employee rebuilds the panels.
    [[nodiscard]] StaffTileWidget* StaffTile(const std::string& id) const {
        for (const auto& tile : StaffTiles())
            if (tile->EmployeeStaticModel && tile->EmployeeStaticModel->id == id) return tile.Get();
        return nullptr;
    }
    // Takes the first match in panel order, or null when no chair is in that state, as when the
    // salon is full.
    [[nodiscard]] StaffTileWidget* FirstChair(State state) const {
        for (const auto& tile : Chairs())
            if (tile->TileState() == state) return tile.Get();
        return nullptr;
    }
    [[nodiscard]] StaffTileWidget* Chair(const std::string& id) const {
        for (const auto& tile : Chairs())
            if (tile->EmployeeStaticModel && tile->EmployeeStaticModel->id == id) return tile.Get();
        return nullptr;
    }
    // Finds an employee who is in the salon now. One who is just on the waiting table gives null,
    // while one who is on the way out can still be found.
    [[nodiscard]] std::shared_ptr<salon::rules::EmployeeController> Working(const std::string& id) const {
        return employees->FindFirst(
            [&id](const salon::rules::EmployeeController& employee) { return employee.TemplateId() == id; });
    }
    // Counts employees and not chairs. The area needs an entry in the map, since at throws without
    // one.
    [[nodiscard]] int WorkingIn(eWorkAreaType area) const {
        return static_cast<int>(employees->WorkingEmployeesByArea().at(area).size());
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the
    // application was built from this rig's options and connection.
    gametest::LocalGameRig rig;
    std::unique_ptr<core::app::Application> application;
    std::shared_ptr<platform::DiContainer> container;
    std::shared_ptr<salon::ui::menus::staff::StaffMenuController> controller;
    std::shared_ptr<salon::rules::IEmployeesSystem> employees;
    std::shared_ptr<salon::rules::Secondary::IEmployeesActivationService> activation;
    std::shared_ptr<salon::rules::BonusRuntimeModel> levels;
    std::shared_ptr<salon::ui::framework::ChoicePopupController> choice;
    std::shared_ptr<salon::rules::ICurrencyService> currency;
    platform::Ref<salon::ui::framework::VeskoUISystem> uiSystem;
    // A plain pointer to a menu of the UI system; the fixture does not own it, so it is good only
    // while the application lives.
    salon::ui::hud::VeskoMainMenu* hud = nullptr;
    platform::Ref<StaffMenu> menu;
};

TEST_F(StaffMenuInGameTest, OpeningShowsTheSalonsChairsEveryEmployeeAndTheFirstOnTheBoard) {
    OpenFromHud();
    ASSERT_EQ(StaffTiles().size(), employees->Employees().size());
    // The four are the main character, Ana, Leo and Nina. Being away or locked does not remove an
    // employee from this panel.
    ASSERT_EQ(StaffTiles().size(), 4u);
    EXPECT_EQ(StaffTiles()[0]->EmployeeStaticModel->id, kMain);
    // Just the first 15 characters, the length of the word, are compared, so the object's name may
    // have an ending.
    EXPECT_EQ(StaffTiles()[0]->gameObject()->name().substr(0, 15), "StaffTileWidget");

    // The chairs: who works in the salon by priority, then empty chairs up to its capacity.
    const int working = WorkingIn(eWorkAreaType::ZezuvIder);
    ASSERT_GE(static_cast<int>(Chairs().size()), working);
    ASSERT_NE(Chair(kAna), nullptr) << "Ana was saved at work";
    for (int i = 0; i < static_cast<int>(Chairs().size()); ++i) {
        SCOPED_TRACE(i);
        // Employees come first and empty chairs after them: with two at work, tiles 0 and 1 are
        // occupied and any tile from 2 on would have to be empty.
        EXPECT_EQ(Chairs()[i]->TileState() == State::Empty, i >= working);
        EXPECT_NE(Chairs()[i]->gameObject()->name().find("Working"), std::string::npos);
    }
    EXPECT_EQ(Chairs().size(), 2u) << "the main character and Ana fill the salon's two chairs";
    EXPECT_EQ(Chairs()[0]->EmployeeStaticModel->id, kMain);

    // Opening selects no chair, but it does select the first staff tile, so the board has someone
    // to show.
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr);
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTiles()[0].Get());
    const auto& board = *menu->staffInfoBoardWidget;
    EXPECT_EQ(board.characterName->text, "You");
    EXPECT_EQ(board.characterLevel->text, "") << "the main character has no level";
    EXPECT_TRUE(board.contentCharacterSelected->activeSelf());
    EXPECT_FALSE(board.contentAssignCharacter->activeSelf());
    EXPECT_EQ(menu->staffAtWorkDisplayerWidget->atWorkLabel->text, "At work: Salon");

    EXPECT_TRUE(StaffTile(kAna)->atWorkSign->activeSelf());
    EXPECT_FALSE(StaffTile(kLeo)->atWorkSign->activeSelf());
    EXPECT_EQ(StaffTile(kNina)->TileState(), State::Locked);
    // A locked tile uses the selected picture although nobody selected it, while Leo, unlocked and
    // not selected, has the plain one.
    EXPECT_EQ(StaffTile(kNina)->lockedCharacterImage->sprite, "icon_employee_nina_selected");
    EXPECT_EQ(StaffTile(kLeo)->unlockedCharacterImage->sprite, "icon_employee_leo");
}

TEST_F(StaffMenuInGameTest, AnEmptyChairThenAnEmployeeAwayBringsThatEmployeeInAfterTheConfirmation) {
    OpenFromHud();
    SendAnaHome();
    // Counted after Ana has left, so Leo's arrival has to raise it by exactly one.
    const int before = WorkingIn(eWorkAreaType::ZezuvIder);
    Tap(FirstChair(State::Empty));
    ASSERT_NE(menu->SelectedEmployeeAtWorkingPanel(), nullptr);
    // Choosing an empty chair takes the selection off the staff panel and turns the board to its
    // assign view. The texts underneath are not cleared, which is why the old name can still be
    // read.
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), nullptr);
    EXPECT_TRUE(menu->staffInfoBoardWidget->contentAssignCharacter->activeSelf());
    EXPECT_EQ(menu->staffInfoBoardWidget->characterName->text, "You") << "the last employee's texts stay";

    // With a chair chosen the main character cannot be: he keeps his own chair.
    EXPECT_FALSE(StaffTile(kMain)->Interactable());
    EXPECT_TRUE(StaffTile(kMain)->veil->activeSelf());
    EXPECT_TRUE(StaffTile(kMain)->notInteractableSign->activeSelf());
    EXPECT_TRUE(StaffTile(kAna)->Interactable());
    EXPECT_TRUE(StaffTile(kLeo)->Interactable());

    Tap(StaffTile(kLeo));
    Frames(20);
    ASSERT_TRUE(choice->menu->IsVisible);
    EXPECT_EQ(choice->menu->titleLabel->text, "Change of shift");
    EXPECT_EQ(choice->menu->messageLabel->text, "Put this employee in the chosen chair?");
    EXPECT_EQ(choice->menu->iconImage->sprite, "icon_employee_leo");
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kLeo)) << "selected while the popup opens";
    // The tap only asks the question; nobody moves until the popup is answered.
    EXPECT_EQ(Working(kLeo), nullptr);

    Answer(true);
    Frames(5);
    const bool cameIn = Working(kLeo) != nullptr;
    const bool queued = activation->EmployeesToSpawn().contains(kLeo);
    // Both outcomes are right: he comes in at once when there is room, or waits in the table for a
    // later tick. The checks on area, count and chair apply only to the first case.
    EXPECT_TRUE(cameIn || queued);
    if (cameIn) {
        EXPECT_EQ(Working(kLeo)->EmployeeModel().WorkArea, eWorkAreaType::ZezuvIder);
        EXPECT_EQ(WorkingIn(eWorkAreaType::ZezuvIder), before + 1);
        EXPECT_NE(Chair(kLeo), nullptr) << "the panels follow";
    }
    // The chair is let go in either case, so the next tap on an employee does not start another
    // swap by itself.
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr);
}

TEST_F(StaffMenuInGameTest, RejectingTheSwapChangesNobodyAndOnlyClearsTheChair) {
    OpenFromHud();
    SendAnaHome();
    Tap(FirstChair(State::Empty));
    Tap(StaffTile(kLeo));
    Answer(false);
    EXPECT_EQ(Working(kLeo), nullptr);
    EXPECT_FALSE(activation->EmployeesToSpawn().contains(kLeo));
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr);
    // Only the chair's selection is dropped. Leo stays selected, so the board still shows the
    // employee the player was looking at.
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kLeo));
}

TEST_F(StaffMenuInGameTest, AnOccupiedChairMatchesItsEmployeeAndAnotherOneReplacesIt) {
    OpenFromHud();
    auto* anaChair = Chair(kAna);
    Tap(anaChair);
    ASSERT_EQ(menu->SelectedEmployeeAtWorkingPanel(), anaChair);
    // Tapping an occupied chair also selects its employee in the staff panel, so both panels point
    // at the same person. An empty chair has nobody to match and clears that selection.
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kAna)) << "the chair's employee";
    EXPECT_TRUE(StaffTile(kAna)->outlineUnlockedTile->activeSelf());
    // A tile selected through its chair keeps the plain picture and gets an outline; a tile tapped
    // directly changes to the picture ending in selected.
    EXPECT_EQ(StaffTile(kAna)->unlockedCharacterImage->sprite, "icon_employee_ana") << "outlined, not shaded";
    EXPECT_FALSE(StaffTile(kMain)->Interactable());

    // Her own tile again: the chair is let go without a question.
    Tap(StaffTile(kAna));
    EXPECT_FALSE(choice->menu->IsVisible);
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr);

    // Leo in Ana's chair: Ana leaves, Leo comes in.
    Tap(Chair(kAna));
    Tap(StaffTile(kLeo));
    Answer(true);
    const auto ana = Working(kAna);
    // She may still be walking out when the frames have run, so being marked as leaving counts as
    // much as being gone.
    EXPECT_TRUE(!ana || ana->EmployeeModel().ExitingShop) << "sent away";
    // Until she has left, her chair may not be free, so Leo may be waiting instead of working.
    EXPECT_TRUE(Working(kLeo) != nullptr || activation->EmployeesToSpawn().contains(kLeo));
    EXPECT_TRUE(StaffTile(kLeo)->exchangeSign->activeSelf() || StaffTile(kAna)->exchangeSign->activeSelf() ||
                Working(kLeo) != nullptr);
}

TEST_F(StaffMenuInGameTest, TappingTheSelectedEmptyChairAgainGivesTheBoardItsEmployeeBack) {
    OpenFromHud();
    SendAnaHome();
    // Leo is chosen first so that the menu has a last employee to go back to, and one that differs
    // from the default first tile.
    Tap(StaffTile(kLeo));
    ASSERT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kLeo));
    EXPECT_EQ(StaffTile(kLeo)->unlockedCharacterImage->sprite, "icon_employee_leo_selected");
    EXPECT_EQ(menu->staffInfoBoardWidget->characterName->text, "Leo");
    Tap(FirstChair(State::Empty));
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), nullptr);
    // Taps whatever chair the menu itself reports as selected, so it is certain to be the same
    // tile a second time. That lets the chair go and brings Leo back to the board.
    Tap(menu->SelectedEmployeeAtWorkingPanel());
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr);
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kLeo)) << "the last selected staff tile";
    EXPECT_FALSE(menu->staffInfoBoardWidget->contentAssignCharacter->activeSelf());
}

TEST_F(StaffMenuInGameTest, ALockedEmployeeIsNeverSelectedAndStaysUnknown) {
    OpenFromHud();
    Tap(StaffTile(kNina));
    // The tap on a locked tile is ignored altogether: the tile selected on opening stays selected.
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTiles()[0].Get()) << "the selection stays";
    EXPECT_FALSE(StaffTile(kNina)->IsSelected);

    // Shown on the board once unlocked; while locked, the board calls her unknown.
    levels->employeesUnlockedLevels.erase(kLeo);
    // The level map has no link to the tiles, so a change of level shows on them after this call.
    menu->Refresh();
    EXPECT_EQ(StaffTile(kLeo)->TileState(), State::Locked);
    levels->employeesUnlockedLevels[kLeo] = 1;
    menu->Refresh();
    Tap(StaffTile(kLeo));
    levels->employeesUnlockedLevels.erase(kLeo);
    // Just the board is refreshed, with Leo still selected from when he was unlocked. It therefore
    // has to look at the unlock level itself and cannot rely on locked tiles being impossible to
    // select.
    menu->staffInfoBoardWidget->Refresh();
    EXPECT_EQ(menu->staffInfoBoardWidget->characterName->text, "???");
    EXPECT_EQ(menu->staffInfoBoardWidget->characterPlot->text, "Someone you have not met yet.");
    EXPECT_EQ(menu->staffInfoBoardWidget->characterImageBase->sprite, "icon_employee_leo_selected");
}

// The next chapter's line: Ana's side story needs level 2 and 25 clients (she has 29); Leo's needs level 3
// and 60 clients (he is away: 0 counted); the main character has no chapter of his own.
TEST_F(StaffMenuInGameTest, TheBoardTellsWhatTheNextChapterStillNeeds) {
    // One employee at one level, with the chapter line and the level text expected on the board.
    struct Case {
        const char* id;
        int level;
        std::string chapter;
        std::string levelText;
    };
    // Hearts are the levels still missing, and they are told before clients. Ana at level 1 needs
    // 2, so 1 heart; at level 2 her 29 clients pass the 25. Leo at level 1 needs 3, so 2 hearts,
    // and his missing clients are not mentioned; at level 3 the line turns to clients, 60 less 0.
    const std::vector<Case> cases{
        {kAna, 1, "1 more hearts for the next chapter", "Lv. 1"},
        {kAna, 2, "A new chapter is ready!", "Lv. 2"},
        {kLeo, 1, "2 more hearts for the next chapter", "Lv. 1"},
        {kLeo, 3, "60 more clients for the next chapter", "Lv. 3"},
        {kMain, 0, "No more chapters", ""},
    };
    // Given before the menu opens, so the board has the stories from its first display on.
    const auto stories = GiveStories();
    OpenFromHud();
    const auto& board = *menu->staffInfoBoardWidget;
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.id) + " at level " + std::to_string(row.level));
        // Writes an entry for the main character too, with level 0; his level text still has to be
        // empty.
        levels->employeesUnlockedLevels[row.id] = row.level;
        menu->Refresh();
        // Selects directly instead of tapping, so each row shows its employee without depending on
        // how the row before left the menu.
        menu->SetAsSelected(StaffTile(row.id), true);
        EXPECT_EQ(board.nextChapterStatusLabel->text, row.chapter);
        EXPECT_EQ(board.nextChapterStatusMaxLabel->text, row.chapter);
        EXPECT_EQ(board.characterLevel->text, row.levelText);
        EXPECT_TRUE(board.nextChapterMax->activeSelf() == (row.chapter != "No more chapters"));
        // The finished label and the next chapter's object exclude each other: exactly one of the
        // two is active in each row.
        EXPECT_TRUE(board.storyArcFinishedLabel->activeSelf() == (row.chapter == "No more chapters"));
    }
    // Her one chapter played: the arc is finished.
    stories->Find("SIDE_ANA_1")->Model()->played = true;
    // The played flag was changed behind the menu's back, so she is selected again to have the
    // board's texts worked out anew.
    menu->SetAsSelected(StaffTile(kAna), true);
    EXPECT_EQ(board.nextChapterStatusLabel->text, "No more chapters");
    EXPECT_TRUE(board.storyArcFinishedLabel->activeSelf());
    EXPECT_TRUE(board.extraStatLabel->gameObject()->activeSelf());
}

TEST_F(StaffMenuInGameTest, TheBoardShowsTheEmployeesBonusesAndTheExtraOneOnlyForTheMainCharacter) {
    OpenFromHud();
    const auto& board = *menu->staffInfoBoardWidget;
    EXPECT_EQ(board.regularStatLabel->text, "Money:");
    EXPECT_EQ(board.extraStatLabel->text, "Reputation:");
    EXPECT_TRUE(board.extraStatLabel->gameObject()->activeSelf());
    EXPECT_FALSE(board.regularStatValue->text.empty());

    // Set before the tap, because the board takes the level when she is selected.
    levels->employeesUnlockedLevels[kAna] = 2;
    Tap(StaffTile(kAna));
    EXPECT_EQ(board.characterName->text, "Ana");
    EXPECT_EQ(board.regularStatLabel->text, "Haircut money:");
    EXPECT_EQ(board.regularStatValue->text, "+10%") << "5% at level 2 for the two levels counted from 1";
    // The game scene's story system holds her side story, not played yet.
    EXPECT_FALSE(board.extraStatLabel->gameObject()->activeSelf()) << "her story arc is not finished";
    const auto stories = container->TryResolve<salon::rules::IStorySystem>();
    ASSERT_NE(stories, nullptr);
    // Marks each story the system has for her, since one chapter left unplayed would keep the arc
    // open and the second bonus hidden.
    for (const auto& story : stories->GetStoriesForEmployee(kAna)) story->Model()->played = true;
    menu->Refresh();
    EXPECT_TRUE(board.extraStatLabel->gameObject()->activeSelf()) << "her story arc is finished";
    EXPECT_EQ(board.extraStatLabel->text, "Shampoo:") << "her story-maxed bonus";
    // Seeing the bonus and having it are separate: the finished arc shows the line, but at level 2
    // it is still worth nothing.
    EXPECT_EQ(board.extraStatValue->text, "+0%") << "it counts from level 3";
    EXPECT_EQ(board.characterImageFace->sprite, "employee_ana_happy");
    EXPECT_EQ(board.characterImageBase->sprite, "employee_ana_base");
}

TEST_F(StaffMenuInGameTest, AnEmployeeComingInWhileTheMenuIsOpenRebuildsThePanelsKeepingTheSelection) {
    OpenFromHud();
    SendAnaHome();
    Tap(StaffTile(kLeo));
    // Taken with Ana gone and her chair empty. The number must stay the same afterwards, which
    // shows that Leo filled a chair and did not get an extra tile.
    const auto chairs = Chairs().size();
    const int before = WorkingIn(eWorkAreaType::ZezuvIder);
    // Goes past the menu straight to the employees system, so the panels can follow only if the
    // menu notices the arrival by itself; no refresh is called here.
    ASSERT_NE(employees->ActivateEmployee(kLeo, eWorkAreaType::ZezuvIder), nullptr) << "a free chair";
    Frames(2);
    EXPECT_EQ(WorkingIn(eWorkAreaType::ZezuvIder), before + 1);
    EXPECT_NE(Chair(kLeo), nullptr);
    EXPECT_EQ(Chairs().size(), chairs) << "an empty chair taken";
    EXPECT_TRUE(StaffTile(kLeo)->atWorkSign->activeSelf());
    // The tile is searched for again after the rebuild, so the selection has to follow the
    // employee and not a tile from before.
    EXPECT_EQ(menu->SelectedEmployeeAtStaffPanel(), StaffTile(kLeo));

    Close();
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(StaffMenuInGameTest, TheNextAreaButtonSwitchesBetweenTheSalonAndTheCoffeeShopWithNoChairSelected) {
    OpenFromHud();
    auto& atWork = *menu->staffAtWorkDisplayerWidget;
    ASSERT_TRUE(atWork.nextAreaButton->gameObject()->activeSelf()) << "the coffee shop has a reception";
    EXPECT_EQ(atWork.nextWorkAreaLabel->text, "Coffee shop");
    // A chair is selected first, so that the switch of area has a selection to clear.
    Tap(Chair(kAna));
    ASSERT_NE(menu->SelectedEmployeeAtWorkingPanel(), nullptr);

    atWork.nextAreaButton->onClick.Invoke();
    EXPECT_EQ(atWork.WorkArea(), eWorkAreaType::CoffeeShop);
    EXPECT_EQ(atWork.atWorkLabel->text, "At work: Coffee shop");
    EXPECT_EQ(atWork.nextWorkAreaLabel->text, "Salon");
    EXPECT_EQ(menu->SelectedEmployeeAtWorkingPanel(), nullptr) << "no chair selected";
    EXPECT_EQ(WorkingIn(eWorkAreaType::CoffeeShop), 0);
    EXPECT_TRUE(Chairs().empty()) << "the coffee shop has no chair built: no empty chair either";

    // And back to the salon's chairs.
    atWork.nextAreaButton->onClick.Invoke();
    EXPECT_EQ(atWork.WorkArea(), eWorkAreaType::ZezuvIder);
    EXPECT_NE(Chair(kAna), nullptr);
    // Leaves the coffee shop showing when the menu is closed; otherwise opening in the salon would
    // prove nothing.
    atWork.nextAreaButton->onClick.Invoke();

    // Opening again starts in the salon.
    Close();
    OpenFromHud();
    // The same widget is read after closing and opening again, so the area must have been reset on
    // the widget itself.
    EXPECT_EQ(atWork.WorkArea(), eWorkAreaType::ZezuvIder);
    EXPECT_EQ(atWork.atWorkLabel->text, "At work: Salon");
}

}  // namespace
