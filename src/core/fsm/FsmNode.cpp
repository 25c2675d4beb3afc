/*
 * Drives a tree of nested state machines in which ticks and events go to the deepest enabled one.
 * FindReferences looks up the node's own machine component, its children and its parent, and the
 * other methods work from those stored references, so it has to run before they can do anything
 * useful. children_ and childLinks_ name the same nodes in the same order and must change
 * together: set-up, disposal and the global setters walk the first, while Tick, SendEvent and
 * Disable walk the second. Variable access goes through FindVariable on the node's own machine.
 */
#include "core/fsm/FsmNode.h"

#include "platform/di/DiContainer.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"

namespace core::fsm {

using platform::fsm::Machine;
using platform::fsm::MachineComponent;

// Copies the base parts and the update mode only. The links, children, parent and container handle
// start empty, so a copy has to find its own references and cannot drive the machine of the node
// it was copied from.
FsmNode::FsmNode(const FsmNode& other)
    : platform::Component(other), IFsm(other), isManualUpdate(other.isManualUpdate) {}

std::string FsmNode::Name() const { return name(); }

// Looks one level down: if child A is enabled and B is enabled below A, the pick made here is A,
// not B, as long as A comes first in the list.
std::string FsmNode::FsmEnabled() const {
    const FsmNode* child = FirstEnabledChild();
    return child ? child->Name() : "Main";
}

IFsm* FsmNode::Parent() const { return parent_.Get(); }

bool FsmNode::IsEnabled() const {
    const MachineComponent* component = machineLink_.Get();
    return component && component->enabled();
}

void FsmNode::Inject(platform::DiContainer& container) { container_ = container.handle(); }

Machine* FsmNode::GetMachine() const {
    const auto component = fsm_.Get();
    return component ? component->GetMachine() : nullptr;
}

// The flag is mutable so that const callers can report too. It is not cleared again, so a node
// logs the missing component once in its life.
MachineComponent* FsmNode::MachineComponentOrReport() const {
    auto* component = fsm_.Get();
    if (!component && !reportedNoMachine_) {
        reportedNoMachine_ = true;
        platform::Log::Error("#Fsm# Fsm " + Name() + " has no state machine on its object; it does nothing");
    }
    return component;
}

FsmNode* FsmNode::FirstEnabledChild() const {
    for (const auto& link : childLinks_) {
        const MachineComponent* machine = link.machine.Get();
        if (!machine || !machine->enabled()) continue;
        // A live, enabled component whose wrapper is gone does not end the search; the next link
        // is tried.
        if (FsmNode* node = link.node.Get()) return node;
    }
    return nullptr;
}

FsmNode::ChildLink FsmNode::LinkTo(const platform::Ref<FsmNode>& child) {
    // A null child still yields a link, an empty one that every walk skips, so childLinks_ keeps
    // the same positions as children_.
    if (!child) return {};
    return {TreeLink<MachineComponent>(child->GetComponent<MachineComponent>()), TreeLink<FsmNode>(child)};
}

void FsmNode::FindReferences() {
    const platform::Ref<MachineComponent> own = GetComponent<MachineComponent>();
    fsm_ = own;
    machineLink_ = TreeLink<MachineComponent>(fsm_);
    children_ = CollectChildren();
    // Without the clear, a second call would append the links again while children_ is simply
    // replaced.
    childLinks_.clear();
    for (const auto& child : children_) childLinks_.push_back(LinkTo(child));
    const auto object = gameObject();
    const auto parentObject = object ? object->parent() : nullptr;
    // The search starts at the parent object because FindParent looks from its argument upward and
    // would otherwise meet this node first.
    if (parentObject) parent_ = FindParent(*parentObject);
}

void FsmNode::AppendChild(const platform::Ref<FsmNode>& child) {
    children_.emplace_back(child);
    childLinks_.push_back(LinkTo(child));
}

bool FsmNode::HasChild(const platform::Ref<FsmNode>& node) const {
    for (const auto& child : children_) {
        if (child == node) return true;
    }
    return false;
}

// SetUp comes first because it finds the children that InitializeDescendants walks. The node's own
// hook comes last, when everything below is set up and disabled.
void FsmNode::InitializeTree() {
    SetUp();
    InitializeDescendants();
    Disable();
    InitializeInternal();
}

// Example: the root lists A and B, and B sits below A. The first loop sets up both; in the second,
// A is not nested, so A sets up B again, while B is skipped because A holds it. B is thus set up
// twice, once for each wrapper above it.
void FsmNode::InitializeDescendants() {
    for (const auto& child : children_) {
        if (const auto node = child.Get()) {
            node->SetUp();
            node->Disable();
            node->InitializeInternal();
        }
    }
    // A direct child is one that no other child holds below it.
    for (const auto& child : children_) {
        const auto node = child.Get();
        if (!node) continue;
        bool nested = false;
        for (const auto& other : children_) {
            const auto holder = other.Get();
            nested = nested || (holder && holder != node && holder->HasChild(child));
        }
        if (!nested) node->InitializeDescendants();
    }
}

void FsmNode::SetUpMachine() {
    if (!MachineComponentOrReport()) return;
    Machine* machine = GetMachine();
    if (!machine) return;  // the machine file was refused; the runtime said why
    machine->SetManualUpdate(isManualUpdate);
    // The update mode is already set at this point, so a node without a live container keeps its
    // mode and only goes without injection.
    const auto container = container_.Get();
    if (!container) return;
    for (const auto& state : machine->States()) {
        for (const auto& action : state->Actions()) container->Inject(action);
    }
}

// The hook runs while the machine is still in its current state, before Disable. As children_
// lists deeper descendants too and each call recurses, a node two levels down is reached twice, so
// DisposeInternal has to bear repeated calls.
void FsmNode::Dispose() {
    DisposeInternal();
    Disable();
    for (const auto& child : children_) {
        if (const auto node = child.Get()) node->Dispose();
    }
}

void FsmNode::Tick(float) {
    // Nothing runs game code until the step, so plain pointers hold for the walk.
    const FsmNode* current = this;
    while (true) {
        MachineComponent* component = current->machineLink_.Get();
        // Children were already checked by FirstEnabledChild, so this test matters above all for
        // the node the walk starts from.
        if (!component || !component->enabled()) return;
        Machine* machine = component->GetMachine();
        if (!machine) return;
        const FsmNode* next = current->childLinks_.empty() ? nullptr : current->FirstEnabledChild();
        if (!next) {
            // The step runs actions, which may destroy the machine's object; the world keeps destroyed
            // objects alive until the end of the frame, so the component and its machine outlive the step.
            machine->Update();
            return;
        }
        current = next;
    }
}

// Sets this component's flag alone; ancestors and siblings keep theirs. If several siblings are
// enabled, the first in childLinks_ gets the ticks.
void FsmNode::Enable() {
    if (const auto component = MachineComponentOrReport()) component->SetEnabled(true);
}

void FsmNode::Disable() {
    // By index: a child's exit hooks may enter a sub-machine, which appends to the list.
    for (std::size_t i = 0; i < childLinks_.size(); ++i) {
        // The size is read again on each turn, so a child appended during the loop is disabled as
        // well. Children go before this node's own component, so inner machines stop before the
        // outer one.
        FsmNode* node = childLinks_[i].node.Get();
        if (node && node->IsEnabled()) node->Disable();
    }
    // Reads fsm_ directly instead of going through MachineComponentOrReport, so disabling a node
    // without a component logs nothing.
    if (const auto component = fsm_.Get()) component->SetEnabled(false);
}

void FsmNode::SendEvent(std::string_view eventName) {
    const FsmNode* current = this;
    while (const FsmNode* next = current->FirstEnabledChild()) current = next;
    if (const auto component = current->MachineComponentOrReport()) component->SendEvent(eventName);
}

// Null stands both for a missing machine and for a missing variable, so SetScalar and GetScalar
// log the same message in either case.
template <class T>
std::shared_ptr<platform::fsm::Variable<T>> FsmNode::FindVariable(std::string_view name) const {
    const Machine* machine = GetMachine();
    return machine ? machine->GetVariables().Find<T>(name) : nullptr;
}

template <class T>
void FsmNode::SetScalar(std::string_view name, T value) {
    if (const auto variable = FindVariable<T>(name)) {
        variable->value = std::move(value);
    } else {
        platform::Log::Error("Fsm " + Name() + " has no variable named " + std::string(name));
    }
}

template <class T>
T FsmNode::GetScalar(std::string_view name) const {
    if (const auto variable = FindVariable<T>(name)) return variable->value;
    platform::Log::Error("Fsm " + Name() + " has no variable named " + std::string(name));
    return T{};
}

void FsmNode::SetFloat(std::string_view name, float value) { SetScalar<float>(name, value); }
void FsmNode::SetInt(std::string_view name, int value) { SetScalar<int>(name, value); }
// The variable holds a std::string, so the view is copied and need not outlive the call.
void FsmNode::SetString(std::string_view name, std::string_view value) {
    SetScalar<std::string>(name, std::string(value));
}
void FsmNode::SetBool(std::string_view name, bool value) { SetScalar<bool>(name, value); }

// One flat loop is enough because children_ already lists the deeper descendants. Each node goes
// through its own SetFloat, so one that lacks the variable logs an error: if only child A of A and
// B declares it, A is set, and this node and B log once each.
void FsmNode::SetGlobalFloat(std::string_view name, float value) {
    SetFloat(name, value);
    for (const auto& child : children_) {
        if (const auto node = child.Get()) node->SetFloat(name, value);
    }
}

void FsmNode::SetGlobalInt(std::string_view name, int value) {
    SetInt(name, value);
    for (const auto& child : children_) {
        if (const auto node = child.Get()) node->SetInt(name, value);
    }
}

void FsmNode::SetGlobalString(std::string_view name, std::string_view value) {
    SetString(name, value);
    for (const auto& child : children_) {
        if (const auto node = child.Get()) node->SetString(name, value);
    }
}

void FsmNode::SetGlobalBool(std::string_view name, bool value) {
    SetBool(name, value);
    for (const auto& child : children_) {
        if (const auto node = child.Get()) node->SetBool(name, value);
    }
}

void FsmNode::SetVector3(std::string_view name, platform::Vector3 value) {
    if (const auto variable = FindVariable<platform::Vector3>(name)) variable->value = value;
}

void FsmNode::SetQuaternion(std::string_view name, platform::Quaternion value) {
    if (const auto variable = FindVariable<platform::Quaternion>(name)) variable->value = value;
}

void FsmNode::SetSceneObject(std::string_view name, const platform::Ref<platform::GameObject>& value) {
    if (const auto variable = FindVariable<platform::Ref<platform::GameObject>>(name))
        variable->value = value;
}

float FsmNode::GetFloat(std::string_view name) const { return GetScalar<float>(name); }
int FsmNode::GetInt(std::string_view name) const { return GetScalar<int>(name); }
std::string FsmNode::GetString(std::string_view name) const { return GetScalar<std::string>(name); }
bool FsmNode::GetBool(std::string_view name) const { return GetScalar<bool>(name); }

}  // namespace core::fsm
