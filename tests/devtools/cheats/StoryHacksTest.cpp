// The story cheats over the game data's stories: "MAIN_CHAPTER_5", a character's next story, every main
// chapter and the love interest; without a story system the commands say they have nothing to act on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/cheats/CheatsGameRig.h"
#include "devtools/cheats/StoryHacks.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/ContextCommands.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/stories/Secondary/IStoryEventsListener.h"
#include "salon/rules/stories/Secondary/IStoryStaticModelsService.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/stories/StorySystem.h"

namespace {

using devtools::cheats::StoryHacks;
using Names = std::vector<std::string>;

// Keeps the ids of finished stories in the order in which the events arrive. The other two events
// are overridden with empty bodies because the tests do not look at them.
struct FinishedStories final : salon::rules::Secondary::IStoryEventsListener {
    Names finished;
    void OnStoryUnlocked(salon::rules::StoryController&) override {}
    void OnStoryStartPlay(salon::rules::StoryController&) override {}
    void OnStoryFinishPlay(salon::rules::StoryController& story) override {
        finished.push_back(story.StaticModel().id);
    }
};

// Lets the story system read its stories from the game data. Both methods go through `data`, so it
// must be set before the system first asks for a model.
struct GameDataStories final : salon::rules::Secondary::IStoryStaticModelsService {
    std::shared_ptr<salon::game::VeskoGameStaticModel> data;
    std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> GetStaticModels() const override {
        std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> records;
        for (const auto& [id, record] : data->stories) records.push_back(record);
        return records;
    }
    std::shared_ptr<const salon::rules::StoryStaticModel> FindStoryStaticModel(
        const std::string& id) const override {
        return data->GetStory(id);
    }
};

// The cheats in a container below the game scene's that binds a story system over the game data.
class StoryHacksTest : public cheatstest::CheatsGameTest {
  public:
    // Builds a story system of its own over the game data and offers it to the cheats in a child
    // container. The order matters: the data is set before the system is initialized, and the
    // system is bound before the cheats are injected.
    void SetUp() override {
        CheatsGameTest::SetUp();
        if (HasFatalFailure()) return;
        auto records = std::make_shared<GameDataStories>();
        records->data = container->TryResolve<salon::game::VeskoGameStaticModel>();
        ASSERT_TRUE(records->data);
        // The factory gets null for its first two collaborators and the recording listener as the
        // third, so stories finished by the cheats end up in `listener`.
        stories = std::make_shared<salon::rules::StorySystem>(
            std::make_shared<salon::rules::StoryControllerFactory>(nullptr, nullptr, listener), records);
        stories->Initialize();
        scene = std::make_unique<platform::DiContainer>(container.get());
        scene->Bind<salon::rules::IStorySystem>().FromInstance(stories);
        scene->Finalize();
        // Place is not used here, because it would inject the cheats from the game scene's
        // container and not from the child that binds this story system.
        hacks = application->engine().world().CreateGameObject("StoryHacks")->AddComponent<StoryHacks>();
        scene->Inject(hacks);
    }
    // Lists played stories in the system's own order, not in the order they were finished; the
    // listener keeps that one. Comparing the two tells which stories changed and when.
    [[nodiscard]] Names Played() const {
        Names played;
        for (const auto& story : stories->Stories())
            if (story->IsPlayed()) played.push_back(story->StaticModel().id);
        return played;
    }

