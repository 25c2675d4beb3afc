// The city building screen over the building system and the scripted server, pressed as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework_extras/systems/BuildingRig.h"
#include "framework_extras/template_ui/CityBuildingMenu.h"
#include "framework_extras/template_ui/EngineUi.h"

namespace framework_extras::template_ui {
namespace {

using platform::Ref;
using systems::buildingtest::BuildingRig;

// SetUp builds the screen anew for each test, with the main building as its first row. The tests
// act through pointer clicks and read the outcome from the labels, so a check covers the raycast,
// the button and the menu's handler together. Where a test changes the state by another way, such
// as Wait or a direct account change, it needs a server frame or a refresh before the labels can
// be compared.
class CityBuildingMenuTest : public ::testing::Test {
  public:
    void SetUp() override {
        auto& container = *rig.server.container;
        // The system bound here is injected from this container when first resolved: its registries too.
        container.Bind<data::gamedata::IWarehouse<systems::buildingtest::Building>>().FromInstance(
            std::shared_ptr<data::gamedata::IWarehouse<systems::buildingtest::Building>>(rig.registry));
        container.Bind<data::gamedata::IWarehouse<systems::buildingtest::Character>>().FromInstance(
            std::shared_ptr<data::gamedata::IWarehouse<systems::buildingtest::Character>>(rig.characters));
        container.Bind<systems::BuildingSystem>().FromInstance(rig.system);

        auto screen = ui.AddScreen("CityBuildingMenu");
        // The list takes x 0 to 500 in the upper half of the screen, while the dropdown and the
        // buttons start at x 600, so a click meant for a row cannot land on a control.
        auto listObject = ui.AddElement(screen, "Buildings", {0, 1000, 500, 1000}, false);
        list = listObject->AddComponent<platform::ui::ListView>();
        list->content = ui.AddElement(listObject, "Content", {0, 0, 500, 0}, false)
                            ->GetComponent<platform::ui::RectTransform>();
        auto cellObject = ui.AddElement(screen, "BuildingCell", {0, 0, 500, 200});
        cellObject->AddComponent<platform::ui::Button>();
        auto cell = cellObject->AddComponent<BuildingCellView>();
        cell->label_ = ui.AddLabel(cellObject, "Label");
        // This cell is only the blueprint for the rows, so it is kept inactive and does not show
        // on the screen itself.
        cellObject->SetActive(false);

        // The screen stays off while the menu's fields are set and its components injected.
        // Turning it on earlier would let the menu become active with empty references.
        screen->SetActive(false);
        menu = screen->AddComponent<CityBuildingMenu>();
        menu->buildingsList_ = list;
        menu->buildingsCellViewBlueprint = cell;
        dropdownObject = ui.AddElement(screen, "Templates", {600, 1800, 400, 100});
        menu->templateIdsDropdown_ = dropdownObject->AddComponent<platform::ui::Dropdown>();
        menu->templateIdsDropdown_->captionText = ui.AddLabel(dropdownObject, "Caption");
        menu->timeLeftLabel_ = ui.AddLabel(screen, "TimeLeft");
        menu->statsLabel_ = ui.AddLabel(screen, "Stats");
        menu->resultLabel_ = ui.AddLabel(screen, "Result");
        menu->resourcesLabel_ = ui.AddLabel(screen, "Resources");
        const char* names[] = {"Create", "CreateInstantly", "Build",   "BuildInstantly",
                               "Cancel", "FinishInstantly", "Collect", "Boost"};
        // Runs parallel to names: entry i is the field that receives the button called names[i].
        // Both arrays need the same order and the eight entries that the loop below counts on.
        Ref<platform::ui::Button>* fields[] = {
            &menu->createButton_,           &menu->createInstantlyButton_, &menu->buildButton_,
            &menu->buildInstantlyButton_,   &menu->cancelButton_,          &menu->finishBuildInstantlyButton_,
            &menu->collectResourcesButton_, &menu->boostProductionButton_};
        // Button i sits at y = 1600 - 150 * i and is 120 high: the first spans 1600 to 1720, the
        // last 550 to 670. The gap of 30 keeps neighbours apart.
        for (int i = 0; i < 8; ++i)
            *fields[i] = ui.AddButton(screen, names[i], {600, 1600.0f - i * 150, 400, 120});
        // The screen and the cell blueprint are both still inactive here, so the search has to
        // take in inactive objects.
        for (const auto& component : screen->GetComponentsInChildren<platform::Component>(true))
            container.Inject(component);
        screen->SetActive(true);
        menu->Initialize();
        // One server frame passes before a test looks at the screen.
        rig.server.Frame();
    }

