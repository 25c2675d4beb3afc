#pragma once

#include <memory>
#include <string>

#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/Secondary/IStoryCharactersStaticModelsService.h"
#include "salon/rules/stories/eLoveInterest.h"

namespace salon::rules {

// The character gallery's questions over the stories: which characters are unlocked, new or shown, and
// who the chosen love interest is.
class StoryCharactersService {
  public:
    StoryCharactersService(std::shared_ptr<Secondary::IStoryCharactersStaticModelsService> staticModels,
                           std::shared_ptr<Secondary::IStoryNewCharacterDiscoveredService> discovered,
                           std::shared_ptr<IStorySystem> storySystem);

    [[nodiscard]] bool ProtagonistHasLoveInterest() const;
    // Played its locking story; an unknown id is locked.
    [[nodiscard]] bool IsUnlocked(const std::string& id) const;
    [[nodiscard]] std::shared_ptr<const StoryCharacterStaticModel> GetLoveInterestCharacterModel(
        eLoveInterest loveInterest) const;
    [[nodiscard]] bool IsLoveInterestCharacterCandidate(const std::string& characterId) const;
    [[nodiscard]] bool IsChosenLoveInterestCharacter(const std::string& characterId) const;
    // The LOVE_INTEREST record itself is never shown; the chosen candidate shows as that record says.
    [[nodiscard]] bool CheckCharacterVisibility(const StoryCharacterStaticModel& character) const;
    [[nodiscard]] bool IsNewStoryCharacterAvailable(const StoryCharacterStaticModel& character) const;
    [[nodiscard]] bool IsAnyNewStoryCharacterAvailable() const;
    void SetStoryCharacterAsChecked(const StoryCharacterStaticModel& character, bool isChecked);

  private:
    [[nodiscard]] eLoveInterest ChosenLoveInterest() const;

    std::shared_ptr<Secondary::IStoryCharactersStaticModelsService> staticModels_;
    std::shared_ptr<Secondary::IStoryNewCharacterDiscoveredService> discovered_;
    std::shared_ptr<IStorySystem> storySystem_;
};

}  // namespace salon::rules
