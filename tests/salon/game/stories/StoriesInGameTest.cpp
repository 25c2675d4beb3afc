// The stories in the booted game: the story system is bound in the game scene and loaded from the save, so
// reputation stops at the next unplayed main chapter's need.

#include <gtest/gtest.h>

#include "core/app/Application.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/stories/IStorySystem.h"

namespace {

TEST(StoriesInGame, AReturningPlayersReputationGrowsUpToTheNextUnplayedChapter) {
    gametest::LocalGameRig rig;
    ASSERT_TRUE(rig.started);
    // Saved with chapter 1 (50 reputation) played and 80 reputation; chapter 2 needs 200.
    ASSERT_TRUE(gametest::WriteLocalSaveSavedNow(gametest::kReturningPlayerSave, rig.options.dataDir));
    core::app::Application application(rig.options, rig.connection.Registration());
    ASSERT_TRUE(application.Boot());
    ASSERT_TRUE(gametest::FramesUntilGameplay(application));

    const auto container = gametest::GameContainer(application);
    ASSERT_NE(container, nullptr);
    const auto stories = container->TryResolve<salon::rules::IStorySystem>();
    ASSERT_NE(stories, nullptr);
    ASSERT_NE(stories->Find("MAIN_CHAPTER_1"), nullptr);
    EXPECT_TRUE(stories->Find("MAIN_CHAPTER_1")->IsPlayed());
    EXPECT_FALSE(stories->Find("MAIN_CHAPTER_2")->IsPlayed());

    const auto currency = container->TryResolve<salon::rules::ICurrencyService>();
    ASSERT_NE(currency, nullptr);
    const int start = currency->ReputationAmount();
    ASSERT_EQ(start, 80);
    // What a client's payment adds.
    currency->AddReputation(30, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    EXPECT_EQ(currency->ReputationAmount(), 110);
    EXPECT_FALSE(currency->MaxReputationReached());
    currency->AddReputation(500, "ClientAttended", salon::rules::eCurrencyConcept::Client);
    EXPECT_EQ(currency->ReputationAmount(), 200);
    EXPECT_TRUE(currency->MaxReputationReached());
}

}  // namespace
