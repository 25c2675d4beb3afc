// The template's interface root and its navigation, main, level and settings menus, driven through the
// event system and the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "framework_extras/template_ui/ExampleMainMenu.h"
#include "framework_extras/template_ui/ExampleUISystem.h"
#include "framework_extras/template_ui/LevelMenu.h"
#include "framework_extras/template_ui/TemplateUiRig.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::template_ui {
namespace {

using platform::Ref;

// Assembles the interface root and its menus by hand and leaves initialisation to the tests, so
// that a test can change the wiring first.
class ExampleUISystemTest : public ::testing::Test {
  public:
    void SetUp() override {
        auto& world = rig.ui.engine.world();
        auto root = rig.AddScreen("TemplateUI");
        ui = root->AddComponent<ExampleUISystem>();
        ui->uiContainer_ = root->AddComponent<platform::ui::RectTransform>();
        ui->menusContainer_ =
            world.CreateGameObject("Menus", root)->AddComponent<platform::ui::RectTransform>();
        ui->topBarRect_ = world.CreateGameObject("Header", root)->AddComponent<platform::ui::RectTransform>();

        auto mainObject = rig.AddScreen("MainMenu");
        main = mainObject->AddComponent<ExampleMainMenu>();
        ui->mainMenu_ = main;

        auto navigationObject = rig.AddScreen("NavigationMenu");
        gachaButton = rig.AddButton(navigationObject, "GachaButton", {100, 1500, 300, 200});
        salesButton = rig.AddButton(navigationObject, "SalesButton", {600, 1500, 300, 200});
        navigation = navigationObject->AddComponent<ExampleNavigationMenu>();
        navigation->gachaButton_ = gachaButton;
        navigation->salesButton_ = salesButton;
        ui->navigationMenu_ = navigation;

        // The gacha and sales screens start inactive, unlike the main and navigation screens, and
        // are brought up by being pushed.
        auto gachaObject = rig.AddScreen("GachaMenu");
        gachaObject->SetActive(false);
        gacha = gachaObject->AddComponent<ExampleGachaMenu>();
        ui->gachaMenu_ = gacha;
        auto salesObject = rig.AddScreen("SalesMenu");
        salesObject->SetActive(false);
        sales = salesObject->AddComponent<ExampleSalesMenu>();
        ui->salesMenu_ = sales;

        // The system is bound under its base type, the type the navigation menu is injected with.
        // This has to come before the trees are injected, or there would be nothing to resolve.
        rig.container->Bind<core::ui::UISystem>().FromInstance(Ref<core::ui::UISystem>(ui));
        for (const auto& object : {root, mainObject, navigationObject, gachaObject, salesObject})
            rig.InjectTree(object);
    }

    // Lists the open menus from the bottom of the stack to the top, as plain pointers that can be
    // compared with an expected vector.
    std::vector<core::ui::Menu*> Stack() const {
        std::vector<core::ui::Menu*> stack;
        for (const auto& menu : ui->menusStack()) stack.push_back(menu.Get());
        return stack;
    }
    // The step lets the input register the key, and the UI system is then ticked by hand because
    // this fixture has no gameplay root to do it. The tick must come before the release, while the
    // key still counts as pressed. The last steps let a pushed menu finish showing.
    void PressOne() {
        rig.ui.input().PressKey(platform::KeyCode::Alpha1);
        rig.ui.Step(0.016f);
        ui->Tick(0.016f);
        rig.ui.input().ReleaseKey(platform::KeyCode::Alpha1);
        rig.Steps(4);
    }

    test::TemplateUiRig rig;
    Ref<ExampleUISystem> ui;
    Ref<ExampleMainMenu> main;
    Ref<ExampleNavigationMenu> navigation;
    Ref<ExampleGachaMenu> gacha;
    Ref<ExampleSalesMenu> sales;
    Ref<platform::ui::Button> gachaButton, salesButton;
};

// All three menus must be initialised although just one is pushed. The main menu is wired too, yet
// must not appear on the stack.
TEST_F(ExampleUISystemTest, InitialisationLeavesOnlyTheNavigationMenuOnTheStack) {
    ui->Initialize();
    rig.Steps(4);
    EXPECT_TRUE(navigation->IsInitialized && gacha->IsInitialized && sales->IsInitialized);
    EXPECT_EQ(Stack(), (std::vector<core::ui::Menu*>{navigation.Get()}));
    EXPECT_TRUE(navigation->IsVisible);
    EXPECT_TRUE(navigation->HasFocus);
}

// Follows the stack through a full round: gacha over navigation, back to navigation, sales over
// navigation, then empty, then navigation again by key. Each hide is followed by steps so that
// focus has returned before the next click.
TEST_F(ExampleUISystemTest, TheNavigationButtonsPushTheGachaAndSalesMenusAndKeyOneBringsItBack) {
    platform::LogCapture log;
    ui->Initialize();
    rig.Steps(4);

    rig.ClickOn(gachaButton->gameObject());
    rig.Steps(4);
    EXPECT_EQ(Stack(), (std::vector<core::ui::Menu*>{navigation.Get(), gacha.Get()}));
    EXPECT_FALSE(navigation->HasFocus);
    rig.ClickOn(salesButton->gameObject());
    rig.Steps(4);
    EXPECT_EQ(Stack().size(), 2u) << "the navigation menu hears its buttons only while it has focus";

    PressOne();
    // The key must not push a second copy of a menu that is still on the stack beneath another
    // one; the attempt leaves a log message with the menu's name.
    EXPECT_EQ(Stack().size(), 2u) << "the navigation menu is already on the stack";
    EXPECT_TRUE(log.ContainsSubstring("ExampleNavigationMenu"));

    ui->HideMenu(gacha);
    rig.Steps(4);
    rig.ClickOn(salesButton->gameObject());
    rig.Steps(4);
    EXPECT_EQ(Stack(), (std::vector<core::ui::Menu*>{navigation.Get(), sales.Get()}));

    ui->HideMenu(sales);
    rig.Steps(4);
    // With the stack emptied first, the same key press now has something to do and brings the menu
    // back visible.
    ui->HideMenu(navigation);
    rig.Steps(4);
    EXPECT_TRUE(Stack().empty());
    PressOne();
    EXPECT_EQ(Stack(), (std::vector<core::ui::Menu*>{navigation.Get()}));
    EXPECT_TRUE(navigation->IsVisible);
}

TEST_F(ExampleUISystemTest, ANavigationMenuWithoutTheExampleUISystemOpensNothing) {
    platform::LogCapture log;
    // Replaces the reference injected in SetUp with an empty one before initialisation. The menu
    // is still pushed, so the stack holds one entry, but its button can only log that there is no
    // system to open the gacha menu with.
    navigation->InjectDependencies(Ref<core::ui::UISystem>());
    ui->Initialize();
    rig.Steps(4);
    rig.ClickOn(gachaButton->gameObject());
    rig.Steps(4);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("has no example UI system to open the gacha menu"));
}

