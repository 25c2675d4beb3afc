/*
 * Carries out the steps that a tutorial's authored machine runs. On entry an action finds the
 * tutorial controller on the object that owns its machine and through it reaches the input module,
 * the account, analytics or the progress entries; PlaySound uses its own injected service instead.
 * The input filter is shared state: FilterInput sets it, while UnfilterInput and FinishTutorial
 * clear it through the same helper.
 */
#include "modules/coretutorial/TutorialActions.h"

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/audio/ISoundService.h"
#include "core/ui/FilteredInputModule.h"
#include "data/account/UserModel.h"
#include "modules/coretutorial/TutorialController.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/Machine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace modules::coretutorial {

using platform::Log;

// An action without an owner is treated like an owner without the component, so callers have one
// empty result to test.
platform::Ref<TutorialController> OwnerController(const platform::fsm::Action& action) {
    const auto owner = action.Owner();
    auto controller = owner ? owner->GetComponent<TutorialController>() : platform::Ref<TutorialController>();
    if (!controller)
        Log::Error("#Tutorial# " + action.TypeName() + " has no tutorial controller on its object");
    return controller;
}

void Unfilter(core::ui::FilteredInputModule& inputModule) {
    inputModule.clickableObject.reset();
    inputModule.clickableWithoutCallbackObjects.clear();
    inputModule.onTouchUnhandled = nullptr;
    inputModule.onTouchHandled = nullptr;
}

void FinishTutorial::OnEnter() {
    // Stored in the action because SkipTutorial of the controller tests it and then calls
    // DoFinishTutorial directly, without entering the state again.
    controller_ = OwnerController(*this);
    Finish();
    DoFinishTutorial();
}

void FinishTutorial::DoFinishTutorial() {
    if (const auto controller = controller_) {
        if (auto* input = controller->InputModule()) Unfilter(*input);
        if (auto* user = controller->User()) {
            user->isTutorialRunning = false;
            user->currentTutorialId.reset();
        }
        controller->TrackTutorialCompletion();
    }
    // Comes last because the handler set by the controller stops the machine and tells whoever ran
    // the tutorial; the filter and the account are already cleared by then.
    if (finishCallback_) finishCallback_();
}

void SetTutorialProgress::OnEnter() {
    if (const auto controller = OwnerController(*this)) controller->SetProgress(progressLevel.Value());
    Finish();
}

void TrackTutorialStep::OnEnter() {
    Finish();
    const auto controller = OwnerController(*this);
    if (!controller) return;
    const int tracked = controller->GetTrackingProgress();
    const int step = tutorialStep.Value();
    // Steps already tracked are not reported again. With 2 tracked and step 5 entered, events 3, 4
    // and 5 go out; without an entry the tracked level is -1, so step 1 sends 0 and 1.
    if (tracked >= step) return;
    if (auto* analytics = controller->Analytics()) {
        for (int s = tracked + 1; s <= step; ++s) {
            analytics->SendEvent(core::analytics_events::DesignEvent(
                std::to_string(s), std::nullopt, std::vector<std::string>{"Tutorial", controller->tutorialId},
                0.0f));
        }
    }
    controller->SetTrackingProgress(step);
}

void FilterInput::OnEnter() {
    Finish();
    const auto controller = OwnerController(*this);
    auto* input = controller ? controller->InputModule() : nullptr;
    if (!input) {
        Log::Error("#Tutorial# FilterInput has no input module to filter");
        return;
    }
    // Both parts are overwritten, so a second FilterInput replaces the earlier filter instead of
    // adding to it.
    input->clickableObject = clickableObject.Value();
    input->clickableWithoutCallbackObjects = clickableWithoutCallbackObjects;
    // The callbacks reach the machine through the action, which the machine owns: once it is gone they
    // send nothing.
    std::weak_ptr<platform::fsm::Action> self = weak_from_this();
    input->onTouchUnhandled = [self] {
        if (const auto action = self.lock()) action->SendEvent("OnTouchUnhandled");
    };
    input->onTouchHandled = [self] {
        if (const auto action = self.lock()) action->SendEvent("OnTouchHandled");
    };
}

void UnfilterInput::OnEnter() {
    Finish();
    const auto controller = OwnerController(*this);
    if (auto* input = controller ? controller->InputModule() : nullptr) Unfilter(*input);
}

void PlaySound::Inject(platform::DiContainer& container) {
    soundService_ = container.TryResolve<core::audio::ISoundService>();
}

void PlaySound::OnEnter() {
    Finish();
    if (soundService_)
        soundService_->PlaySound(soundName.Value());
    else
        Log::Warning("#Tutorial# PlaySound has no sound service for " + soundName.Value());
}

}  // namespace modules::coretutorial
