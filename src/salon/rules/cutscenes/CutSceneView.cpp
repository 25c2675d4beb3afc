/*
 * Wraps the state machine of a cut-scene template and forwards control to it, doing nothing when
 * no machine is linked. Inject keeps the container so that Initialize can pass it on to the
 * machine.
 */
#include "salon/rules/cutscenes/CutSceneView.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"

namespace salon::rules {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";
}

void CutSceneView::Inject(platform::DiContainer& container) { container_ = container.handle(); }

std::string CutSceneView::CutSceneId() const {
    const auto object = gameObject();
    return object ? object->name() : std::string();
}

void CutSceneView::Initialize() {
    if (const auto object = gameObject()) {
        std::string name = object->name();
        // The object's name serves as the id, so each suffix must go: "Intro(Clone)(Clone)" ends
        // as "Intro" after two rounds.
        for (auto at = name.find(kCloneSuffix); at != std::string::npos; at = name.find(kCloneSuffix))
            name.erase(at, kCloneSuffix.size());
        object->SetName(name);
    }
    Disable();
    if (auto* machine = fsm.Get()) {
        // Comes before the machine's Initialize, which may then rely on injected services.
        if (const auto container = container_.Get()) container->Inject(machine);
        machine->Initialize();
    }
}

void CutSceneView::Enable() {
    // The object is made active before its machine is enabled; Disable leaves it active.
    if (const auto object = gameObject()) object->SetActive(true);
    if (auto* machine = fsm.Get()) machine->Enable();
}

void CutSceneView::Disable() {
    if (auto* machine = fsm.Get()) machine->Disable();
}

void CutSceneView::SendEvent(std::string_view eventName) {
    if (auto* machine = fsm.Get()) machine->SendEvent(eventName);
}

void CutSceneView::Dispose() {
    if (auto* machine = fsm.Get()) machine->Dispose();
}

}  // namespace salon::rules
