#include "salon/rules/stories/StorySystem.h"

#include <utility>

namespace salon::rules {

StorySystem::StorySystem(std::shared_ptr<StoryControllerFactory> factory,
                         std::shared_ptr<Secondary::IStoryStaticModelsService> staticModels)
    : _factory(std::move(factory)), _staticModels(std::move(staticModels)) {}

void StorySystem::Initialize() {
    _stories.clear();
    if (_staticModels && _factory) {
        for (const auto& record : _staticModels->GetStaticModels()) {
            if (!record || _stories.find(record->id) != _stories.end()) continue;
            if (auto story = _factory->Create(std::make_shared<StoryModel>(record)))
                _stories[record->id] = story;
        }
    }
    _loveInterest = 0;
}

void StorySystem::RefreshUnlockedStories() {
    // A listener may react to an unlock; the list is walked as it was.
    for (const auto& story : Stories()) story->TrySendUnlockedEnvent();
}

std::shared_ptr<StoryController> StorySystem::Find(const std::string& id) const {
    const auto found = _stories.find(id);
    return found == _stories.end() ? nullptr : found->second;
}

std::shared_ptr<StoryController> StorySystem::FindFirst(const Predicate& predicate) const {
    for (const auto& [id, story] : _stories) {
        if (!predicate || predicate(*story)) return story;
    }
    return nullptr;
}

IStorySystem::StoryList StorySystem::FindAll(const Predicate& predicate) const {
    StoryList found;
    for (const auto& [id, story] : _stories) {
        if (!predicate || predicate(*story)) found.push_back(story);
    }
    return found;
}

IStorySystem::StoryList StorySystem::GetStoriesForEmployee(const std::string& id) const {
    return FindAll([&id](const StoryController& story) { return story.StaticModel().employee == id; });
}

StoriesSaveModel StoryPersistenceService::GeneratePersistentData() const {
    StoriesSaveModel record;
    if (!_system) return record;
    for (const auto& story : _system->Stories())
        record.StorySaveModels.push_back(story->GeneratePersistentData());
    record.LoveInterest = _system->LoveInterest();
    return record;
}

void StoryPersistenceService::LoadPersistentData(const StoriesSaveModel& record) {
    if (!_system) return;
    for (const auto& saved : record.StorySaveModels) {
        if (auto story = _system->Find(saved.id)) story->LoadPersistentData(saved);
    }
    _system->SetLoveInterest(record.LoveInterest);
}

}  // namespace salon::rules
