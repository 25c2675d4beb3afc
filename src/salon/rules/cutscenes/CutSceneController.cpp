/*
 * Drives one cut-scene view through its life and reports the start and finish to the listener.
 * Start hooks up the events, enables the view and then reports; Finish undoes this in reverse
 * before it reports. The view is looked up again for each call, so a view that is gone turns the
 * call into a no-op while the flags and reports still go on.
 */
#include "salon/rules/cutscenes/CutSceneController.h"

#include "core/debug/Debug.h"

namespace salon::rules {

CutSceneController::CutSceneController(platform::Ref<CutSceneView> view,
                                       std::shared_ptr<Secondary::ICutSceneEventsListener> listener)
    : view_(std::move(view)), listener_(std::move(listener)) {}

std::string CutSceneController::Id() const {
    const auto view = view_.Get();
    return view ? view->CutSceneId() : std::string();
}

void CutSceneController::Initialize() {
    if (auto* view = view_.Get()) view->Initialize();
}

void CutSceneController::Start() {
    // Comes before Enable, so that a derived class's handlers are in place when the machine begins
    // to run.
    SubscribeToEvents();
    if (auto* view = view_.Get()) view->Enable();
    isPlaying_ = true;
    core::Debug::Log("#CutScene# Starting CutScene " + Id());
    if (listener_) listener_->OnCutSceneStartedPlaying(Id());
}

void CutSceneController::Finish() {
    if (auto* view = view_.Get()) view->Disable();
    UnSubscribeToEvents();
    // Cleared before the listener is told, so IsPlaying is already false inside
    // OnCutSceneFinished.
    isPlaying_ = false;
    if (listener_) listener_->OnCutSceneFinished(Id());
}

void CutSceneController::SendEvent(std::string_view eventName) {
    if (auto* view = view_.Get()) view->SendEvent(eventName);
}

void CutSceneController::Dispose() {
    if (auto* view = view_.Get()) view->Dispose();
}

void CutSceneController::SubscribeToEvents() {
    // A second Start without a Finish drops the earlier subscription first, so the derived hooks
    // stay paired one to one.
    if (isSubscribedToEvents_) UnSubscribeToEvents();
    SubscribeToEventsInternal();
    isSubscribedToEvents_ = true;
}

void CutSceneController::UnSubscribeToEvents() {
    if (!isSubscribedToEvents_) return;
    UnSubscribeToEventsInternal();
    isSubscribedToEvents_ = false;
}

void CutSceneController::SetSceneObjectReference(core::fsm::IFsm* machine, const std::string& name,
                                                 const platform::Ref<platform::GameObject>& object) {
    if (!machine || !object || name.empty()) return;
    // The wrapper ignores a variable the machine does not have.
    machine->SetSceneObject(name, object);
}

}  // namespace salon::rules
