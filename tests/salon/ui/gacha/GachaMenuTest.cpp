// The card-pack result screen over a headless salon interface: each prized card shown in turn with its level
// climbing one step a second from before the pack to after it, the hearts and bonuses following, prizes
// without fragments skipped, and a result without any fragments never opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/ui/ButtonBase.h"
#include "modules/cards/CardModel.h"
#include "modules/cards/CardPackOpeningResult.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/menus/gacha/GachaMenuController.h"

namespace salon::ui::menus::gacha {
namespace {

using modules::cards::CardModel;
using modules::cards::CardPackOpeningResult;
using platform::Ref;

// Answers each asset request with a new sprite built from the name asked for, so a test can tell
// from an image which picture the portrait requested, and no picture has to exist on disk.
struct Sprites : core::assets::IAssetProvider {
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        return std::make_shared<platform::Sprite>(name);
    }
};

// Side stories of employees, played or not.
struct EmployeeStories : rules::IStorySystem {
    // Stories in the order they were added. Controllers are held by shared pointer, so the copies
    // returned by Stories still lead to the same models.
    StoryList list;
    // Adds an unplayed side story and returns the model that the stored controller holds too. A
    // test can keep the pointer and set played later, and the change is seen through the list
    // without adding the story again.
    std::shared_ptr<rules::StoryModel> Add(const std::string& id, const std::string& employee) {
        auto record = std::make_shared<rules::StoryStaticModel>();
        record->id = id;
        record->type = "Side";
        record->employee = employee;
        auto model = std::make_shared<rules::StoryModel>(record);
        // Only the model is given; the controller's other three arguments are null, so code under
        // test can rely on nothing here beyond the model's own data.
        list.push_back(std::make_shared<rules::StoryController>(model, nullptr, nullptr, nullptr));
        return model;
    }
    StoryList Stories() const override { return list; }
    int LoveInterest() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    std::shared_ptr<rules::StoryController> Find(const std::string&) const override { return nullptr; }
    // Searches the list for real and returns the first match in order of adding, or null. Find,
    // FindAll and GetStoriesForEmployee answer empty whatever was added, so a widget that asked
    // through them would see no stories here.
    std::shared_ptr<rules::StoryController> FindFirst(const Predicate& predicate) const override {
        for (const auto& story : list)
            if (predicate(*story)) return story;
        return nullptr;
    }
    StoryList FindAll(const Predicate&) const override { return {}; }
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int) override {}
};

// Builds the whole screen by hand for each test: game records first, then the view and its
// widgets, then the controller that drives them. Tests open it with a made-up pack result, step
// the engine and read the labels, objects and recorded sounds.
class GachaMenuTest : public ::testing::Test {
  public:
    // Number of entries given to the hearts row, and so the last level it covers. A card that
    // starts at this level gets the single max-level heart instead of the row.
    static constexpr int kHeartLevels = 5;

