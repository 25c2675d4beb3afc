/*
 * Checks when a story character unlocks, counts as new, may be shown and stands for the chosen
 * love interest. The rig sets the real story system and characters service over fake records, so
 * finishing a story or choosing a love interest in the system changes what the service answers.
 * The last test needs no rig and goes through the conversions between numbers, names, genders and
 * speakers.
 */
#include <gtest/gtest.h>

#include <set>

#include "StoryFakes.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/stories/StoryCharactersService.h"

namespace storytest {
namespace {

// Plays both ports the service needs, which is why the rig passes the same object twice. The tests
// can then reach the records and the checked marks in one place.
struct Characters : Secondary::IStoryCharactersStaticModelsService,
                    Secondary::IStoryNewCharacterDiscoveredService {
    std::vector<std::shared_ptr<const StoryCharacterStaticModel>> records;
    std::set<std::string> checked;

    std::vector<std::shared_ptr<const StoryCharacterStaticModel>> GetStaticModels() const override {
        return records;
    }
    std::shared_ptr<const StoryCharacterStaticModel> FindStoryCharacterStaticModel(
        const std::string& id) const override {
        for (const auto& record : records) {
            if (record->id == id) return record;
        }
        return nullptr;
    }
    bool IsStoryCharacterUnchecked(const StoryCharacterStaticModel& character) const override {
        // Unchecked means absent from the set, so a character that was just added counts as new
        // without any setup.
        return !checked.contains(character.id);
    }
    void SetStoryCharacterAsChecked(const StoryCharacterStaticModel& character, bool isChecked) override {
        if (isChecked)
            checked.insert(character.id);
        else
            checked.erase(character.id);
    }
    // Appends, so the order of the Add calls fixes the positions by which the tests pick a record.
    void Add(std::string id, std::string story, bool visible) {
        auto record = std::make_shared<StoryCharacterStaticModel>();
        record->id = std::move(id);
        record->lockedByStory = std::move(story);
        record->isVisible = visible;
        records.push_back(record);
    }
};

struct Rig {
    std::shared_ptr<StoryRecords> stories = std::make_shared<StoryRecords>();
    std::shared_ptr<StorySystem> system = std::make_shared<StorySystem>(
        std::make_shared<StoryControllerFactory>(nullptr, nullptr, nullptr), stories);
    std::shared_ptr<Characters> characters = std::make_shared<Characters>();
    // Declared after characters and system because it is built from them.
    StoryCharactersService service{characters, characters, system};

