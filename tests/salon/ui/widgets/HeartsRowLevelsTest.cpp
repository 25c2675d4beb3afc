// The hearts row of an employee's level: the band of hearts its level falls in, filled up to the level, the
// hearts still to fill, nothing for the main character, and the same pooled hearts reused on every refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"

namespace {

using platform::GameObject;
using platform::Ref;
using salon::ui::widgets::HeartInfo;
using salon::ui::widgets::HeartsDisplayerWidget;
using salon::ui::widgets::HeartWidget;

constexpr platform::Color kRed{1, 0, 0, 1};
constexpr platform::Color kGold{1, 0.8f, 0, 1};

// Leaves the employees system out on purpose: the tests pass levels directly, and a refresh by id
// falls back to level 0. GoogleTest constructs a new fixture for each test, so the pool starts
// empty every time.
class HeartsRowLevelsTest : public ::testing::Test {
  public:
    HeartsRowLevelsTest() {
        const auto root = engine.world().CreateGameObject("Hearts", {});
        hearts = root->AddComponent<HeartsDisplayerWidget>();
        const auto blueprint = engine.world().CreateGameObject("HeartTemplate", root);
        auto heart = blueprint->AddComponent<HeartWidget>();
        heart->heartImage = blueprint->AddComponent<platform::ui::Image>();
        heart->emptyHeartSprite = "heart_empty";
        heart->filledHeartSprite = "heart_filled";
        // The template is a child of the root and not of "Row", so the row's child count covers
        // only the hearts made from it, and being inactive it does not show as a heart itself.
        blueprint->SetActive(false);
        hearts->heartWidgetBlueprint = heart;
        hearts->heartsParent = engine.world().CreateGameObject("Row", root);
        // Indexed by level: 0, 1 and 2 give hearts 1 to 3 in red, and 3 gives hearts 4 to 8 in
        // gold.
        hearts->heartsInfoByLevel = {{1, 3, kRed}, {1, 3, kRed}, {1, 3, kRed}, {4, 5, kGold}};
        hearts->Initialize();
    }

    [[nodiscard]] std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& heart : hearts->Hearts()) levels.push_back(heart->HeartLevel());
        return levels;
    }
    // Reads the sprite names instead of the completed flags, so the cases below compare what is
    // really drawn.
    [[nodiscard]] std::vector<std::string> Sprites() const {
        std::vector<std::string> sprites;
        for (const auto& heart : hearts->Hearts()) sprites.push_back(heart->heartImage->sprite);
        return sprites;
    }

    platform::Engine engine;
    Ref<HeartsDisplayerWidget> hearts;
};

TEST_F(HeartsRowLevelsTest, TheLevelsBandGivesTheHeartsAndTheLevelFillsThem) {
    struct Case {
        int level;
        std::vector<int> levels;
        std::vector<std::string> sprites;
        int toComplete;
        bool maxLevel;
    };
    // At level 2 hearts 1 and 2 are filled and one is left; at level 3 the next band takes over
    // and five are left, as its first heart needs level 4. The maximum is reported from level 4,
    // the table's size, and not from 3, its last index.
    const std::vector<Case> cases{
        {0, {1, 2, 3}, {"heart_empty", "heart_empty", "heart_empty"}, 3, false},
        {2, {1, 2, 3}, {"heart_filled", "heart_filled", "heart_empty"}, 1, false},
        {3, {4, 5, 6, 7, 8}, std::vector<std::string>(5, "heart_empty"), 5, false},
        {4,
         {4, 5, 6, 7, 8},
         {"heart_filled", "heart_empty", "heart_empty", "heart_empty", "heart_empty"},
         4,
         true},
        // Past the table the last band stays.
        {9, {4, 5, 6, 7, 8}, std::vector<std::string>(5, "heart_filled"), 0, true},
        // Below 0 the first band.
        {-1, {1, 2, 3}, std::vector<std::string>(3, "heart_empty"), 3, false},
    };
    for (const Case& row : cases) {
        // Adds the level to any failure message, as the checks share the same lines for each case.
        SCOPED_TRACE(row.level);
        hearts->Refresh(row.level);
        EXPECT_EQ(Levels(), row.levels);
        EXPECT_EQ(Sprites(), row.sprites);
        EXPECT_EQ(hearts->HeartsToComplete(), row.toComplete);
        EXPECT_EQ(hearts->IsMaxLevel(), row.maxLevel);
    }
    // The loop ends at level -1, on the red band, so this refresh has to recolour the hearts.
    // Green tells the bands apart, 0.8 against 0, while red and blue are the same in both.
    hearts->Refresh(4);
    EXPECT_EQ(hearts->Hearts().front()->heartImage->color.g, kGold.g) << "the band's colour";
}

TEST_F(HeartsRowLevelsTest, RefreshesReuseThePooledHeartsAndTheMainCharacterHasNone) {
    hearts->Refresh(3);
    // A plain pointer is enough, as it is only compared for identity after the row has been
    // rebuilt.
    const auto first = hearts->Hearts().front().Get();
    // Shrinks the row from five hearts to three and grows it again. The two spare hearts must wait
    // in the pool: making new ones would raise the child count above five.
    hearts->Refresh(0);
    hearts->Refresh(3);
    EXPECT_EQ(hearts->Hearts().front().Get(), first) << "the first free heart comes back first";
    EXPECT_EQ(hearts->heartsParent->childCount(), 5u) << "no heart made twice";

    // Without an employees system the level reads 0; the main character gets no hearts at all.
    hearts->Refresh(std::string(HeartsDisplayerWidget::MAIN_CHARACTER_ID));
    EXPECT_TRUE(hearts->IsMainCharacter());
    EXPECT_TRUE(hearts->Hearts().empty());
    EXPECT_EQ(hearts->HeartsToComplete(), 0);
    // Hearts that are not in use stay under the parent, switched off, so the row is checked
    // through its children and not only through the list of hearts.
    for (const auto& child : hearts->heartsParent->children()) EXPECT_FALSE(child->activeSelf());
    // An ordinary id brings the row back after the main character, at level 0 and so with the
    // first band.
    hearts->Refresh(std::string("EMPLOYEE_ANA"));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