    void Press(const Ref<platform::ui::Button>& button) { ui.ClickOn(button->gameObject()); }
    // Joins the name of each row object with its label text, so one comparison covers the number
    // of rows, their order and what they show.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : list->activeCells())
            rows.push_back(row->gameObject()->name() + " " +
                           row->GetComponent<BuildingCellView>()->label_->text);
        return rows;
    }
    // Clicks the dropdown until the wanted id shows, at most five times, so an unknown id ends in
    // a failed assertion and not in an endless loop. A fatal failure in a helper returns from the
    // helper only; the calling test carries on.
    void PickTemplate(const std::string& id) {
        for (int i = 0; i < 5 && menu->templateIdsDropdown_->currentText() != id; ++i)
            ui.ClickOn(dropdownObject);
        ASSERT_EQ(menu->templateIdsDropdown_->currentText(), id);
    }
    // The index counts the active cells of the list, and at() throws if there is no such row.
    void SelectRow(int index) { ui.ClickOn(list->activeCells().at(index)->gameObject()); }
    const std::string& Result() const { return menu->resultLabel_->text; }
    const std::string& Stats() const { return menu->statsLabel_->text; }
    const std::string& TimeLeft() const { return menu->timeLeftLabel_->text; }
    const std::string& Resources() const { return menu->resourcesLabel_->text; }

    BuildingRig rig;
    // Built on the engine inside rig, so rig has to stay declared above it.
    test::EngineUi ui{rig.server.engine};
    Ref<platform::GameObject> dropdownObject;
    Ref<platform::ui::ListView> list;
    Ref<CityBuildingMenu> menu;
};

// With nothing selected, both status labels say so, and each of the six buttons that act on a
// selected building must answer with the same error. The two create buttons are left out because
// they work without a selection.
TEST_F(CityBuildingMenuTest, InitialisationListsTheBuildingsTemplatesAndResources) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Cell 0 Building MAIN_BUILDING"}));
    EXPECT_EQ(menu->templateIdsDropdown_->options, (std::vector<std::string>{"MAIN_BUILDING", "mill"}));
    EXPECT_EQ(Stats(), "NO BUILDING SELECTED");
    EXPECT_EQ(TimeLeft(), "NO BUILDING SELECTED");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Resources(), "wood: 100, gold: 0, gems: 50, time: 0");

    for (const auto& button :
         {menu->buildButton_, menu->buildInstantlyButton_, menu->cancelButton_,
          menu->finishBuildInstantlyButton_, menu->collectResourcesButton_, menu->boostProductionButton_}) {
        // Cleared before each press, so the message left by the previous button cannot pass for
        // this one's.
        menu->resultLabel_->text.clear();
        Press(button);
        EXPECT_EQ(Result(), "ERROR: NO BUILDING SELECTED") << button->name();
    }
}

