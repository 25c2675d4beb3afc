/*
 * Runs one tutorial on a state machine and keeps its progress on the server. Enable picks the
 * state to resume in; the machine's finish action later calls back into OnFinished, which stops
 * the machine and tells whoever ran the tutorial. Progress is read from the local game model but
 * written by sending a call, so a read right after a write may still give the old level. The
 * shared account record names the running tutorial: Enable sets it, Disable and the finish action
 * clear it.
 */
#include "modules/coretutorial/TutorialController.h"

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/TutorialCompletionEvent.h"
#include "core/kernel/GameSettings.h"
#include "core/ui/FilteredInputModule.h"
#include "data/account/UserModel.h"
#include "data/calls/CallProgressSet.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallFactory.h"
#include "modules/coretutorial/ITutorialCondition.h"
#include "modules/coretutorial/TutorialActions.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace modules::coretutorial {

using platform::Log;

// A service that is not found stays null, and the methods below test for that before they use it.
void TutorialController::Inject(platform::DiContainer& container) {
    userModel_ = container.TryResolve<data::account::UserModel>();
    inputModule_ =
        platform::Ref<core::ui::FilteredInputModule>(container.TryResolve<core::ui::FilteredInputModule>());
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    gameDynamicModel_ = container.TryResolve<data::gamedata::IGameDynamicModel>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    gameSettings_ = container.TryResolve<core::kernel::GameSettings>();
    application_.Inject(container);
}

core::ui::FilteredInputModule* TutorialController::InputModule() const { return inputModule_.Get(); }

platform::fsm::Machine* TutorialController::GetMachine() const { return fsm ? fsm->GetMachine() : nullptr; }

int TutorialController::LevelOf(const std::string& entryId) const {
    return gameDynamicModel_ ? gameDynamicModel_->GetProgressLevel(entryId) : -1;
}

// Tells a missing entry from one at a low level: without an entry the setters below compare
// nothing and go on to send the level they were given.
bool TutorialController::HasEntry(const std::string& entryId) const {
    return gameDynamicModel_ && gameDynamicModel_->GetProgressByTemplateId(entryId) != nullptr;
}

int TutorialController::GetProgress() const { return LevelOf(progressId()); }
int TutorialController::GetTrackingProgress() const { return LevelOf(trackingProgressId()); }

bool TutorialController::CanBeEnabled() const {
    if (!GetMachine()) return false;
    const auto* application = application_.Get(*this);
    // The settings switch that turns tutorials off counts only in development builds.
    if (application && application->build().isDevelopmentBuild && gameSettings_ &&
        gameSettings_->TUTORIAL_DISABLED)
        return false;
    if (const auto object = gameObject()) {
        for (const auto& condition : object->GetComponents<ITutorialCondition>()) {
            // One refusing condition is enough to keep the tutorial from starting.
            if (condition && !condition->CanEnableTutorial()) return false;
        }
    }
    return !IsTutorialCompleted();
}

bool TutorialController::SetProgress(int progressLevel) {
    if (HasEntry(progressId())) {
        const int current = GetProgress();
        if (current == COMPLETED_PROGRESS_LEVEL) return false;
        // With the entry at 3, levels 2 and 3 are refused, while 4 and the completed level go on
        // to be sent.
        if (progressLevel != COMPLETED_PROGRESS_LEVEL && current >= progressLevel) return false;
    }
    DoSetProgress(progressLevel, progressId());
    return true;
}

bool TutorialController::SetTrackingProgress(int progressLevel) {
    // Tracking gives no level special treatment: whatever is not above the entry's level is
    // refused.
    if (HasEntry(trackingProgressId()) && GetTrackingProgress() >= progressLevel) return false;
    DoSetProgress(progressLevel, trackingProgressId());
    return true;
}

void TutorialController::DoSetProgress(int progressLevelToSend, const std::string& progressIdToSend) {
    const auto call = callFactory_ ? callFactory_->Create<data::calls::CallProgressSet>() : nullptr;
    if (!call) {
        Log::Error("#Tutorial# " + tutorialId + " cannot send progress " + progressIdToSend +
                   ": no call factory");
        return;
    }
    call->SetChapter(progressIdToSend);
    call->SetCurrentLevel(progressLevelToSend);
    call->Call(nullptr, nullptr);
}

void TutorialController::TrackTutorialCompletion() {
    if (analyticsProvider_)
        analyticsProvider_->SendEvent(core::analytics_events::TutorialCompletionEvent(tutorialId));
}

// The comparison is strict, so of two steps with the same number the one found first is kept. The
// cast is there because ShouldResume is not const, which means that asking a step may change it.
bool TutorialController::IsEarlierValidResumableStep(const ResumableTutorialStep* newStep,
                                                     const ResumableTutorialStep* previousEarliestStep) {
    if (!newStep || !const_cast<ResumableTutorialStep*>(newStep)->ShouldResume()) return false;
    if (!previousEarliestStep) return true;
    return newStep->tutorialStep.Value() < previousEarliestStep->tutorialStep.Value();
}