// A list 500 high showing rows 100 high, under a kernel whose scene 2 the engine cannot load.
class LevelMenuTest : public ::testing::Test {
  public:
    void SetUp() override {
        auto& world = rig.ui.engine.world();
        auto kernelObject = world.CreateGameObject("Kernel");
        kernel = kernelObject->AddComponent<core::kernel::Kernel>();
        kernel->settings = std::make_shared<core::kernel::KernelSettings>();
        // The kernel knows scene 2 by id and name, so a request gets as far as the loading check
        // and the refusal in the log carries the name. That lets a test see which scene was asked
        // for without loading one.
        auto scene = std::make_shared<core::kernel::SceneModel>();
        scene->id = 2;
        scene->sceneName = "Level2";
        kernel->settings->scenes.push_back(scene);
        rig.container->Bind<core::kernel::Kernel>().FromInstance(kernel);

        auto screen = rig.AddScreen("LevelMenu");
        auto listObject = rig.AddElement(screen, "List", {0, 1000, 1000, 500}, false);
        list = listObject->AddComponent<platform::ui::ListView>();
        // The content starts with no height; the list gives it the height of all its rows.
        list->content = rig.AddElement(listObject, "Content", {0, 0, 1000, 0}, false)
                            ->GetComponent<platform::ui::RectTransform>();
        auto cellObject = rig.AddElement(screen, "LevelCell", {0, 0, 1000, 100});
        cellObject->AddComponent<platform::ui::Button>();
        auto cell = cellObject->AddComponent<LevelCellView>();
        cell->label_ = rig.AddLabel(cellObject, "Label");
        cellObject->SetActive(false);

        menu = screen->AddComponent<LevelMenu>();
        menu->levelList_ = list;
        menu->levelCellViewBlueprint_ = cell;
        rig.InjectTree(screen);
    }

    // Reads the texts of the cells now in use, in the list's order, so the result is the visible
    // window and not the whole set of levels.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& cell : list->activeCells())
            rows.push_back(cell->GetComponent<LevelCellView>()->label_->text);
        return rows;
    }

    test::TemplateUiRig rig;
    Ref<core::kernel::Kernel> kernel;
    Ref<platform::ui::ListView> list;
    Ref<LevelMenu> menu;
};

// 1000 rows of 100 make a content height of 100000, and a view of 500 shows rows 0 to 4. Scrolled
// to 1050 the view covers 1050 to 1550, which cuts through row 10 at the top and row 15 at the
// bottom, so six rows are in use.
TEST_F(LevelMenuTest, TheListShowsTheLevelRowsInViewAndFollowsTheScroll) {
    menu->Initialize();
    rig.Steps(1);
    ASSERT_EQ(menu->levels().size(), 1000u);
    EXPECT_EQ(menu->levels()[999]->text, "Level 999");
    EXPECT_FLOAT_EQ(list->contentHeight(), 100000);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Level 0", "Level 1", "Level 2", "Level 3", "Level 4"}));

    list->SetScrollPosition(1050);
    rig.Steps(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Level 10", "Level 11", "Level 12", "Level 13", "Level 14",
                                                "Level 15"}));
    EXPECT_LE(list->content->gameObject()->childCount(), 6u) << "rows out of view are recycled";

    // Initialising again must not append another set of levels: the count stays at 1000.
    menu->Initialize();
    EXPECT_EQ(menu->levels().size(), 1000u);
}

TEST_F(LevelMenuTest, ClickingARowEntersSceneTwo) {
    platform::LogCapture log;
    menu->Initialize();
    rig.Steps(1);
    // Row 1 is clicked while the expected message names the scene with id 2, so the scene entered
    // is not the row's own number.
    rig.ClickOn(list->activeCells()[1]->gameObject());
    EXPECT_TRUE(log.Contains("#Kernel# EnterScene ignored, the scene can't be loaded: Level2"));
}

}  // namespace
}  // namespace framework_extras::template_ui