// Creating the mill takes wood from 100 to 90. The building stands at level -1 with 10 seconds to
// go, and reaches level 0 once it is finished.
TEST_F(CityBuildingMenuTest, CreatingAMillAndLettingItFallDueFinishesItWithinAFrame) {
    PickTemplate("mill");
    Press(menu->createButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    EXPECT_EQ(Resources(), "wood: 90, gold: 0, gems: 50, time: 0");
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(menu->selectedBuilding(), nullptr) << "creating does not select";
    // The id is only known after the creation, so it is read from the system; index 0 is the main
    // building.
    const std::string id = rig.system->buildings[1]->Id();
    EXPECT_EQ(Rows()[1], "Cell 1 Building " + id);

    SelectRow(1);
    EXPECT_EQ(Stats(), id + ", template: mill, level: -1");
    EXPECT_EQ(TimeLeft(), "BUILD TIME LEFT: 10s, BOOST TIME LEFT: 0s");

    // Selecting the main building and clearing the label means a later "SUCCESS" can only come
    // from the mill finishing by itself.
    SelectRow(0);
    menu->resultLabel_->text.clear();
    // After 10 seconds the build time has just been reached and nothing happens; the one second
    // more makes it 11, past the limit, and the next frame finishes the building.
    rig.Wait(10);
    rig.server.Frame();
    EXPECT_EQ(Result(), "") << "due is strictly after the build time";
    rig.Wait(1);
    rig.server.Frame();
    EXPECT_EQ(Result(), "SUCCESS") << "finished although not selected";
    EXPECT_FALSE(rig.system->buildings[1]->IsBuilding());
    EXPECT_EQ(rig.system->buildings[1]->Level(), 0);
    SelectRow(1);
    EXPECT_EQ(Stats(), id + ", template: mill, level: 0");
    EXPECT_EQ(TimeLeft(), "BUILD TIME LEFT: 0s, BOOST TIME LEFT: 0s");
}

// Taking 95 from 100 leaves 5 wood, less than the 10 a mill costs, so the creation must fail with
// its code in the result label.
TEST_F(CityBuildingMenuTest, AFailedCreationShowsTheCodeAndChangesNothingElse) {
    rig.server.userController->AddResourceAmount("wood", -95);
    // The account was changed without going through the menu, so the label is refreshed before its
    // text is kept for the comparison.
    menu->RefreshResources();
    const std::string before = Resources();
    PickTemplate("mill");
    Press(menu->createButton_);
    EXPECT_EQ(Result(), "ERROR: 201");
    EXPECT_EQ(Resources(), before);
    EXPECT_EQ(Rows().size(), 1u);
}

// Row 1 holds a finished mill at level 0 and row 2 one still being created. Cancelling the upgrade
// of the first leaves a building that exists, so it stays selected; cancelling the second ends the
// building itself, so the selection must go.
TEST_F(CityBuildingMenuTest, CancellingACreationClearsTheSelectionButCancellingAnUpgradeKeepsIt) {
    PickTemplate("mill");
    Press(menu->createInstantlyButton_);
    ASSERT_EQ(Result(), "SUCCESS");
    Press(menu->createButton_);
    ASSERT_EQ(Rows().size(), 3u);

    SelectRow(1);
    // Kept so that the check after the cancel can ask for the same object, not just for some
    // selection.
    const auto upgraded = menu->selectedBuilding();
    Press(menu->buildButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    EXPECT_EQ(Stats(), upgraded->Id() + ", template: mill, level: 0");
    Press(menu->cancelButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    EXPECT_EQ(menu->selectedBuilding(), upgraded);
    EXPECT_EQ(Stats(), upgraded->Id() + ", template: mill, level: 0");

    SelectRow(2);
    Press(menu->cancelButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    EXPECT_EQ(menu->selectedBuilding(), nullptr);
    EXPECT_EQ(Stats(), "NO BUILDING SELECTED");
    EXPECT_EQ(Rows().size(), rig.system->buildings.size()) << "the list was reloaded";
}

TEST_F(CityBuildingMenuTest, CollectingReadsTheAmountAndTheProducedResourceOfTheLevel) {
    PickTemplate("mill");
    Press(menu->createButton_);
    SelectRow(1);
    Press(menu->collectResourcesButton_);
    // A building being created is at level -1: the checked per-level read takes its first entry.
    EXPECT_EQ(Result(), "SUCCESS, resources collected: 0, resource id: gold");

    // The mill is still selected from above, so neither this press nor the second collection needs
    // another SelectRow.
    Press(menu->finishBuildInstantlyButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    // The hour is waited after the mill has reached level 0; 3600 seconds of production then give
    // the 60 gold expected below.
    rig.Wait(3600);
    rig.server.Frame();
    Press(menu->collectResourcesButton_);
    EXPECT_EQ(Result(), "SUCCESS, resources collected: 60, resource id: gold");
}

TEST_F(CityBuildingMenuTest, BoostingShowsTheBoostTimeLeftAndTheResourcesSpent) {
    PickTemplate("mill");
    Press(menu->createInstantlyButton_);
    SelectRow(1);
    // Read after the instant creation, so the difference of 5 gems belongs to the boost alone.
    const int gems = rig.Account("gems");
    Press(menu->boostProductionButton_);
    EXPECT_EQ(Result(), "SUCCESS");
    EXPECT_NE(Resources().find("gems: " + std::to_string(gems - 5)), std::string::npos) << Resources();
    EXPECT_EQ(TimeLeft(), "BUILD TIME LEFT: 0s, BOOST TIME LEFT: 600s");
    // Of the 600 seconds of boost, 100 pass, and a single frame must bring the label to 500.
    rig.Wait(100);
    rig.server.Frame();
    EXPECT_EQ(TimeLeft(), "BUILD TIME LEFT: 0s, BOOST TIME LEFT: 500s");
}

}  // namespace
}  // namespace framework_extras::template_ui
