/*
 * Answers each question by joining three services: the character records, the story system with
 * its played flags and chosen love interest, and the store of checked marks. Nothing is cached
 * here, so an answer follows the current state of those services, and each pointer is tested
 * before use. The search for a new character passes a record through visibility, then the unlock,
 * then the checked mark.
 */
#include "salon/rules/stories/StoryCharactersService.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/stories/LoveInterestExtensions.h"

namespace salon::rules {

StoryCharactersService::StoryCharactersService(
    std::shared_ptr<Secondary::IStoryCharactersStaticModelsService> staticModels,
    std::shared_ptr<Secondary::IStoryNewCharacterDiscoveredService> discovered,
    std::shared_ptr<IStorySystem> storySystem)
    : staticModels_(std::move(staticModels)),
      discovered_(std::move(discovered)),
      storySystem_(std::move(storySystem)) {}

eLoveInterest StoryCharactersService::ChosenLoveInterest() const {
    // The story system keeps the choice as a plain int. Without that system 0 is converted, the
    // number of eLoveInterest::NONE.
    return LoveInterestExtensions::ToLoveInterest(storySystem_ ? storySystem_->LoveInterest() : 0);
}

bool StoryCharactersService::ProtagonistHasLoveInterest() const {
    return ChosenLoveInterest() != eLoveInterest::NONE;
}

bool StoryCharactersService::IsUnlocked(const std::string& id) const {
    const auto record = staticModels_ ? staticModels_->FindStoryCharacterStaticModel(id) : nullptr;
    if (!record) {
        platform::Log::Error("Story character id = " + id + " not found. Check story characters.");
        return false;
    }
    if (!storySystem_) return false;
    // The lock opens on the played flag, not on CanBePlayed: a character whose story is within
    // reach but unplayed stays locked. So does one whose lockedByStory matches no story.
    const auto story = storySystem_->Find(record->lockedByStory);
    return story && story->IsPlayed();
}

std::shared_ptr<const StoryCharacterStaticModel> StoryCharactersService::GetLoveInterestCharacterModel(
    eLoveInterest loveInterest) const {
    if (!staticModels_) return nullptr;
    // The enum name doubles as the record id, so TOMAS looks up the record "TOMAS". NONE is a
    // listed name too and is looked up like the others.
    const auto name = platform::NameOf(JsonEnumNames(loveInterest), loveInterest, "");
    return name.empty() ? nullptr : staticModels_->FindStoryCharacterStaticModel(std::string(name));
}

bool StoryCharactersService::IsLoveInterestCharacterCandidate(const std::string& characterId) const {
    return LoveInterestExtensions::ToLoveInterest(characterId) != eLoveInterest::NONE;
}

bool StoryCharactersService::IsChosenLoveInterestCharacter(const std::string& characterId) const {
    const auto candidate = LoveInterestExtensions::ToLoveInterest(characterId);
    // The NONE test is needed because an ordinary character converts to NONE, which would equal
    // the choice while no love interest is chosen.
    return candidate != eLoveInterest::NONE && candidate == ChosenLoveInterest();
}

bool StoryCharactersService::CheckCharacterVisibility(const StoryCharacterStaticModel& character) const {
    if (character.id == StoryCharacterStaticModel::LOVE_INTEREST_ID) return false;
    // The chosen candidate's own isVisible is ignored. With BRUNO chosen and the LOVE_INTEREST
    // record hidden, BRUNO is hidden even if his own flag is true, while TOMAS still goes by his
    // own flag.
    if (IsChosenLoveInterestCharacter(character.id)) {
        const auto role =
            staticModels_
                ? staticModels_->FindStoryCharacterStaticModel(StoryCharacterStaticModel::LOVE_INTEREST_ID)
                : nullptr;
        return role && role->isVisible;
    }
    return character.isVisible;
}

bool StoryCharactersService::IsNewStoryCharacterAvailable(const StoryCharacterStaticModel& character) const {
    // IsUnlocked looks the record up again by id, so a model whose id is not in the table logs an
    // error and does not count as new.
    return IsUnlocked(character.id) && discovered_ && discovered_->IsStoryCharacterUnchecked(character);
}

bool StoryCharactersService::IsAnyNewStoryCharacterAvailable() const {
    if (!staticModels_) return false;
    for (const auto& character : staticModels_->GetStaticModels()) {
        // Visibility is tested only in this loop; IsNewStoryCharacterAvailable on its own can
        // return true for a hidden character.
        if (character && CheckCharacterVisibility(*character) && IsNewStoryCharacterAvailable(*character))
            return true;
    }
    return false;
}

void StoryCharactersService::SetStoryCharacterAsChecked(const StoryCharacterStaticModel& character,
                                                        bool isChecked) {
    if (discovered_) discovered_->SetStoryCharacterAsChecked(character, isChecked);
}

}  // namespace salon::rules