    void SetUp() override {
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);
        // The first list holds the bonuses for the regular row, the second those for the extra
        // row, which depends on the employee's stories.
        AddEmployee("EMPLOYEE_ANA", {"BONUS_ANA_HAIR_MONEY"}, {"BONUS_ANA_SHAMPOO"});
        // Leo's bonus gets no record below. His only card comes with zero fragments, so it is
        // passed over before its bonus would be shown.
        AddEmployee("EMPLOYEE_LEO", {"BONUS_LEO_BEARD_MONEY"}, {});
        AddEmployee("EMPLOYEE_NINA", {"BONUS_NINA_HAIR_REPUTATION"}, {});
        // The values are indexed by level, starting with level 0: level 3 reads 0.06 and level 5
        // reads 0.08.
        AddBonus("BONUS_ANA_HAIR_MONEY", "EMPLOYEE_ANA", 1, {0, 0.05f, 0.05f, 0.06f, 0.06f, 0.08f});
        // This one begins at level 3, so its entries below that are zero and its multiplier is 1
        // at level 3 and 2 at level 4.
        AddBonus("BONUS_ANA_SHAMPOO", "EMPLOYEE_ANA", 3, {0, 0, 0, 0.02f, 0.02f, 0.03f});
        AddBonus("BONUS_NINA_HAIR_REPUTATION", "EMPLOYEE_NINA", 1, {0, 0.03f, 0.03f, 0.04f, 0.04f, 0.05f});
        // The view has to exist before the controller is given it, and the controller before the
        // view is given its listener, hence the order of the next steps. The UI system is
        // initialized last, once it has its controllers.
        BuildScreen();
        controller = std::make_shared<GachaMenuController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        view->InjectServices({.listener = controller, .gameData = gameData});
        rig.ui->SetControllers({controller});
        rig.ui->Initialize();
    }

    // Files an employee under its id, replacing one already there. The id is also the localization
    // key, so the names and labels expected by the tests come from the English tables.
    void AddEmployee(const std::string& id, std::vector<std::string> basic, std::vector<std::string> maxed) {
        auto record = std::make_shared<rules::VeskoPeopleStaticModel>();
        record->id = id;
        record->localizationKey = id;
        record->basicBonuses = std::move(basic);
        record->storyMaxedBonuses = std::move(maxed);
        gameData->people[id] = record;
    }
    // Files a bonus under its id. The link to an employee is written on both sides: here as
    // externalID, and in the employee's record as an entry in one of its bonus lists, so the two
    // must agree.
    void AddBonus(const std::string& id, const std::string& employee, int minLevel,
                  std::vector<float> values) {
        auto record = std::make_shared<rules::VeskoBonusStaticModel>();
        record->id = id;
        record->externalID = employee;
        record->maxLevel = 5;
        record->minLevelToApply = minLevel;
        record->bonus = std::move(values);
        gameData->bonuses[id] = record;
    }
    // A prize of the pack: the card as the pack left it.
    static std::shared_ptr<CardModel> Card(const std::string& id, int level) {
        auto definition = std::make_shared<modules::cards::CardStaticModel>();
        definition->id = id;
        // Above kHeartLevels, so that a card can go past the last hearts level, as the level 6
        // card does.
        definition->maxLevel = 10;
        auto card = std::make_shared<CardModel>(definition);
        card->id = id;
        // The level after the pack. The screen starts from this level less the fragments won:
        // level 5 with 2 fragments starts at 3.
        card->level = level;
        return card;
    }
    // Cards and fragments are passed separately and matched by id. A null card is allowed and
    // keeps its place in the list, and an amount of 0 stands for a card that gained nothing.
    static CardPackOpeningResult Result(std::vector<std::shared_ptr<CardModel>> cards,
                                        const std::vector<std::pair<std::string, int>>& fragments) {
        CardPackOpeningResult result("card_pack", std::move(cards));
        for (const auto& [id, amount] : fragments) result.AddFragments(id, amount);
        return result;
    }

    // Frames of 0.05 s.
    void Wait(float seconds) {
        // The small margin absorbs float rounding in the running sum, which could otherwise add a
        // frame and carry a check past a level change. Wait(0.1f) plays two frames and Wait(0)
        // plays none.
        for (float waited = 0; waited < seconds - 0.001f; waited += 0.05f) rig.engine.Step(0.05f);
    }
    // Opens the screen and plays its first frame, on which the card's animations are started.
    void Open(const CardPackOpeningResult& result) {
        // A failed ASSERT returns from this helper only, so a refused result skips Show and the
        // frame, while the calling test goes on.
        ASSERT_TRUE(controller->SetData(result));
        controller->Show();
        rig.engine.Step(0.05f);
    }
    // Looks for the view itself in the menu stack, which is a separate matter from whether its
    // game object is active.
    [[nodiscard]] bool IsOpen() const {
        return std::ranges::any_of(rig.ui->MenusStack(),
                                   [this](const auto& menu) { return menu.Get() == view.Get(); });
    }
    // Counts since the start of the test, not since the last Open, so a test that opens two cards
    // sees the sum of both.
    [[nodiscard]] long Played(const std::string& sound) const {
        return std::ranges::count(rig.sounds->played, sound);
    }
    // Takes a percentage, not a fraction: 18 for a bonus of 0.18. It uses the game's own
    // formatter, so expectations follow the number format of the tables.
    [[nodiscard]] std::string Percent(double value) const {
        return rules::MoneyUtils::ToReadableMoneyDelta(*localization, value) + "%";
    }
    [[nodiscard]] GachaCardInfoWidget& Info() const { return *view->gachaCardInfoWidget; }
    [[nodiscard]] std::string LevelShown() const { return Info().levelValue->text; }
    [[nodiscard]] int HeartsLevel() const { return Info().heartsDisplayerWidget->EmployeeLevel(); }
    // The scale of the level label, which the level-up animation changes and which is 1 at rest.
    [[nodiscard]] float LevelScale() const {
        return Info().levelValue->gameObject()->transform().localScale().x;
    }

    // Declared first, so it is destroyed after the other members, among them the view, which
    // refers to an object in its world.
    uitest::UiRig rig;
    // One instance shared by the view and the info widget, filled by AddEmployee and AddBonus.
    std::shared_ptr<game::VeskoGameStaticModel> gameData = std::make_shared<game::VeskoGameStaticModel>();
    std::shared_ptr<EmployeeStories> stories = std::make_shared<EmployeeStories>();
    std::shared_ptr<platform::Localization> localization =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    std::shared_ptr<GachaMenuController> controller;
    Ref<GachaMenu> view;

  private:
    // This and the other builders are private because each TEST_F body is a class derived from the
    // fixture: tests can use the finished screen but cannot add to it through these.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    Ref<platform::ui::Text> Text(const std::string& name, const Ref<platform::GameObject>& parent) {
        return Object(name, parent)->AddComponent<platform::ui::Text>();
    }
    void BuildScreen() {
        auto object = Object("GachaMenu", rig.root);
        // Switched off before the menu component is added, so the screen begins closed.
        object->SetActive(false);
        view = object->AddComponent<GachaMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);

        auto continueObject = Object("ContinueButton", object);
        view->continueButton = continueObject->AddComponent<core::ui::ButtonBase>();
        view->starParticles = Object("Stars", object)->AddComponent<framework::StarsParticleUIEffect>();
        for (int i = 0; i < 3; ++i)
            Object("Star" + std::to_string(i), view->starParticles->gameObject())
                ->AddComponent<platform::ui::Image>();

        auto portraitObject = Object("Portrait", object);
        auto portrait = portraitObject->AddComponent<GachaCardPortraitWidget>();
        portrait->InjectAssets(std::make_shared<Sprites>());
        auto picture = Object("Picture", portraitObject);
        // The base and face images hang under this group, so its alpha covers both of them. The
        // particle effect below is a child of the portrait object instead and stays outside the
        // fade.
        portrait->portrait = picture->AddComponent<platform::ui::CanvasGroup>();
        portrait->portraitBaseImage = Object("Base", picture)->AddComponent<platform::ui::Image>();
        portrait->portraitFaceImage = Object("Face", picture)->AddComponent<platform::ui::Image>();
        portrait->cardFx = Object("Fx", portraitObject)->AddComponent<platform::ui::ParticleEffect>();
        view->gachaCardPortraitWidget = portrait;

        auto infoObject = Object("Info", object);
        auto info = infoObject->AddComponent<GachaCardInfoWidget>();
        // The stories and game data are the fixture's own instances, so a story added or played
        // after this point reaches the widget. The sound recorder is the one the view has as well,
        // so Played counts the sounds of both.
        info->InjectServices({.stories = stories,
                              .sounds = rig.sounds,
                              .gameData = gameData,
                              .bonuses = std::make_shared<rules::EmployeesBonusService>(nullptr, nullptr),
                              .localization = localization});
        info->nameLabel = Text("Name", infoObject);
        info->levelValue = Text("Level", infoObject);
        info->regularStatLabel = Text("RegularLabel", infoObject);
        info->regularStatValue = Text("RegularValue", infoObject);
        info->extraStatLabel = Text("ExtraLabel", infoObject);
        info->extraStatValue = Text("ExtraValue", infoObject);
        auto heartsObject = Object("Hearts", infoObject);
        auto hearts = heartsObject->AddComponent<widgets::HeartsDisplayerWidget>();
        auto heartTemplate = Object("Heart", heartsObject);
        // The template is inactive because it is only the blueprint for the hearts of the row;
        // left active, it would stand as a heart of its own.
        heartTemplate->SetActive(false);
        auto heart = heartTemplate->AddComponent<widgets::HeartWidget>();
        heart->heartImage = heartTemplate->AddComponent<platform::ui::Image>();
        hearts->heartWidgetBlueprint = heart;
        hearts->heartsParent = Object("Row", heartsObject);
        // The levels all get the same entry, since the tests check only which level is set and
        // where the row ends, not how a heart looks.
        hearts->heartsInfoByLevel.assign(kHeartLevels, {1, 3, platform::Color::White()});
        info->heartsDisplayerWidget = hearts;
        // A sibling of the hearts object, not a child, so it can be shown while the row is
        // switched off.
        info->maxLevelHeart = Object("MaxLevelHeart", infoObject);
        view->gachaCardInfoWidget = info;
    }
};

