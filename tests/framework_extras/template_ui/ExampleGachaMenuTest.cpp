/*
 * Checks how the gacha menu turns a list of prizes into icon and character views and how it clears
 * them again. SetUp points the resource root at the test fixtures, builds the templates and hands
 * them to the menu, which starts hidden. A test then calls Show, lets a few steps pass, associates
 * prizes and inspects the grid, the holder and the captured log. The resource root is shared
 * state, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework_extras/template_ui/ExampleGachaMenu.h"
#include "framework_extras/template_ui/TemplateUiRig.h"
#include "framework_extras/wiring/TemplateUiComponents.h"
#include "platform/assets/Resources.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"

namespace framework_extras::template_ui {
namespace {

using Prize = data::records::gacha::GachaPrizesModel;

Prize MakePrize(const char* type, const char* json, int value, bool highlight = false) {
    return Prize(type, json, value, highlight, std::nullopt, std::nullopt);
}

class ExampleGachaMenuTest : public ::testing::Test {
  public:
    void SetUp() override {
        // Icons and characters are loaded from the fixtures folder, so which of them exist, and
        // which log a failure, is fixed by the test data.
        platform::Resources::SetRoot(std::filesystem::path(SALON_TESTS_DIR) / "framework_extras" /
                                     "template_ui" / "fixtures");
        wiring::RegisterTemplateUiComponents(rig.ui.engine.scenes().componentRegistry());

        auto screen = rig.AddScreen("GachaMenu");
        grid = rig.AddElement(screen, "Grid", {0, 1000, 1000, 1000}, false);
        holder = rig.ui.engine.world().CreateGameObject("CharacterHolder", screen);
        auto cameraObject = rig.ui.engine.world().CreateGameObject("PreviewCamera", screen);
        auto camera = cameraObject->AddComponent<platform::SceneCamera>();

        auto iconObject = rig.AddElement(screen, "IconTemplate", {0, 0, 100, 100});
        auto icon = iconObject->AddComponent<IconGachaView>();
        icon->imgHolder = iconObject->GetComponent<platform::ui::Image>();
        // Grey differs from the highlight colour below, so a view's colour tells whether the
        // highlight was applied.
        icon->imgHolder->color = {0.5f, 0.5f, 0.5f, 1};
        icon->valueText = rig.AddLabel(iconObject, "Value");
        icon->highlightColor = {1, 0.8f, 0, 1};
        iconObject->SetActive(false);
        auto characterObject = rig.ui.engine.world().CreateGameObject("CharacterTemplate", screen);
        auto character = characterObject->AddComponent<CharacterGachaView>();
        characterObject->SetActive(false);

        // Off while the menu is added and its references are set; the tests turn the menu on
        // through Show.
        screen->SetActive(false);
        menu = screen->AddComponent<ExampleGachaMenu>();
        menu->iconsGrid_ = grid->GetComponent<platform::ui::RectTransform>();
        menu->previewCamera_ = camera;
        menu->characterPlaceHolder_ = holder;
        menu->iconGachaView_ = icon;
        menu->characterGachaView_ = character;
        menu->Initialize();
        cameraObject_ = cameraObject;
    }
    void TearDown() override { platform::Resources::SetRoot(previousRoot); }

    platform::Ref<IconGachaView> IconAt(std::size_t index) {
        return menu->iconsCreated().at(index)->GetComponent<IconGachaView>();
    }

    // Read when the fixture is constructed, before SetUp changes the root, so TearDown restores
    // the value that was there before.
    std::filesystem::path previousRoot = platform::Resources::Root();
    test::TemplateUiRig rig;
    platform::Ref<platform::GameObject> grid, holder, cameraObject_;
    platform::Ref<ExampleGachaMenu> menu;
};

// Of the six prizes, the three of type RESOURCES get an icon; ITEMS, SKINS and NONE get none,
// hence the size of 3.
TEST_F(ExampleGachaMenuTest, ResourcePrizesShowTheirIconAmountAndHighlight) {
    platform::LogCapture log;
    EXPECT_FALSE(cameraObject_->activeSelf()) << "the preview camera is off until the menu shows";
    menu->Show();
    rig.Steps(3);
    EXPECT_TRUE(cameraObject_->activeSelf());
    menu->AssociatePrizes({MakePrize("RESOURCES", "gold", 250, true), MakePrize("RESOURCES", "gems", 0),
                           MakePrize("RESOURCES", "stone", 12), MakePrize("ITEMS", "sword", 1),
                           MakePrize("SKINS", "red", 1), MakePrize("NONE", "x", 1)});

    ASSERT_EQ(menu->iconsCreated().size(), 3u) << "prizes of types without a view are skipped";
    // One row per icon, in the order of the prizes. Only gold is highlighted, an amount of 0 is
    // still written as "0", and stone, whose icon cannot be loaded, keeps its view with an empty
    // sprite and its amount of 12.
    const struct {
        std::string sprite;
        std::string value;
        platform::Color color;
    } rows[] = {{"gold_sprite", "250", {1, 0.8f, 0, 1}},
                {"gems_sprite", "0", {0.5f, 0.5f, 0.5f, 1}},
                {"", "12", {0.5f, 0.5f, 0.5f, 1}}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto view = IconAt(i);
        EXPECT_EQ(view->imgHolder->sprite, rows[i].sprite);
        EXPECT_EQ(view->valueText->text, rows[i].value);
        EXPECT_EQ(view->imgHolder->color, rows[i].color);
        EXPECT_EQ(view->gameObject()->parent().Get(), grid.Get());
    }
    // The failed load is reported once, for stone alone.
    EXPECT_EQ(log.Count("Unable to load stoneIcon from resources"), 1);
}

// Three of the five prizes are resources and go to the grid, two are characters and go to the
// holder. The villain cannot be found, which is logged, yet its view still counts among the
// holder's two children.
TEST_F(ExampleGachaMenuTest, HidingDestroysEveryViewAndTurnsThePreviewCameraOff) {
    platform::LogCapture log;
    menu->Show();
    rig.Steps(3);
    menu->AssociatePrizes({MakePrize("RESOURCES", "gold", 1), MakePrize("CHARACTERS", "villain", 1),
                           MakePrize("RESOURCES", "gems", 2), MakePrize("RESOURCES", "gold", 3),
                           MakePrize("CHARACTERS", "hero", 1)});
    EXPECT_EQ(log.Count("Unable to find villain in resources"), 1);
    ASSERT_TRUE(menu->createdCharacter());
    const auto character = menu->createdCharacter()->GetComponent<CharacterGachaView>();
    // The character kept by the menu has a loaded blueprint, so it is the hero, the last character
    // in the list.
    ASSERT_TRUE(character->blueprint);
    EXPECT_TRUE(character->blueprint->FindChild("Body"));
    EXPECT_EQ(grid->childCount(), 3u);
    EXPECT_EQ(holder->childCount(), 2u);

    // A copy of the list, taken before Hide, so the references can still be tested afterwards;
    // each one turns false once its object is destroyed.
    const auto made = menu->iconsCreated();
    menu->Hide();
    rig.Steps(4);
    EXPECT_FALSE(cameraObject_->activeSelf());
    for (const auto& icon : made) EXPECT_FALSE(icon);
    EXPECT_FALSE(character);
    EXPECT_EQ(grid->childCount(), 0u);
    EXPECT_EQ(holder->childCount(), 0u);

    // Showing the menu again must start empty and not bring back the views of the last prizes.
    menu->Show();
    rig.Steps(3);
    EXPECT_TRUE(menu->iconsCreated().empty());
    EXPECT_EQ(grid->childCount(), 0u);
}

}  // namespace
}  // namespace framework_extras::template_ui
