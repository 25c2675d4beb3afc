/*
 * Answers the story rules' questions from two sources: the records come from the shared static
 * game data, the checked marks from the statistics. Without its source each service still answers,
 * with an empty list, a null record or an unchecked character.
 */
#include "salon/game/stories/StoryStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"

namespace salon::game {

std::vector<std::shared_ptr<const rules::StoryStaticModel>> StoryStaticModelsService::GetStaticModels()
    const {
    std::vector<std::shared_ptr<const rules::StoryStaticModel>> records;
    if (!staticModel_) return records;
    // Null records are left out, so callers of this list get usable pointers only.
    for (const auto& [id, record] : staticModel_->stories)
        if (record) records.push_back(record);
    return records;
}

std::shared_ptr<const rules::StoryStaticModel> StoryStaticModelsService::FindStoryStaticModel(
    const std::string& id) const {
    // A null result also stands for missing game data, so callers must test it.
    return staticModel_ ? staticModel_->GetStory(id) : nullptr;
}

std::vector<std::shared_ptr<const rules::StoryCharacterStaticModel>>
StoryCharacterStaticModelsService::GetStaticModels() const {
    std::vector<std::shared_ptr<const rules::StoryCharacterStaticModel>> records;
    if (!staticModel_) return records;
    for (const auto& [id, record] : staticModel_->storyCharacters)
        if (record) records.push_back(record);
    return records;
}

std::shared_ptr<const rules::StoryCharacterStaticModel>
StoryCharacterStaticModelsService::FindStoryCharacterStaticModel(const std::string& id) const {
    return staticModel_ ? staticModel_->GetStoryCharacter(id) : nullptr;
}

// Without statistics every character counts as unchecked, and SetStoryCharacterAsChecked cannot
// change that because it does nothing.
bool StoryNewCharacterDiscoveredService::IsStoryCharacterUnchecked(
    const rules::StoryCharacterStaticModel& character) const {
    return !statistics_ || !statistics_->GetStoryCharacterChecked(character.id);
}

void StoryNewCharacterDiscoveredService::SetStoryCharacterAsChecked(
    const rules::StoryCharacterStaticModel& character, bool isChecked) {
    if (statistics_) statistics_->SetStoryCharacterChecked(character.id, isChecked);
}

}  // namespace salon::game
