/*
 * Tracks how far each tutorial has got and reports the progress to analytics. It keeps the last
 * step per tutorial and a list of completed ids, and either of them can make a tutorial count as
 * completed. CompleteStep stores the step, sends the events and may go on to Complete; loading
 * replaces both records and generating copies them out.
 */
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
    : settings_(std::move(settings)), analytics_(std::move(analytics)) {}

int VeskoTutorialProgressService::StepsOf(const std::string& tutorialId) const {
    if (settings_)
        for (const auto& setting : settings_->GetTutorials())
            if (setting && setting->Id() == tutorialId) return setting->Steps();
    // A tutorial without a setting is never completed by its steps alone.
    platform::Log::Error("#Tutorial# No setting for tutorial " + tutorialId);
    return std::numeric_limits<int>::max();
}

// With a setting of 5 steps, step 4 is only stored and reported, while step 5 also calls Complete.
void VeskoTutorialProgressService::CompleteStep(const std::string& tutorialId, int step) {
    tutorialsSteps_[tutorialId] = step;
    const bool completed = step >= StepsOf(tutorialId) || Contains(completedTutorials_, tutorialId);
    if (analytics_) analytics_->SendTutorialStepCompletedAnalytic(tutorialId, step);
    if (step == 1) {
        if (analytics_) analytics_->SendTutorialStartedAnalytic(tutorialId);
        return;
    }
    if (completed) Complete(tutorialId);
}

// The id enters the list at most once, but the finish event goes out on each call.
void VeskoTutorialProgressService::Complete(const std::string& tutorialId) {
    if (!Contains(completedTutorials_, tutorialId)) completedTutorials_.push_back(tutorialId);
    if (analytics_) analytics_->SendTutorialFinishedAnalytic(tutorialId);
}

// The list is tested first, so a listed tutorial needs no setting. Without a stored step the count
// is 0, which completes only a setting of 0 steps or fewer.
bool VeskoTutorialProgressService::IsCompleted(const std::string& tutorialId) const {
    if (Contains(completedTutorials_, tutorialId)) return true;
    const auto stored = tutorialsSteps_.find(tutorialId);
    return (stored == tutorialsSteps_.end() ? 0 : stored->second) >= StepsOf(tutorialId);
}

// Replaces the current progress and does not merge. Repeated ids are dropped in order: A, B, A
// loads as A, B.
void VeskoTutorialProgressService::LoadPersistentData(
    const modules::tutorials::TutorialsPersistentData& data) {
    tutorialsSteps_ = data.tutorialsSteps;
    completedTutorials_.clear();
    for (const auto& id : data.completedTutorials)
        if (!Contains(completedTutorials_, id)) completedTutorials_.push_back(id);
}

modules::tutorials::TutorialsPersistentData VeskoTutorialProgressService::GeneratePersistentData() const {
    return {tutorialsSteps_, completedTutorials_};
}

}  // namespace salon::game::tutorials
