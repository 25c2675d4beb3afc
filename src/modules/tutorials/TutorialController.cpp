#include "modules/tutorials/TutorialController.h"

#include <utility>

#include "core/fsm/IFsm.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace modules::tutorials {

TutorialController::TutorialController(std::shared_ptr<Secondary::ITutorialView> tutorialView)
    : view(std::move(tutorialView)) {}

void TutorialController::Inject(platform::DiContainer& container) {
    SetServices(container.TryResolve<Secondary::ITutorialProgressService>(),
                container.TryResolve<Secondary::ITutorialEventsListener>());
}

void TutorialController::SetServices(std::shared_ptr<Secondary::ITutorialProgressService> progressService,
                                     std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener) {
    _progressService = std::move(progressService);
    _eventsListener = std::move(eventsListener);
}

std::string TutorialController::Id() const { return view ? view->TutorialId() : std::string(); }

bool TutorialController::IsCompleted() const {
    return _progressService && _progressService->IsCompleted(Id());
}

void TutorialController::Initialize() {
    if (view) view->Initialize();
}

void TutorialController::Dispose() {
    if (view) view->Dispose();
}

void TutorialController::Start() {
    UnSubscribeToEvents();
    SubscribeToEvents();
    if (view) view->Enable();
    SetVariables(view ? view->Fsm() : nullptr);
    _isPlaying = true;
}

void TutorialController::Finish() {
    if (view) view->Disable();
    const std::string id = Id();
    if (_progressService) _progressService->Complete(id);
    if (_eventsListener) _eventsListener->OnTutorialFinished(id);
    UnSubscribeToEvents();
    _isPlaying = false;
}

void TutorialController::CompleteStep(int step) {
    const std::string id = Id();
    if (_progressService) _progressService->CompleteStep(id, step);
    if (_eventsListener) _eventsListener->OnTutorialStepCompleted(id, step);
}

void TutorialController::SubscribeToEvents() {
    if (_isSubscribedToEvents) return;
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void TutorialController::UnSubscribeToEvents() {
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

void TutorialController::SendEvent(std::string_view eventName) {
    if (view) view->SendEvent(eventName);
}

void TutorialController::OnGameplayEventTriggered(std::string_view eventId) {
    if (auto* fsm = view ? view->Fsm() : nullptr) fsm->SendEvent(eventId);
}

void TutorialController::SetSceneObjectReference(core::fsm::IFsm* fsm, const std::string& name,
                                                 const platform::Ref<platform::GameObject>& reference) {
    const auto object = reference.Get();
    if (!fsm || name.empty() || !object) return;
    fsm->SetSceneObject(name, reference);
    platform::Log::Info("#Tutorial# Set flow scene object variable " + name + " to " + object->name());
}

}  // namespace modules::tutorials
