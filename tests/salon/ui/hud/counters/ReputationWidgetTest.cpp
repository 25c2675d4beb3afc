/*
 * Checks how the reputation bar, label, icon and win effect follow the player's reputation and the
 * next unplayed main chapter. A test fills the story list, creates the widget and then refreshes
 * it with one reputation after another. The widget reads a wallet and a story system bound in the
 * rig's container, so changing those two shared objects is how a test changes what the widget
 * sees.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/ui/hud/HudRig.h"
#include "salon/ui/hud/counters/ReputationWidget.h"

namespace salon::ui::hud {
namespace {

using Reputation = hudtest::Wallet;

// Stories in game-data order.
struct Chapters : rules::IStorySystem {
    StoryList list;
    // Builds a story from the three record fields these tests need and returns its controller, so
    // that a test can later mark the chapter as played through its model.
    std::shared_ptr<rules::StoryController> Add(const std::string& id, const std::string& type, int needed) {
        auto record = std::make_shared<rules::StoryStaticModel>();
        record->id = id;
        record->type = type;
        record->resourceNeeded = needed;
        list.push_back(std::make_shared<rules::StoryController>(std::make_shared<rules::StoryModel>(record),
                                                                nullptr, nullptr, nullptr));
        return list.back();
    }
    StoryList Stories() const override { return list; }
    int LoveInterest() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    std::shared_ptr<rules::StoryController> Find(const std::string&) const override { return nullptr; }
    // Walks the list in the order of Add and stops at the first match, so chapters must be added
    // in playing order. With chapters 1 and 2 both unplayed, a search for an unplayed main one
    // gives chapter 1.
    std::shared_ptr<rules::StoryController> FindFirst(const Predicate& predicate) const override {
        for (const auto& story : list)
            if (predicate(*story)) return story;
        return nullptr;
    }
    // The predicate is not applied here: the caller gets the whole list, side story included.
    StoryList FindAll(const Predicate&) const override { return list; }
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int) override {}
};

struct ReputationWidgetTest : ::testing::Test {
    hudtest::HudRig rig;
    std::shared_ptr<Reputation> currency = std::make_shared<Reputation>();
    std::shared_ptr<Chapters> stories = std::make_shared<Chapters>();
    platform::Ref<ReputationWidget> widget;

    ReputationWidgetTest() {
        // It stands first in the list and needs only 5, so if it counted, the first test would
        // read 40/5 with a full bar and not 40/100.
        stories->Add("SIDE_ANA_1", "Side", 5);  // side stories never set the bar
        rig.container.Bind<rules::ICurrencyService>().FromInstance(
            std::shared_ptr<rules::ICurrencyService>(currency));
        rig.container.Bind<rules::IStorySystem>().FromInstance(std::shared_ptr<rules::IStorySystem>(stories));
    }

    // Built and initialised with the reputation of the moment.
    void Create() {
        widget = rig.Widget<ReputationWidget>("Reputation");
        const auto object = widget->gameObject();
        widget->reputationSlider = rig.Child<platform::ui::Slider>(object, "Bar");
        widget->reputationLabel = rig.Child<platform::ui::Text>(object, "Label");
        widget->winReputationFx = rig.Child<platform::ui::ParticleEffect>(object, "WinFx");
        widget->icon = rig.Child<platform::ui::Image>(object, "Icon");
        widget->Initialize();
    }

    // The wallet is changed first, since the widget reads the reputation from it during Refresh.
    void Refresh(int reputation) {
        currency->reputation = reputation;
        widget->Refresh();
    }
    std::string Icon() const { return widget->icon->sprite; }
    float Bar() const { return widget->reputationSlider->value(); }
    std::string Label() const { return widget->reputationLabel->text; }
};

TEST_F(ReputationWidgetTest, AtTheNextChaptersRequirementTheBarIsFullWithTheMaxIcon) {
    stories->Add("MAIN_CHAPTER_1", "Main", 100);
    Create();
    Refresh(40);
    EXPECT_EQ(Label(), "40/100");
    // 40 of the 100 needed is 0.4. The requirement itself, 100, already counts as reached in the
    // next step.
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_FALSE(widget->ReachedMaxReputation());

    Refresh(100);
    EXPECT_EQ(Icon(), "icon_reputation_max");
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Label(), "100/100");
    EXPECT_TRUE(widget->ReachedMaxReputation());
}

TEST_F(ReputationWidgetTest, BelowTheNextRequirementAfterMaxTheNormalIconAndTheNewFractionComeBack) {
    // The controller is kept so that the chapter can be marked as played halfway through the test.
    const auto first = stories->Add("MAIN_CHAPTER_1", "Main", 100);
    stories->Add("MAIN_CHAPTER_2", "Main", 400);
    Create();
    Refresh(100);
    ASSERT_TRUE(widget->ReachedMaxReputation());

    first->Model()->played = true;  // the chapter is played: the next one's requirement applies
    // The reputation has not changed; only the requirement has, from 100 to 400, so the full bar
    // drops to 100 / 400 = 0.25.
    Refresh(100);
    EXPECT_EQ(Icon(), "icon_reputation");
    EXPECT_FLOAT_EQ(Bar(), 0.25f);
    EXPECT_EQ(Label(), "100/400");
    EXPECT_FALSE(widget->ReachedMaxReputation());
}

TEST_F(ReputationWidgetTest, WithEveryMainChapterPlayedTheLabelReadsTheUpperCasedMaxText) {
    stories->Add("MAIN_CHAPTER_1", "Main", 100)->Model()->played = true;
    Create();
    // With no chapter left there is no requirement to compare with, so even a reputation of 0
    // shows the maximum.
    for (const int reputation : {0, 100, 5000}) {
        Refresh(reputation);
        EXPECT_EQ(Label(), "MAX") << reputation;
        EXPECT_EQ(Icon(), "icon_reputation_max");
        EXPECT_FLOAT_EQ(Bar(), 1.0f);
        EXPECT_TRUE(widget->ReachedMaxReputation());
    }
}

TEST_F(ReputationWidgetTest, TheWinEffectPlaysOnlyAboveTheHighestReputationSeen) {
    stories->Add("MAIN_CHAPTER_1", "Main", 1000);
    currency->reputation = 50;
    Create();  // 50 is the mark from the start
    const struct {
        int reputation;
        int plays;
    } steps[] = {{50, 0}, {80, 1}, {20, 1}, {60, 1}, {81, 2}};
    for (const auto& step : steps) {
        Refresh(step.reputation);
        EXPECT_EQ(widget->winReputationFx->playCount(), step.plays) << step.reputation;
        widget->winReputationFx->Stop();  // a playing effect would not start again
    }
}

TEST_F(ReputationWidgetTest, AChapterThatNeedsNothingShowsAFullBar) {
    stories->Add("MAIN_CHAPTER_1", "Main", 0);
    Create();
    Refresh(0);
    // A plain fraction would be 0 / 0 here. The bar has to treat a requirement of 0 as already
    // met.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Label(), "0/0");
}

}  // namespace
}  // namespace salon::ui::hud
