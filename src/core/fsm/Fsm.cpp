/*
 * Sets up a tree made of plain Fsm wrappers, supplying the child and parent searches that link
 * them.
 */
#include "core/fsm/Fsm.h"

#include "platform/fsm/MachineComponent.h"
#include "platform/objects/GameObject.h"

namespace core::fsm {

void Fsm::Initialize() { InitializeTree(); }

void Fsm::SetUp() {
    // A machine already held in fsm_ means the references were found, so a repeated Initialize
    // skips the search.
    if (!fsm_.Get()) FindReferences();
    SetUpMachine();
}

std::vector<platform::Ref<FsmNode>> Fsm::CollectChildren() const {
    std::vector<platform::Ref<FsmNode>> children;
    for (const auto& found : GetComponentsInChildren<Fsm>(true)) {
        const platform::Ref<Fsm> child = found;
        // Leaves this wrapper out of its own children.
        if (child.Get() != this) children.emplace_back(child);
    }
    return children;
}

platform::Ref<FsmNode> Fsm::FindParent(const platform::GameObject& from) const {
    const platform::Ref<Fsm> parent = from.GetComponentInParent<Fsm>(false);
    return parent;
}

}  // namespace core::fsm
