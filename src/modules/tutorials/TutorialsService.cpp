/*
 * Builds a controller for each usable tutorial setting and runs the controllers by id. Initialize
 * fills the map, FindTutorialToStart names a candidate, StartTutorial makes it current and
 * FinishTutorial clears it. The search starts nothing itself, so the caller passes the id on.
 * Gameplay events reach only the current tutorial.
 */
#include "modules/tutorials/TutorialsService.h"

#include <utility>

#include "platform/log/Log.h"

namespace modules::tutorials {

using platform::Log;

TutorialsService::TutorialsService(std::shared_ptr<Secondary::ITutorialSettingsProvider> settingsProvider,
                                   std::shared_ptr<TutorialControllerFactory> factory)
    : settingsProvider_(std::move(settingsProvider)), factory_(std::move(factory)) {}

bool TutorialsService::IsAnyTutorialRunning() const {
    // CompleteCompletedTutorials can finish the current tutorial without clearing it, so the
    // controller is asked as well.
    return currentTutorial_ && currentTutorial_->IsPlaying();
}

void TutorialsService::Initialize() {
    if (!settingsProvider_) return;
    for (const auto& setting : settingsProvider_->GetTutorials()) {
        if (!setting) continue;
        const std::string id = setting->Id();
        const auto view = setting->View();
        if (!view) {
            Log::Error("Missing scene view for tutorial " + id + " in settings.");
            continue;
        }
        // The controller is made from the view's id, and the map key comes from that controller;
        // the setting's own id serves only the log.
        const auto controller = factory_ ? factory_->Create(view->TutorialId(), view) : nullptr;
        if (!controller) {
            Log::Error("#Tutorial# No controller was made for tutorial " + id);
            continue;
        }
        Log::Info("#Tutorial# Created controller " + controller->ToString() + " for tutorial " + id);
        controller->Initialize();
        if (!controllers_.emplace(controller->Id(), std::shared_ptr<TutorialController>(controller)).second) {
            Log::Error("#Tutorial# Tutorial " + controller->Id() +
                       " is configured twice; the first one is kept.");
        }
    }
}

std::string TutorialsService::FindTutorialToStart() const {
    // The map keeps settings order, so the earliest setting that qualifies wins. ShouldStart is
    // asked only of tutorials that are neither completed nor due for completion.
    for (const auto& [id, controller] : controllers_) {
        if (!controller->IsCompleted() && !controller->ShouldBeCompleted() && controller->ShouldStart())
            return id;
    }
    return UNKNOWN_TUTORIAL;
}

void TutorialsService::CompleteCompletedTutorials() {
    for (const auto& [id, controller] : controllers_) {
        // This can finish a tutorial that was never started, when its condition is already met.
        if (!controller->IsCompleted() && controller->ShouldBeCompleted()) controller->Finish();
    }
}

void TutorialsService::StartTutorial(const std::string& tutorialId) {
    const auto controller = Find(tutorialId);
    if (!controller) return;
    Log::Info("#Tutorial# Starting tutorial " + tutorialId);
    // Set before Start, so a gameplay event raised while the tutorial starts already reaches it.
    currentTutorial_ = controller;
    controller->Start();
}

void TutorialsService::FinishTutorial(const std::string& tutorialId) {
    const auto controller = Find(tutorialId);
    if (!controller) return;
    Log::Info("#Tutorial# Finishing tutorial " + tutorialId);
    controller->Finish();
    currentTutorial_ = nullptr;
}

void TutorialsService::OnGameplayEventTriggered(const std::string& eventId) {
    if (currentTutorial_) currentTutorial_->OnGameplayEventTriggered(eventId);
}

void TutorialsService::Dispose() {
    for (const auto& [id, controller] : controllers_) controller->Dispose();
    controllers_.clear();
    // Shares ownership of a controller, so clearing the map alone would keep that one alive.
    currentTutorial_ = nullptr;
}

std::shared_ptr<TutorialController> TutorialsService::Find(const std::string& id) const {
    const auto found = controllers_.find(id);
    return found == controllers_.end() ? nullptr : found->second;
}

}  // namespace modules::tutorials
