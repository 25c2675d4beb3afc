#include "modules/tutorials/DefaultTutorialProgressService.h"

#include <algorithm>
#include <utility>

namespace modules::tutorials {

DefaultTutorialProgressService::DefaultTutorialProgressService(
    std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider)
    : _settingsProvider(std::move(settingsProvider)) {}

void DefaultTutorialProgressService::CompleteStep(const std::string& tutorialId, int step) {
    _tutorialSteps[tutorialId] = step;
}

void DefaultTutorialProgressService::Complete(const std::string& tutorialId) {
    if (IsCompleted(tutorialId)) return;
    _completedTutorials.push_back(tutorialId);
    _tutorialSteps.erase(tutorialId);
}

bool DefaultTutorialProgressService::IsCompleted(const std::string& tutorialId) const {
    return std::ranges::find(_completedTutorials, tutorialId) != _completedTutorials.end();
}

void DefaultTutorialProgressService::LoadPersistentData(const TutorialsPersistentData& data) {
    _completedTutorials.clear();
    _tutorialSteps.clear();
    for (const auto& id : data.completedTutorials) {
        _completedTutorials.push_back(id);
        if (const auto setting = FindSetting(id)) setting->SetLastCompletedStep(setting->Steps());
    }
    for (const auto& [id, step] : data.tutorialsSteps) {
        _tutorialSteps[id] = step;
        if (const auto setting = FindSetting(id)) setting->SetLastCompletedStep(step);
    }
}

TutorialsPersistentData DefaultTutorialProgressService::GeneratePersistentData() const {
    TutorialsPersistentData data;
    data.completedTutorials = _completedTutorials;
    data.tutorialsSteps = _tutorialSteps;
    return data;
}

std::shared_ptr<Secondary::ITutorialSetting> DefaultTutorialProgressService::FindSetting(
    const std::string& id) const {
    if (!_settingsProvider) return nullptr;
    for (const auto& setting : _settingsProvider->GetTutorials()) {
        if (setting && setting->Id() == id) return setting;
    }
    return nullptr;
}

}  // namespace modules::tutorials
