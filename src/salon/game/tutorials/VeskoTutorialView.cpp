/*
 * Switches a tutorial's scene object and state machine on and off together. VeskoTutorialView does
 * the work, and TutorialViewHandle forwards the module's calls to it, resolving its reference each
 * time so that the handle can outlive the view.
 */
#include "salon/game/tutorials/VeskoTutorialView.h"

#include "platform/objects/GameObject.h"

namespace salon::game::tutorials {

void VeskoTutorialView::Enable() {
    if (auto* object = gameObject().Get()) object->SetActive(true);
    auto* fsm = fsm_.Get();
    if (!fsm) return;
    // The tutorial's machine steps itself every frame while it runs.
    fsm->isManualUpdate = false;
    // The update mode is set before this call, so the machine already has it when it starts.
    fsm->Initialize();
    fsm->Enable();
}

// Initialize runs this too, so the machine may be told to disable before it was ever enabled.
void VeskoTutorialView::Disable() {
    if (auto* object = gameObject().Get()) object->SetActive(false);
    if (auto* fsm = fsm_.Get()) fsm->Disable();
}

void VeskoTutorialView::SendEvent(std::string_view eventName) {
    if (auto* fsm = fsm_.Get()) fsm->SendEvent(eventName);
}

void VeskoTutorialView::Dispose() {
    if (auto* fsm = fsm_.Get()) fsm->Dispose();
}

// An empty id means the view is gone, not a tutorial without a name.
std::string TutorialViewHandle::TutorialId() const {
    const auto* view = view_.Get();
    return view ? view->TutorialId() : std::string();
}

core::fsm::IFsm* TutorialViewHandle::Fsm() const {
    const auto* view = view_.Get();
    return view ? view->Fsm() : nullptr;
}

void TutorialViewHandle::Initialize() {
    if (auto* view = view_.Get()) view->Initialize();
}

void TutorialViewHandle::Enable() {
    if (auto* view = view_.Get()) view->Enable();
}

void TutorialViewHandle::Disable() {
    if (auto* view = view_.Get()) view->Disable();
}

void TutorialViewHandle::SendEvent(std::string_view eventName) {
    if (auto* view = view_.Get()) view->SendEvent(eventName);
}

void TutorialViewHandle::Dispose() {
    if (auto* view = view_.Get()) view->Dispose();
}

}  // namespace salon::game::tutorials
