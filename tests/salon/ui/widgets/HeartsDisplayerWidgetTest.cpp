// The hearts row of an employee: the hearts of its level's entry, filled up to the employee's level, and
// none for the main character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"

namespace salon::ui::widgets {
namespace {

using platform::Ref;

// Builds the row by hand around one template heart, so a test only has to call Refresh, with a
// level or an employee id, and read the hearts back.
class HeartsDisplayerWidgetTest : public ::testing::Test {
  public:
    void SetUp() override {
        auto row = engine.world().CreateGameObject("Hearts");
        row->AddComponent<platform::ui::RectTransform>();
        hearts = row->AddComponent<HeartsDisplayerWidget>();
        auto parent = engine.world().CreateGameObject("Parent", row);
        parent->AddComponent<platform::ui::RectTransform>();
        auto templateObject = engine.world().CreateGameObject("Heart", row);
        templateObject->SetActive(false);
        templateObject->AddComponent<platform::ui::RectTransform>()->sizeDelta = {80, 80};
        auto heart = templateObject->AddComponent<HeartWidget>();
        heart->heartImage = templateObject->AddComponent<platform::ui::Image>();
        heart->emptyHeartSprite = "heart_empty";
        heart->filledHeartSprite = "heart_filled";
        hearts->heartWidgetBlueprint = heart;
        hearts->heartsParent = parent;
        // An entry holds the first heart's level, the number of hearts and their colour, and the
        // employee's level is the index into the table. Level 1 picks {1, 3}, hearts 1, 2 and 3;
        // level 3 picks {4, 5}, hearts 4 to 8.
        hearts->heartsInfoByLevel = {{1, 3, platform::Color::White()},
                                     {1, 3, platform::Color::White()},
                                     {1, 3, platform::Color::White()},
                                     {4, 5, platform::Color{1, 0, 0, 1}}};
        employees->levels = {{"BARBER_NINA", 5}};
        // A refresh by id takes the employee's level from this stub, so it has to be in place
        // before a test refreshes that way.
        hearts->InjectEmployeesSystem(employees);
        hearts->Initialize();
    }

    [[nodiscard]] std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& heart : hearts->Hearts()) levels.push_back(heart->HeartLevel());
        return levels;
    }
    // Also checks that each heart's sprite agrees with its completed flag, so a test that compares
    // the flags covers the drawing too. It has to be EXPECT here: a fatal ASSERT returns without a
    // value, which does not compile in a function that returns a vector.
    [[nodiscard]] std::vector<bool> Filled() const {
        std::vector<bool> filled;
        for (const auto& heart : hearts->Hearts()) {
            EXPECT_EQ(heart->heartImage->sprite, heart->IsCompleted() ? "heart_filled" : "heart_empty");
            filled.push_back(heart->IsCompleted());
        }
        return filled;
    }

    // Members are destroyed in reverse order, so the engine outlives the Ref and the stub declared
    // below it.
    platform::Engine engine;
    std::shared_ptr<employeestest::EmployeesStub> employees =
        std::make_shared<employeestest::EmployeesStub>();
    Ref<HeartsDisplayerWidget> hearts;
};

TEST_F(HeartsDisplayerWidgetTest, ALevelShowsItsEntrysHeartsFilledUpToTheEmployeesLevel) {
    // Level 3 is still below the first heart's 4, so the entry starts with its five hearts empty
    // and five to complete.
    hearts->Refresh(3);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(Filled(), std::vector<bool>(5, false));
    EXPECT_EQ(hearts->HeartsToComplete(), 5);
    // The other three entries are white, so red proves which entry the hearts were drawn from.
    EXPECT_EQ(hearts->Hearts().front()->heartImage->color, (platform::Color{1, 0, 0, 1}));

    hearts->Refresh(std::string("BARBER_NINA"));  // level 5: the last entry, two hearts reached
    EXPECT_EQ(hearts->EmployeeLevel(), 5);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 5, 6, 7, 8})) << "levels past the table use its last entry";
    EXPECT_EQ(Filled(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(hearts->HeartsToComplete(), 3);
    EXPECT_TRUE(hearts->IsMaxLevel());

    hearts->Refresh(1);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 3})) << "the row is rebuilt, not added to";
    EXPECT_EQ(Filled(), (std::vector<bool>{true, false, false}));
    // Starts far to the left so that the first heart passes; after that the strict comparison
    // fails if two hearts share a position or run backwards.
    float lastX = -1e9f;
    for (const auto& heart : hearts->Hearts()) {
        const float x = heart->gameObject()->GetComponent<platform::ui::RectTransform>()->anchoredPosition.x;
        EXPECT_GT(x, lastX) << "side by side";
        lastX = x;
    }
}

TEST_F(HeartsDisplayerWidgetTest, TheMainCharacterHasNoHearts) {
    // Fills the row first, so that the empty row below shows hearts being taken away and not
    // merely a row that was never filled.
    hearts->Refresh(3);
    ASSERT_FALSE(hearts->Hearts().empty());
    hearts->Refresh(std::string(HeartsDisplayerWidget::MAIN_CHARACTER_ID));
    EXPECT_TRUE(hearts->IsMainCharacter());
    EXPECT_TRUE(hearts->Hearts().empty());
    EXPECT_EQ(hearts->HeartsToComplete(), 0);
}

}  // namespace
}  // namespace salon::ui::widgets
