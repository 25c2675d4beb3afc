/*
 * Keeps two records: the ids of finished tutorials in completion order, and the last step of those
 * under way. Complete moves an id from the second record to the first. LoadPersistentData replaces
 * both records and GeneratePersistentData copies both out, so a save followed by a load restores
 * them.
 */
#include "modules/tutorials/DefaultTutorialProgressService.h"

#include <algorithm>
#include <utility>

namespace modules::tutorials {

DefaultTutorialProgressService::DefaultTutorialProgressService(
    std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider)
    : settingsProvider_(std::move(settingsProvider)) {}

void DefaultTutorialProgressService::CompleteStep(const std::string& tutorialId, int step) {
    // Stored as given: a lower step replaces a higher one.
    tutorialSteps_[tutorialId] = step;
}

void DefaultTutorialProgressService::Complete(const std::string& tutorialId) {
    // Keeps an id from entering the list twice.
    if (IsCompleted(tutorialId)) return;
    completedTutorials_.push_back(tutorialId);
    tutorialSteps_.erase(tutorialId);
}

bool DefaultTutorialProgressService::IsCompleted(const std::string& tutorialId) const {
    return std::ranges::find(completedTutorials_, tutorialId) != completedTutorials_.end();
}

void DefaultTutorialProgressService::LoadPersistentData(const TutorialsPersistentData& data) {
    completedTutorials_.clear();
    tutorialSteps_.clear();
    for (const auto& id : data.completedTutorials) {
        completedTutorials_.push_back(id);
        // Complete erases the step entry, so the step count stands in for it: a tutorial of 4
        // steps gets 4 as its last completed step.
        if (const auto setting = FindSetting(id)) setting->SetLastCompletedStep(setting->Steps());
    }
    for (const auto& [id, step] : data.tutorialsSteps) {
        tutorialSteps_[id] = step;
        if (const auto setting = FindSetting(id)) setting->SetLastCompletedStep(step);
    }
}

TutorialsPersistentData DefaultTutorialProgressService::GeneratePersistentData() const {
    TutorialsPersistentData data;
    data.completedTutorials = completedTutorials_;
    data.tutorialsSteps = tutorialSteps_;
    return data;
}

// Null without a provider or a matching id; loading then keeps the progress and skips the setting.
std::shared_ptr<Secondary::ITutorialSetting> DefaultTutorialProgressService::FindSetting(
    const std::string& id) const {
    if (!settingsProvider_) return nullptr;
    for (const auto& setting : settingsProvider_->GetTutorials()) {
        if (setting && setting->Id() == id) return setting;
    }
    return nullptr;
}

}  // namespace modules::tutorials
