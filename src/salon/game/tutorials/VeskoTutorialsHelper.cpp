/*
 * Gates the start of tutorials and keeps the list of tutorial locks. TryStartTutorial checks what
 * may block a start, then lets the service choose the tutorial; the caller's list can only reject
 * that choice, not make another. The locks are kept apart and are not consulted there.
 */
#include "salon/game/tutorials/VeskoTutorialsHelper.h"

#include <algorithm>

#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/TutorialsService.h"
#include "platform/log/Log.h"

namespace salon::game::tutorials {

VeskoTutorialsHelper::VeskoTutorialsHelper(Ports ports) : ports_(std::move(ports)) {
    // Every tutorial up to SIDE_STORY; MARKETING waits for the unfiltered gate.
    for (int value = 0; value <= static_cast<int>(eVeskoTutorial::SIDE_STORY); ++value)
        tutorialsToStartAfterMenuCloses_.push_back(TutorialName(static_cast<eVeskoTutorial>(value)));
}

// Locks are not counted: enabling one twice and disabling it once leaves it off.
void VeskoTutorialsHelper::EnableTutorialLock(eTutorialLock tutorialLock) {
    if (!IsLockedByTutorial(tutorialLock)) tutorialLocks_.push_back(tutorialLock);
}

void VeskoTutorialsHelper::DisableTutorialLock(eTutorialLock tutorialLock) {
    std::erase(tutorialLocks_, tutorialLock);
}

bool VeskoTutorialsHelper::IsLockedByTutorial(eTutorialLock tutorialLock) const {
    return std::ranges::find(tutorialLocks_, tutorialLock) != tutorialLocks_.end();
}

// Starts the given type only if the service picks that same one; if it finds another tutorial,
// nothing starts.
bool VeskoTutorialsHelper::TryStartTutorial(eVeskoTutorial type) {
    return TryStartTutorial(std::vector<std::string>{TutorialName(type)});
}

// With no list, whatever tutorial the service finds may start; an empty list rejects them all.
bool VeskoTutorialsHelper::TryStartTutorial(const std::optional<std::vector<std::string>>& validTutorials) {
    const auto& service = ports_.tutorialService;
    if (!service) {
        platform::Log::Error("#Tutorial# No tutorials service; nothing starts.");
        return false;
    }
    if (service->IsAnyTutorialRunning()) {
        platform::Log::Info("#Tutorial# A tutorial is running.");
        return false;
    }
    // A callback that is not set counts as no obstacle, here and in the cutscene test.
    if (ports_.isOnMainMenu && !ports_.isOnMainMenu()) {
        platform::Log::Info("#Tutorial# User is not in main menu.");
        return false;
    }
    if (ports_.isAnyCutScenePlaying && ports_.isAnyCutScenePlaying()) {
        platform::Log::Info("#Tutorial# A cutscene is running.");
        return false;
    }
    const std::string id = service->FindTutorialToStart();
    if (id == modules::tutorials::TutorialsService::UNKNOWN_TUTORIAL) return false;
    if (validTutorials && std::ranges::find(*validTutorials, id) == validTutorials->end()) return false;
    platform::Log::Info("#Tutorial# Tutorial " + id + " should start.");
    service->StartTutorial(id);
    return true;
}

}  // namespace salon::game::tutorials
