/*
 * Declares the adapters through which the story rules reach the game data and the player's
 * statistics. The two record services share the game data object and keep no copies of its
 * records, while the third service keeps its marks in the statistics, so none of them has state of
 * its own to synchronise.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/stories/Secondary/IStoryCharactersStaticModelsService.h"
#include "salon/rules/stories/Secondary/IStoryStaticModelsService.h"

namespace salon::game {

// A forward declaration is enough for the shared pointers here; the source file includes the full
// type before using its members.
class VeskoGameStaticModel;
namespace statistics {
class VeskoStatisticsService;
}

// The story records of the game data, read at each call (the data is loaded after the services are made).
class StoryStaticModelsService final : public rules::Secondary::IStoryStaticModelsService {
  public:
    // The pointer may be null; the service then has no records.
    explicit StoryStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::vector<std::shared_ptr<const rules::StoryStaticModel>> GetStaticModels()
        const override;
    [[nodiscard]] std::shared_ptr<const rules::StoryStaticModel> FindStoryStaticModel(
        const std::string& id) const override;

  private:
    // Const, since the services only read the data; holding the object rather than its records
    // lets later loads into it show up.
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

// The story-character records of the game data.
class StoryCharacterStaticModelsService final : public rules::Secondary::IStoryCharactersStaticModelsService {
  public:
    explicit StoryCharacterStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::vector<std::shared_ptr<const rules::StoryCharacterStaticModel>> GetStaticModels()
        const override;
    [[nodiscard]] std::shared_ptr<const rules::StoryCharacterStaticModel> FindStoryCharacterStaticModel(
        const std::string& id) const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

// Whether the player has looked at a character: the statistic "CHARACTER_CHECKED_" + id above 0.
class StoryNewCharacterDiscoveredService final
    : public rules::Secondary::IStoryNewCharacterDiscoveredService {
  public:
    // The statistics may be null: characters then stay unchecked.
    explicit StoryNewCharacterDiscoveredService(
        std::shared_ptr<statistics::VeskoStatisticsService> statistics)
        : statistics_(std::move(statistics)) {}

    [[nodiscard]] bool IsStoryCharacterUnchecked(
        const rules::StoryCharacterStaticModel& character) const override;
    // Passing false clears the mark, so the character counts as unchecked again.
    void SetStoryCharacterAsChecked(const rules::StoryCharacterStaticModel& character,
                                    bool isChecked) override;

  private:
    std::shared_ptr<statistics::VeskoStatisticsService> statistics_;
};

}  // namespace salon::game
