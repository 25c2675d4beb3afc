#include "salon/game/tutorials/VeskoTutorialProgressService.h"

#include <algorithm>
#include <limits>

#include "platform/log/Log.h"
#include "salon/game/tutorials/VeskoTutorialAnalyticsService.h"

namespace salon::game::tutorials {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

VeskoTutorialProgressService::VeskoTutorialProgressService(
    std::shared_ptr<modules::tutorials::Secondary::ITutorialSettingsProvider> settings,
    std::shared_ptr<VeskoTutorialAnalyticsService> analytics)
    : _settings(std::move(settings)), _analytics(std::move(analytics)) {}

int VeskoTutorialProgressService::StepsOf(const std::string& tutorialId) const {
    if (_settings)
        for (const auto& setting : _settings->GetTutorials())
            if (setting && setting->Id() == tutorialId) return setting->Steps();
    // A tutorial without a setting is never completed by its steps alone.
    platform::Log::Error("#Tutorial# No setting for tutorial " + tutorialId);
    return std::numeric_limits<int>::max();
}

void VeskoTutorialProgressService::CompleteStep(const std::string& tutorialId, int step) {
    _tutorialsSteps[tutorialId] = step;
    const bool completed =
        step >= StepsOf(tutorialId) || Contains(_completedTutorials, tutorialId);
    if (_analytics) _analytics->SendTutorialStepCompletedAnalytic(tutorialId, step);
    if (step == 1) {
        if (_analytics) _analytics->SendTutorialStartedAnalytic(tutorialId);
        return;
    }
    if (completed) Complete(tutorialId);
}

void VeskoTutorialProgressService::Complete(const std::string& tutorialId) {
    if (!Contains(_completedTutorials, tutorialId)) _completedTutorials.push_back(tutorialId);
    if (_analytics) _analytics->SendTutorialFinishedAnalytic(tutorialId);
}

bool VeskoTutorialProgressService::IsCompleted(const std::string& tutorialId) const {
    if (Contains(_completedTutorials, tutorialId)) return true;
    const auto stored = _tutorialsSteps.find(tutorialId);
    return (stored == _tutorialsSteps.end() ? 0 : stored->second) >= StepsOf(tutorialId);
}

void VeskoTutorialProgressService::LoadPersistentData(
    const modules::tutorials::TutorialsPersistentData& data) {
    _tutorialsSteps = data.tutorialsSteps;
    _completedTutorials.clear();
    for (const auto& id : data.completedTutorials)
        if (!Contains(_completedTutorials, id)) _completedTutorials.push_back(id);
}

modules::tutorials::TutorialsPersistentData VeskoTutorialProgressService::GeneratePersistentData() const {
    return {_tutorialsSteps, _completedTutorials};
}

}  // namespace salon::game::tutorials