    Rig() {
        stories->Add("MAIN_CHAPTER_1", "Main", 0);
        stories->Add("MAIN_CHAPTER_2", "Main", 0);
        // By position: records[0] is LOVE_INTEREST, records[1] is GRANDPA and records[2] is ELENA.
        // The tests use these indexes, so a new record belongs at the end.
        characters->Add("LOVE_INTEREST", "MAIN_CHAPTER_1", true);
        characters->Add("GRANDPA", "MAIN_CHAPTER_1", true);
        // The one record with isVisible false, and tied to the second chapter, which no test
        // finishes.
        characters->Add("ELENA", "MAIN_CHAPTER_2", false);
        // Called once the stories are in place, so that the system starts with both chapters.
        system->Initialize();
    }
};

TEST(StoryCharactersServiceTest, ACharacterUnlocksOnlyOnceItsStoryIsPlayed) {
    Rig rig;
    EXPECT_FALSE(rig.service.IsUnlocked("GRANDPA")) << "playable but not played";
    EXPECT_FALSE(rig.service.IsAnyNewStoryCharacterAvailable());
    rig.system->Find("MAIN_CHAPTER_1")->Finish();
    EXPECT_TRUE(rig.service.IsUnlocked("GRANDPA"));
    // Starts capturing just before the unknown id is asked for, so the message comes from that
    // call.
    platform::LogCapture capture;
    EXPECT_FALSE(rig.service.IsUnlocked("NOBODY"));
    EXPECT_TRUE(capture.Contains("Story character id = NOBODY not found. Check story characters."));
    EXPECT_TRUE(rig.service.IsAnyNewStoryCharacterAvailable());
    // GRANDPA was the only one left to count: ELENA is still locked by MAIN_CHAPTER_2, and
    // LOVE_INTEREST is unlocked and unchecked but does not count.
    rig.service.SetStoryCharacterAsChecked(*rig.characters->records[1], true);
    EXPECT_FALSE(rig.service.IsAnyNewStoryCharacterAvailable()) << "the LOVE_INTEREST record is never shown";
}

TEST(StoryCharactersServiceTest, TheChosenCandidateShowsAsTheLoveInterestRecordSays) {
    Rig rig;
    EXPECT_FALSE(rig.service.ProtagonistHasLoveInterest());
    EXPECT_FALSE(rig.service.IsChosenLoveInterestCharacter("ELENA"));
    // Written in lower case on purpose: the candidate's name is matched without regard to case.
    EXPECT_TRUE(rig.service.IsLoveInterestCharacterCandidate("elena"));
    EXPECT_FALSE(rig.service.IsLoveInterestCharacterCandidate("GRANDPA"));
    const auto& elena = *rig.characters->records[2];
    EXPECT_FALSE(rig.service.CheckCharacterVisibility(elena));

    rig.system->SetLoveInterest(static_cast<int>(eLoveInterest::ELENA));
    EXPECT_TRUE(rig.service.ProtagonistHasLoveInterest());
    EXPECT_TRUE(rig.service.IsChosenLoveInterestCharacter("ELENA"));
    // The record still says isVisible false. Being the chosen love interest is what makes it
    // visible now.
    EXPECT_TRUE(rig.service.CheckCharacterVisibility(elena));
    // The opposite case: this record has isVisible true and is hidden all the same.
    EXPECT_FALSE(rig.service.CheckCharacterVisibility(*rig.characters->records[0]));
    EXPECT_EQ(rig.service.GetLoveInterestCharacterModel(eLoveInterest::ELENA), rig.characters->records[2]);
    // CLARA is a valid value but the rig has no record for it, so the answer is null and callers
    // have to check.
    EXPECT_EQ(rig.service.GetLoveInterestCharacterModel(eLoveInterest::CLARA), nullptr);

    // 9 is outside the known values, which end at 4, and is treated as no choice even though a
    // valid one was set before.
    rig.system->SetLoveInterest(9);
    EXPECT_FALSE(rig.service.ProtagonistHasLoveInterest());
}

TEST(LoveInterestExtensionsTest, ValuesNamesGenderAndSpeaker) {
    struct Row {
        int value;
        eLoveInterest loveInterest;
        const char* gender;
        eDialogCharacterType speaker;
    };
    // Rows 5 and -1 lie just outside the range 0 to 4 and must give the same results as 0: NONE,
    // "_M" and no speaker.
    const Row rows[] = {
        {0, eLoveInterest::NONE, "_M", eDialogCharacterType::NONE},
        {1, eLoveInterest::TOMAS, "_M", eDialogCharacterType::TOMAS},
        {2, eLoveInterest::BRUNO, "_M", eDialogCharacterType::BRUNO},
        {3, eLoveInterest::ELENA, "_F", eDialogCharacterType::ELENA},
        {4, eLoveInterest::CLARA, "_F", eDialogCharacterType::CLARA},
        {5, eLoveInterest::NONE, "_M", eDialogCharacterType::NONE},
        {-1, eLoveInterest::NONE, "_M", eDialogCharacterType::NONE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const auto loveInterest = LoveInterestExtensions::ToLoveInterest(row.value);
        EXPECT_EQ(loveInterest, row.loveInterest);
        EXPECT_EQ(LoveInterestExtensions::GetLoveInterestGenderExtension(loveInterest), row.gender);
        EXPECT_EQ(CharacterTypeExtensions::ToDialogCharacterType(loveInterest), row.speaker);
    }
    EXPECT_EQ(LoveInterestExtensions::ToLoveInterest(std::string_view("clara")), eLoveInterest::CLARA);
    // Case is ignored but spaces are not: the trailing space makes the name unknown, which gives
    // NONE and no error.
    EXPECT_EQ(LoveInterestExtensions::ToLoveInterest(std::string_view("CLARA ")), eLoveInterest::NONE);
    // Pins the numbers of two values, so inserting or removing a speaker before them makes the
    // test fail.
    EXPECT_EQ(static_cast<int>(eDialogCharacterType::LOVE_INTEREST), 27);
    EXPECT_EQ(static_cast<int>(eDialogCharacterType::UNKNOWN_CHARACTER), 36);
    // The argument only selects the enum type; its value does not matter to the count of names.
    EXPECT_EQ(JsonEnumNames(eDialogCharacterType{}).size(), 46u);
}

}  // namespace
}  // namespace storytest
