/*
 * Drives one tutorial through its view and reports its progress. Start hooks the derived class's
 * events, enables the view and has the derived class fill in the machine's variables; Finish
 * disables the view, records the completion and unhooks the events. The view, the progress service
 * and the listener may each be missing, and the steps that need them are then skipped.
 */
#include "modules/tutorials/TutorialController.h"

#include <utility>

#include "core/fsm/IFsm.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace modules::tutorials {

TutorialController::TutorialController(std::shared_ptr<Secondary::ITutorialView> tutorialView)
    : view_(std::move(tutorialView)) {}

void TutorialController::Inject(platform::DiContainer& container) {
    SetServices(container.TryResolve<Secondary::ITutorialProgressService>(),
                container.TryResolve<Secondary::ITutorialEventsListener>());
}

void TutorialController::SetServices(std::shared_ptr<Secondary::ITutorialProgressService> progressService,
                                     std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener) {
    progressService_ = std::move(progressService);
    eventsListener_ = std::move(eventsListener);
}

std::string TutorialController::Id() const { return view_ ? view_->TutorialId() : std::string(); }

bool TutorialController::IsCompleted() const {
    return progressService_ && progressService_->IsCompleted(Id());
}

void TutorialController::Initialize() {
    if (view_) view_->Initialize();
}

void TutorialController::Dispose() {
    if (view_) view_->Dispose();
}

void TutorialController::Start() {
    // Dropping an earlier subscription makes a repeated Start hook the events afresh;
    // SubscribeToEvents alone would return early.
    UnSubscribeToEvents();
    SubscribeToEvents();
    if (view_) view_->Enable();
    // Called even without a view or machine, so the derived class must accept null.
    SetVariables(view_ ? view_->Fsm() : nullptr);
    isPlaying_ = true;
}

void TutorialController::Finish() {
    if (view_) view_->Disable();
    const std::string id = Id();
    // Recorded before the listener is told, so a listener that asks the progress service finds the
    // tutorial completed.
    if (progressService_) progressService_->Complete(id);
    if (eventsListener_) eventsListener_->OnTutorialFinished(id);
    UnSubscribeToEvents();
    // Cleared last: IsPlaying still answers true inside OnTutorialFinished.
    isPlaying_ = false;
}

void TutorialController::CompleteStep(int step) {
    const std::string id = Id();
    if (progressService_) progressService_->CompleteStep(id, step);
    if (eventsListener_) eventsListener_->OnTutorialStepCompleted(id, step);
}

// The flag pairs the two internal hooks, so a derived class is not asked to subscribe twice
// without an unsubscribe between.
void TutorialController::SubscribeToEvents() {
    if (isSubscribedToEvents_) return;
    SubscribeToEventsInternal();
    isSubscribedToEvents_ = true;
}

void TutorialController::UnSubscribeToEvents() {
    if (!isSubscribedToEvents_) return;
    UnSubscribeToEventsInternal();
    isSubscribedToEvents_ = false;
}

void TutorialController::SendEvent(std::string_view eventName) {
    if (view_) view_->SendEvent(eventName);
}

void TutorialController::OnGameplayEventTriggered(std::string_view eventId) {
    // Goes straight to the machine, whereas SendEvent leaves the delivery to the view.
    if (auto* fsm = view_ ? view_->Fsm() : nullptr) fsm->SendEvent(eventId);
}

void TutorialController::SetSceneObjectReference(core::fsm::IFsm* fsm, const std::string& name,
                                                 const platform::Ref<platform::GameObject>& reference) {
    const auto object = reference.Get();
    if (!fsm || name.empty() || !object) return;
    fsm->SetSceneObject(name, reference);
    platform::Log::Info("#Tutorial# Set flow scene object variable " + name + " to " + object->name());
}

}  // namespace modules::tutorials