void TutorialController::Enable() {
    if (isRunning_) return;
    platform::fsm::Machine* machine = GetMachine();
    const platform::fsm::State* candidate = nullptr;
    const ResumableTutorialStep* earliest = nullptr;
    if (machine) {
        // A state becomes the candidate when the walk over its actions is not cut short: an action
        // that is no resumable step, or a step not earlier than the mark, rules it out. With
        // single-step states 30, 10 and 20, all willing to resume, 30 is taken first, 10 replaces
        // it and 20 is passed over.
        for (const auto& state : machine->States()) {
            // Every step of a state is weighed against the earliest step found before this state.
            const ResumableTutorialStep* earliestBefore = earliest;
            const ResumableTutorialStep* last = nullptr;
            bool walkedToEnd = true;
            for (const auto& action : state->Actions()) {
                if (auto* finish = dynamic_cast<FinishTutorial*>(action.get())) {
                    // The finish action gets its handler during this walk, which is one reason to
                    // go on through the remaining states after a candidate is found.
                    finish->SetFinishCallback([this] { OnFinished(); });
                    walkedToEnd = false;
                    break;
                }
                const auto* step = dynamic_cast<const ResumableTutorialStep*>(action.get());
                if (!IsEarlierValidResumableStep(step, earliestBefore)) {
                    walkedToEnd = false;
                    break;
                }
                last = step;
            }
            if (walkedToEnd) {
                candidate = state.get();
                // The state's last step becomes the mark to beat: steps 5 and 6, both accepted
                // under a mark of 10, leave 6.
                earliest = last;
            }
        }
    }
    if (candidate) {
        // The running marks are set before the machine starts. If the machine reached its finish
        // action during StartInState, setting them afterwards would mark a finished tutorial as
        // running.
        isRunning_ = true;
        if (userModel_) {
            userModel_->isTutorialRunning = true;
            userModel_->currentTutorialId = tutorialId;
        }
        fsm->StartInState(candidate->Name());
        return;
    }
    // With nothing to resume the tutorial counts as done. SetProgress refuses when the entry is
    // already at the completed level, which keeps the completion from being reported again.
    if (SetProgress(COMPLETED_PROGRESS_LEVEL)) TrackTutorialCompletion();
    if (finishCallback) finishCallback();
}

// Runs as the finish action's callback, after that action has cleared the account record, so only
// the machine and the flag are left to settle. The outer callback comes last and finds the
// tutorial no longer running.
void TutorialController::OnFinished() {
    if (fsm) {
        if (auto* machine = fsm->GetMachine()) machine->Stop();
        fsm->SetEnabled(false);
    }
    isRunning_ = false;
    if (finishCallback) finishCallback();
}

void TutorialController::Disable() {
    isRunning_ = false;
    // The account is cleared only when it names this tutorial, so disabling one controller leaves
    // the mark of another alone. Unlike OnFinished, this does not call finishCallback.
    if (userModel_ && userModel_->currentTutorialId == tutorialId) {
        userModel_->isTutorialRunning = false;
        userModel_->currentTutorialId.reset();
    }
    if (fsm) {
        if (auto* machine = fsm->GetMachine()) machine->Stop();
        fsm->SetEnabled(false);
    }
}

void TutorialController::SkipTutorial() {
    platform::fsm::Machine* machine = GetMachine();
    if (!machine) {
        Log::Warning("#Tutorial# " + tutorialId + " cannot be skipped: it has no machine");
        return;
    }
    const ResumableTutorialStep* earliest = nullptr;
    FinishTutorial* finish = nullptr;
    for (const auto& state : machine->States()) {
        for (const auto& action : state->Actions()) {
            if (!finish) finish = dynamic_cast<FinishTutorial*>(action.get());
            const auto* step = dynamic_cast<const ResumableTutorialStep*>(action.get());
            if (IsEarlierValidResumableStep(step, earliest)) {
                earliest = step;
                // Leaves only this state's actions; later states are still searched for an earlier
                // step.
                break;
            }
        }
    }
    // Skipping needs a step to skip from and a finish action that knows its controller; without them the
    // machine is left exactly as it is.
    if (!earliest) {
        Log::Warning("#Tutorial# " + tutorialId + " cannot be skipped: no step can resume");
        return;
    }
    if (!finish) {
        Log::Warning("#Tutorial# " + tutorialId + " cannot be skipped: its machine has no finish action");
        return;
    }
    if (!finish->Controller()) {
        Log::Warning("#Tutorial# " + tutorialId +
                     " cannot be skipped: its finish action has not been reached");
        return;
    }
    // Steps below this number count as passed. With the earliest resumable step at 4, steps 4, 5
    // and 7 are skipped and 2 and 3 are left alone; the calls follow the machine's order, not the
    // numbers.
    const int from = earliest->tutorialStep.Value();
    for (const auto& state : machine->States()) {
        for (const auto& action : state->Actions()) {
            auto* step = dynamic_cast<ResumableTutorialStep*>(action.get());
            if (step && step->tutorialStep.Value() >= from) step->SkipTutorialStep();
        }
    }
    // Called directly instead of entering the finish state; the handler that Enable gave the
    // action then leads on to OnFinished.
    finish->DoFinishTutorial();
}

}  // namespace modules::coretutorial