// Two levels from three: 3, then 4 with the level-up sound half a second in, then 5 a second later; the
// hearts and the bonus follow at the same pace.
TEST_F(GachaMenuTest, ACardClimbsOneLevelASecondWithItsHeartsAndBonus) {
    // Level 5 with 2 fragments, so the climb starts at 3.
    Open(Result({Card("EMPLOYEE_ANA", 5)}, {{"EMPLOYEE_ANA", 2}}));
    EXPECT_EQ(Played("collect_truck_1"), 1) << "the card's sound, once, though the card was refreshed twice";
    EXPECT_EQ(Info().nameLabel->text, "Ana");
    EXPECT_EQ(view->gachaCardPortraitWidget->portraitBaseImage->sprite, "employee_ana_base");
    EXPECT_EQ(view->gachaCardPortraitWidget->portraitFaceImage->sprite, "employee_ana_happy");
    EXPECT_EQ(Info().regularStatLabel->text, "Haircut money:");

    struct Step {
        float at;  // seconds since the screen started its first frame
        const char* level;
        int hearts;
        long levelUps;
        double bonus;  // percent at the level shown: value at the level x (level - minimum + 1)
    };
    float waited = 0;
    // The times come in pairs just before and just after each change, at 0.5 and 1.5 seconds, and
    // the last row shows that the climb ends at 5. The bonuses are 0.06 x 3 = 18%, 0.06 x 4 = 24%
    // and 0.08 x 5 = 40%; levels 3 and 4 share a value, so the first rise comes from the
    // multiplier alone.
    for (const Step& step :
         {Step{0.0f, "3", 3, 0, 18}, Step{0.45f, "3", 3, 0, 18}, Step{0.55f, "4", 4, 1, 24},
          Step{1.45f, "4", 4, 1, 24}, Step{1.55f, "5", 5, 2, 40}, Step{3.0f, "5", 5, 2, 40}}) {
        // Plays only the time since the previous row, so the rows must be in ascending order: from
        // 0.45 to 0.55 is two frames.
        Wait(step.at - waited);
        waited = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_EQ(LevelShown(), step.level);
        EXPECT_EQ(HeartsLevel(), step.hearts);
        EXPECT_EQ(Played("lvl_up"), step.levelUps);
        EXPECT_EQ(Info().regularStatValue->text, Percent(step.bonus));
    }
    EXPECT_FLOAT_EQ(LevelScale(), 1.0f) << "the values settle back";
    EXPECT_TRUE(view->gachaCardPortraitWidget->cardFx->playCount() > 0) << "the portrait burst its particles";
    EXPECT_FLOAT_EQ(view->gachaCardPortraitWidget->portrait->alpha, 1.0f) << "and faded in";
}

