#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/stories/StoryCharacterStaticModel.h"

namespace salon::rules::Secondary {

class IStoryCharactersStaticModelsService {
  public:
    virtual ~IStoryCharactersStaticModelsService() = default;
    // Every character record, in table order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<const StoryCharacterStaticModel>> GetStaticModels()
        const = 0;
    [[nodiscard]] virtual std::shared_ptr<const StoryCharacterStaticModel> FindStoryCharacterStaticModel(
        const std::string& id) const = 0;
};

// Whether the player has looked at a character yet; kept by the game per character id.
class IStoryNewCharacterDiscoveredService {
  public:
    virtual ~IStoryNewCharacterDiscoveredService() = default;
    [[nodiscard]] virtual bool IsStoryCharacterUnchecked(
        const StoryCharacterStaticModel& character) const = 0;
    virtual void SetStoryCharacterAsChecked(const StoryCharacterStaticModel& character, bool isChecked) = 0;
};

}  // namespace salon::rules::Secondary