    // Created with the fixture, so it already exists when SetUp passes it to the factory.
    std::shared_ptr<FinishedStories> listener = std::make_shared<FinishedStories>();
    std::shared_ptr<salon::rules::StorySystem> stories;
    // Built on a raw pointer to the game scene's container. As a member of the derived class it is
    // destroyed before the base's members, so the child goes before its parent.
    std::unique_ptr<platform::DiContainer> scene;
    platform::Ref<StoryHacks> hacks;
};

TEST_F(StoryHacksTest, OffersACommandPerStoryCharacterNamedAfterIt) {
    EXPECT_EQ(platform::ContextCommandLabels(*hacks),
              (Names{"Complete story", "Complete You story", "Complete Ana story", "Complete Leo story",
                     "Complete Nina story", "Complete All Main Story", "Set Love Interest"}));
}

TEST_F(StoryHacksTest, CompleteStoryFinishesTheFifthChapterAndTellsTheListener) {
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Complete story"));
    EXPECT_EQ(Played(), (Names{"MAIN_CHAPTER_5"}));
    // The state alone is not enough: finishing must also go through the event, and exactly once.
    EXPECT_EQ(listener->finished, (Names{"MAIN_CHAPTER_5"}));
}

TEST_F(StoryHacksTest, ACharactersCommandFinishesItsNextStoryAndNothingOnceAllArePlayed) {
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Complete Ana story"));
    EXPECT_EQ(Played(), (Names{"SIDE_ANA_1"}));
    // Ana's one story is already played, so the repeat must neither finish it again nor move on to
    // another character's story.
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Complete Ana story"));
    EXPECT_EQ(listener->finished, (Names{"SIDE_ANA_1"})) << "Ana has no other story";

    // The main character's chapters carry no employee in the game data; they are its stories all the same.
    hacks->CompleteStory(StoryHacks::MAIN_CHARACTER);
    // Each call takes the next unplayed chapter, so two calls finish chapters 1 and 2.
    hacks->CompleteStory(StoryHacks::MAIN_CHARACTER);
    // SIDE_ANA_1 was finished first but comes last here, because Played follows the system's
    // order.
    EXPECT_EQ(Played(), (Names{"MAIN_CHAPTER_1", "MAIN_CHAPTER_2", "SIDE_ANA_1"}));
}

TEST_F(StoryHacksTest, CompleteAllMainStoryFinishesEveryUnplayedChapterInTableOrder) {
    // Without an argument this finishes chapter 5, which leaves a gap for the command below to
    // step over.
    hacks->CompleteStory();
    // Forgets chapter 5, so the list compared below holds just what the next command finishes:
    // chapters 1 to 8 without the fifth, seven in total.
    listener->finished.clear();
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Complete All Main Story"));
    EXPECT_EQ(listener->finished,
              (Names{"MAIN_CHAPTER_1", "MAIN_CHAPTER_2", "MAIN_CHAPTER_3", "MAIN_CHAPTER_4", "MAIN_CHAPTER_6",
                     "MAIN_CHAPTER_7", "MAIN_CHAPTER_8"}));
    // The side stories must stay unplayed, since the command covers the main chapters alone.
    for (const char* side : {"SIDE_ANA_1", "SIDE_LEO_1", "SIDE_NINA_1"})
        EXPECT_FALSE(stories->Find(side)->IsPlayed()) << side;
}

TEST_F(StoryHacksTest, SetLoveInterestChoosesTheOneSetOnTheComponent) {
    // The command takes no argument; the choice is read from this field, so it has to be set
    // first. The story system then reports ELENA as the number 3.
    hacks->overrideLoveInterest = salon::rules::eLoveInterest::ELENA;
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Set Love Interest"));
    EXPECT_EQ(stories->LoveInterest(), 3);
}

TEST_F(StoryHacksTest, WithoutAStorySystemEveryCommandSaysItHasNothingToActOn) {
    platform::LogCapture log;
    // The game scene binds a story system: the bare cheats are injected by a container with its game data and
    // texts but no story system.
    platform::DiContainer empty;
    // This container has no parent, so a service that is not bound here cannot be found in the
    // game scene instead.
    empty.Bind<salon::game::VeskoGameStaticModel>().FromInstance(
        container->TryResolve<salon::game::VeskoGameStaticModel>());
    empty.Bind<platform::Localization>().FromInstance(container->TryResolve<platform::Localization>());
    empty.Finalize();
    const auto bare =
        application->engine().world().CreateGameObject("BareStoryHacks")->AddComponent<StoryHacks>();
    empty.Inject(bare);
    // Gives the component a frame after injection, as Place does, before its commands are used.
    Frames(1);
    for (const auto& label : platform::ContextCommandLabels(*bare)) platform::RunContextCommand(*bare, label);
    // One line per command: the bare cheats still offer their seven labels, and running each of
    // them must log the message once.
    EXPECT_EQ(log.Count("#STORY HACK# No story system in this scene: nothing to act on"), 7);
    // The fixture's own story system is still alive next to the bare cheats, and none of their
    // commands may reach it.
    EXPECT_EQ(listener->finished, Names{});
}

}  // namespace