// Level 6 with 1 fragment starts at 5, which is already the last hearts level, so the heart
// replaces the row from the first frame.
TEST_F(GachaMenuTest, ACardAlreadyAtTheLastHeartsLevelShowsTheMaxLevelHeart) {
    Open(Result({Card("EMPLOYEE_ANA", kHeartLevels + 1)}, {{"EMPLOYEE_ANA", 1}}));
    EXPECT_FALSE(Info().heartsDisplayerWidget->gameObject()->activeSelf());
    EXPECT_TRUE(Info().maxLevelHeart->activeSelf());

    // The same view is opened again, so the second half checks that both objects are switched back
    // and not left as the first card set them. This card starts at level 1.
    controller->HideMenu();
    rig.Steps();
    Open(Result({Card("EMPLOYEE_ANA", 2)}, {{"EMPLOYEE_ANA", 1}}));
    EXPECT_TRUE(Info().heartsDisplayerWidget->gameObject()->activeSelf()) << "a card below it shows its row";
    EXPECT_FALSE(Info().maxLevelHeart->activeSelf());
}

// A prize without a card and one whose card gained nothing are passed over; Continue after the last card
// closes the screen.
TEST_F(GachaMenuTest, ContinueSkipsPrizesWithoutFragmentsAndClosesAfterTheLast) {
    // Only the first and last of the four prizes can be shown: the second has no card and the
    // third has 0 fragments.
    Open(Result({Card("EMPLOYEE_ANA", 1), nullptr, Card("EMPLOYEE_LEO", 3), Card("EMPLOYEE_NINA", 2)},
                {{"EMPLOYEE_ANA", 1}, {"EMPLOYEE_LEO", 0}, {"EMPLOYEE_NINA", 2}}));
    rig.Steps();
    ASSERT_TRUE(view->IsVisible);
    EXPECT_EQ(view->CardModel()->id, "EMPLOYEE_ANA");

    // The click travels from the view to the controller, its listener, which picks the next prize.
    view->continueButton->onClick.Invoke();
    rig.Steps();
    // The index counts the skipped prizes too, so the second card shown is at 3, not 1.
    EXPECT_EQ(controller->CurrentPrizeIndex(), 3);
    EXPECT_EQ(view->CardModel()->id, "EMPLOYEE_NINA");
    EXPECT_EQ(view->TotalFragmentsObtainedInGacha(), 2);
    // Level 2 with 2 fragments starts from 0.
    EXPECT_EQ(LevelShown(), "0") << "from the level before the pack";
    EXPECT_TRUE(IsOpen());

    view->continueButton->onClick.Invoke();
    rig.Steps();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

// Closing mid-step leaves the values where they are and plays nothing more; the next card starts its own
// animation from its first level at rest.
TEST_F(GachaMenuTest, ClosingMidAnimationStopsItAndTheNextCardStartsAfresh) {
    Open(Result({Card("EMPLOYEE_ANA", 5)}, {{"EMPLOYEE_ANA", 2}}));
    // After the first change at 0.5 seconds and before the second at 1.5, so exactly one level-up
    // has sounded.
    Wait(0.6f);
    ASSERT_EQ(LevelShown(), "4");
    controller->HideMenu();
    // Gives the closing time to finish before the scale is read.
    Wait(0.25f);
    ASSERT_FALSE(IsOpen());
    const float scaleWhenClosed = LevelScale();
    // Long enough for the second level-up to have come, had the climb kept running after the
    // screen closed.
    Wait(2.0f);
    EXPECT_EQ(LevelShown(), "4");
    EXPECT_EQ(Played("lvl_up"), 1);
    EXPECT_FLOAT_EQ(LevelScale(), scaleWhenClosed) << "stopped where it was";

    Open(Result({Card("EMPLOYEE_NINA", 2)}, {{"EMPLOYEE_NINA", 1}}));
    EXPECT_EQ(LevelShown(), "1");
    // The label may have been left at another scale by the interrupted card, so this checks that
    // opening resets it.
    EXPECT_FLOAT_EQ(LevelScale(), 1.0f);
    Wait(0.55f);
    EXPECT_EQ(LevelShown(), "2");
    // One from the first card and one from this one.
    EXPECT_EQ(Played("lvl_up"), 2);
}

// The extra row is the story-maxed bonus once the employee's stories are all played; hidden before.
TEST_F(GachaMenuTest, TheExtraRowWaitsForTheEmployeesStoriesToBePlayed) {
    const auto story = stories->Add("SIDE_ANA_1", "EMPLOYEE_ANA");
    // A played story of another employee, which must not bring out Ana's extra row.
    stories->Add("SIDE_NINA_1", "EMPLOYEE_NINA")->played = true;
    // The card starts at level 3, where the shampoo bonus already applies, so the unplayed story
    // is the only thing that hides the row.
    Open(Result({Card("EMPLOYEE_ANA", 4)}, {{"EMPLOYEE_ANA", 1}}));
    EXPECT_FALSE(Info().extraStatLabel->gameObject()->activeSelf());
    EXPECT_FALSE(Info().extraStatValue->gameObject()->activeSelf());

    controller->HideMenu();
    rig.Steps();
    // Changed between two openings, because the test expects the row to appear when the card is
    // shown again.
    story->played = true;
    Open(Result({Card("EMPLOYEE_ANA", 4)}, {{"EMPLOYEE_ANA", 1}}));
    EXPECT_TRUE(Info().extraStatLabel->gameObject()->activeSelf());
    EXPECT_EQ(Info().extraStatLabel->text, "Shampoo:");
    EXPECT_EQ(Info().extraStatValue->text, Percent(2 * 1)) << "0.02 at level 3, its first level";
    // Past the first change, so the card is at level 4 and the multiplier is 2.
    Wait(0.55f);
    EXPECT_EQ(Info().extraStatValue->text, Percent(2 * 2)) << "and grows with the level";
}

// Nothing to show: the result is refused and the screen stays closed, with no card and no sound.
TEST_F(GachaMenuTest, AResultWithoutFragmentsIsRefusedAndOpensNothing) {
    // SetData is called directly in this test, since Open asserts that the result is accepted.
    const auto result = Result({nullptr, Card("EMPLOYEE_ANA", 2)}, {{"EMPLOYEE_ANA", 0}});
    EXPECT_FALSE(controller->SetData(result));
    // A pack without prizes is refused just like one whose prizes gained nothing.
    EXPECT_FALSE(controller->SetData(Result({}, {})));
    rig.Steps();
    EXPECT_FALSE(IsOpen());
    // The refusal comes before the view is handed a card.
    EXPECT_EQ(view->CardModel(), nullptr);
    EXPECT_EQ(Played("collect_truck_1"), 0);
    EXPECT_TRUE(rig.sounds->played.empty()) << "no closing either";
}

}  // namespace
}  // namespace salon::ui::menus::gacha
