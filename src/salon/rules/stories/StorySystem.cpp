/*
 * Builds the story controllers, answers queries over them and carries their state to and from a
 * save record. Initialize has to run before a load: loading writes only into controllers that
 * exist, and Initialize discards played flags and the chosen love interest. Both persistence
 * methods reach the stories through the system's interface and leave the per-story part to the
 * controllers.
 */
#include "salon/rules/stories/StorySystem.h"

#include <utility>

namespace salon::rules {

StorySystem::StorySystem(std::shared_ptr<StoryControllerFactory> factory,
                         std::shared_ptr<Secondary::IStoryStaticModelsService> staticModels)
    : factory_(std::move(factory)), staticModels_(std::move(staticModels)) {}

void StorySystem::Initialize() {
    // Controllers are rebuilt around new models, so played flags start as false again. Pointers
    // handed out earlier stay valid but no longer belong to the system.
    stories_.clear();
    if (staticModels_ && factory_) {
        for (const auto& record : staticModels_->GetStaticModels()) {
            // The id is tested before the factory is called, so no controller is made for a
            // repeated record.
            if (!record || stories_.find(record->id) != stories_.end()) continue;
            if (auto story = factory_->Create(std::make_shared<StoryModel>(record)))
                stories_[record->id] = story;
        }
    }
    loveInterest_ = 0;
}

// Stories() returns a separate list of shared pointers, so a listener that rebuilds or clears the
// system neither breaks the loop nor destroys the controller being called.
void StorySystem::RefreshUnlockedStories() {
    // A listener may react to an unlock; the list is walked as it was.
    for (const auto& story : Stories()) story->TrySendUnlockedEnvent();
}

std::shared_ptr<StoryController> StorySystem::Find(const std::string& id) const {
    const auto found = stories_.find(id);
    return found == stories_.end() ? nullptr : found->second;
}

std::shared_ptr<StoryController> StorySystem::FindFirst(const Predicate& predicate) const {
    for (const auto& [id, story] : stories_) {
        // An empty predicate accepts every story, so FindFirst(nullptr) gives the first one and
        // FindAll(nullptr) the whole list.
        if (!predicate || predicate(*story)) return story;
    }
    return nullptr;
}

IStorySystem::StoryList StorySystem::FindAll(const Predicate& predicate) const {
    StoryList found;
    for (const auto& [id, story] : stories_) {
        if (!predicate || predicate(*story)) found.push_back(story);
    }
    return found;
}

IStorySystem::StoryList StorySystem::GetStoriesForEmployee(const std::string& id) const {
    // The type is not tested, so a main story that names this employee is returned as well.
    return FindAll([&id](const StoryController& story) { return story.StaticModel().employee == id; });
}

StoriesSaveModel StoryPersistenceService::GeneratePersistentData() const {
    StoriesSaveModel record;
    if (!system_) return record;
    for (const auto& story : system_->Stories())
        record.StorySaveModels.push_back(story->GeneratePersistentData());
    record.LoveInterest = system_->LoveInterest();
    return record;
}

void StoryPersistenceService::LoadPersistentData(const StoriesSaveModel& record) {
    if (!system_) return;
    for (const auto& saved : record.StorySaveModels) {
        // Saved ids without a controller are passed over, and stories the save does not mention
        // keep their current flag.
        if (auto story = system_->Find(saved.id)) story->LoadPersistentData(saved);
    }
    system_->SetLoveInterest(record.LoveInterest);
}

}  // namespace salon::rules
