/*
 * Drives the story listener through hand-made ports and reads the outcome from a shared log of
 * call strings, a save counter and a statistic kept per employee. Story() puts a chapter's record
 * into the list behind the listener's staticModels port, so chapters must be registered before the
 * report that depends on them. The tests then report an unlock or a finished play and compare what
 * was logged. The last test stands apart: it toggles a character's seen mark over statistics of
 * its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modules/statistics/StatisticsSystem.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/game/cutscenes/CutSceneDoubles.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/stories/StoryEventsListener.h"
#include "salon/game/stories/StoryStaticModelsService.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/stories/StoryStaticModel.h"

namespace {

using salon::game::StoryEventsListener;
using salon::rules::StoryController;
using salon::rules::StoryModel;
using salon::rules::StoryStaticModel;

struct Records : salon::rules::Secondary::IStoryStaticModelsService {
    std::vector<std::shared_ptr<const StoryStaticModel>> records;
    [[nodiscard]] std::vector<std::shared_ptr<const StoryStaticModel>> GetStaticModels() const override {
        return records;
    }
    // Finds nothing for any id, so the listener can learn about chapters here through the full
    // list alone.
    [[nodiscard]] std::shared_ptr<const StoryStaticModel> FindStoryStaticModel(
        const std::string&) const override {
        return nullptr;
    }
};

// Member order matters: calls comes before the screens that write to it, and the engine before the
// root object made in its world. The listener is last, so it is destroyed first, while what its
// ports reach is still there. Those ports capture this, so a rig must stay where it was
// constructed.
struct StoryRig {
    cutscenetest::Calls calls;
    std::shared_ptr<modules::statistics::StatisticsSystem> statisticsSystem =
        std::make_shared<modules::statistics::StatisticsSystem>();
    std::shared_ptr<salon::game::statistics::VeskoStatisticsService> statistics =
        std::make_shared<salon::game::statistics::VeskoStatisticsService>(statisticsSystem);
    std::shared_ptr<cutscenetest::CountingSave> save = std::make_shared<cutscenetest::CountingSave>();
    std::shared_ptr<cutscenetest::RecordingScreens> screens =
        std::make_shared<cutscenetest::RecordingScreens>(calls);
    std::shared_ptr<Records> records = std::make_shared<Records>();
    platform::Engine engine;
    platform::Ref<salon::game::root::GameSystem> root =
        engine.world().CreateGameObject("GameRoot")->AddComponent<salon::game::root::GameSystem>();
    std::unique_ptr<StoryEventsListener> listener;

    StoryRig() {
        StoryEventsListener::Ports ports;
        ports.gameSystem = root;
        ports.statistics = statistics;
        ports.saveService = save;
        ports.staticModels = records;
        ports.screens = [this] { return screens.get(); };
        // Both tutorial gates log the attempt and answer false, so the log shows the order of
        // attempts while no tutorial gets in the way.
        ports.tryStartAnyTutorial = [this] {
            calls.push_back("gate:any");
            return false;
        };
        ports.tryStartSideStoryTutorial = [this] {
            calls.push_back("gate:side");
            return false;
        };
        listener = std::make_unique<StoryEventsListener>(std::move(ports));
    }

    // The controller and the list share one record. The other three collaborators are null, so a
    // test may use the story only in ways that do not need them. The employee defaults to ANA,
    // which is why the tests read the unlock statistic under that name.
    StoryController Story(const std::string& id, const std::string& type, int resourceNeeded,
                          const std::string& employee = "ANA") {
        auto record = std::make_shared<StoryStaticModel>();
        record->id = id;
        record->type = type;
        record->employee = employee;
        record->resourceNeeded = resourceNeeded;
        records->records.push_back(record);
        return StoryController(std::make_shared<StoryModel>(record), nullptr, nullptr, nullptr);
    }
    [[nodiscard]] int Notices() const {
        return static_cast<int>(std::ranges::count_if(
            calls, [](const std::string& call) { return call.starts_with("ui:notice:icon_dialogue"); }));
    }
};

// The story system reports a playable chapter at every refresh: only the first report of a chapter past
// the character's last announced one is announced and saved.
TEST(StoryEventsListener, AnnouncesEachNewChapterOnce) {
    StoryRig rig;
    auto first = rig.Story("SIDE_ANA_1", "Side", 0);
    auto second = rig.Story("SIDE_ANA_2", "Side", 0);

    rig.listener->OnStoryUnlocked(first);
    // The repeat of the same chapter finds ANA's statistic already at 1: it adds no notice and no
    // save, though it still refreshes the HUD.
    rig.listener->OnStoryUnlocked(first);
    EXPECT_EQ(rig.Notices(), 1);
    EXPECT_EQ(rig.save->saves, 1);
    EXPECT_EQ(rig.statistics->GetStoryUnlocked("ANA"), 1);
    EXPECT_TRUE(std::ranges::find(rig.calls, "ui:notice:icon_dialogue:UI_NEW_STORY:alert") !=
                rig.calls.end());
    // Every report refreshes the HUD.
    EXPECT_EQ(std::ranges::count(rig.calls, "ui:refresh-hud"), 2);

    rig.listener->OnStoryUnlocked(second);
    EXPECT_EQ(rig.Notices(), 2);
    EXPECT_EQ(rig.statistics->GetStoryUnlocked("ANA"), 2);
}

TEST(StoryEventsListener, AChapterUnlockedDuringACutSceneIsAnnouncedButNotSaved) {
    StoryRig rig;
    auto chapter = rig.Story("SIDE_ANA_1", "Side", 0);
    rig.root->ResumeCutscene();
    // The cut-scene has to be running before the report. The statistic still moves from 0 to 1, so
    // the announcement is remembered there even though no save is requested.
    rig.listener->OnStoryUnlocked(chapter);
    EXPECT_EQ(rig.Notices(), 1);
    EXPECT_EQ(rig.save->saves, 0);
    EXPECT_EQ(rig.statistics->GetStoryUnlocked("ANA"), 1);
}

TEST(StoryEventsListener, OnlyTheMainChapterWithTheHighestNeedShowsTheMaximumReputationPopup) {
    StoryRig rig;
    auto top = rig.Story("MAIN_CHAPTER_3", "Main", 900);
    auto middle = rig.Story("MAIN_CHAPTER_2", "Main", 400);
    // 5000 is the largest number in the list, but it belongs to a side story. The popup compares
    // main chapters among themselves: 400 loses to 900, and 900 is the highest.
    auto side = rig.Story("SIDE_ANA_9", "Side", 5000);

    for (auto* story : {&middle, &side}) rig.listener->OnStoryFinishPlay(*story);
    EXPECT_TRUE(
        std::ranges::none_of(rig.calls, [](const std::string& c) { return c.starts_with("ui:popup:"); }));
    rig.listener->OnStoryFinishPlay(top);
    EXPECT_EQ(rig.calls.back(), "ui:popup:UI_MAX_REPUTATION_TITLE:icon_reputation_max");
}

// An unlocked chapter tries any due tutorial before the HUD refresh; a finished one tries any, then the
// side-story tutorial alone.
TEST(StoryEventsListener, UnlockingAndFinishingAChapterTryTheTutorialGateInTurn) {
    StoryRig rig;
    auto chapter = rig.Story("MAIN_CHAPTER_1", "Main", 50);
    // Wanted for its record alone: with 200 in the list, chapter 1 at 50 is not the highest need.
    rig.Story("MAIN_CHAPTER_2", "Main", 200);
    // Picks the gate and HUD calls in order, then empties the log, so the next check sees just
    // what followed this one.
    const auto gateAndHud = [&rig] {
        std::vector<std::string> seen;
        for (const auto& call : rig.calls)
            if (call.starts_with("gate:") || call == "ui:refresh-hud") seen.push_back(call);
        rig.calls.clear();
        return seen;
    };
    rig.listener->OnStoryUnlocked(chapter);
    EXPECT_EQ(gateAndHud(), (std::vector<std::string>{"gate:any", "ui:refresh-hud"}));
    rig.listener->OnStoryFinishPlay(chapter);
    EXPECT_EQ(gateAndHud(), (std::vector<std::string>{"gate:any", "ui:refresh-hud", "gate:side"}));
}

TEST(StoryNewCharacterDiscoveredService, ACharacterCanBeMarkedSeenAndUnseenAgain) {
    const auto statistics = std::make_shared<salon::game::statistics::VeskoStatisticsService>(
        std::make_shared<modules::statistics::StatisticsSystem>());
    salon::game::StoryNewCharacterDiscoveredService service(statistics);
    salon::rules::StoryCharacterStaticModel character;
    character.id = "ANA";
    // With nothing stored a character counts as unchecked, the same answer as after an explicit
    // false below.
    EXPECT_TRUE(service.IsStoryCharacterUnchecked(character));
    service.SetStoryCharacterAsChecked(character, true);
    EXPECT_FALSE(service.IsStoryCharacterUnchecked(character));
    service.SetStoryCharacterAsChecked(character, false);
    EXPECT_TRUE(service.IsStoryCharacterUnchecked(character));
}

}  // namespace
