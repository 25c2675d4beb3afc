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

FsmNode::FsmNode(const FsmNode& other)
    : platform::Component(other), IFsm(other), isManualUpdate(other.isManualUpdate) {}

std::string FsmNode::Name() const { return name(); }

std::string FsmNode::FsmEnabled() const {
    const auto child = FirstEnabledChild();
    return child ? child->Name() : "Main";
}

IFsm* FsmNode::Parent() const { return _parent.Get().get(); }

bool FsmNode::IsEnabled() const {
    const auto component = _fsm.Get();
    return component && component->enabled();
}

void FsmNode::Inject(platform::DiContainer& container) { _container = container.handle(); }

Machine* FsmNode::GetMachine() const {
    const auto component = _fsm.Get();
    return component ? component->GetMachine() : nullptr;
}

std::shared_ptr<MachineComponent> FsmNode::MachineComponentOrReport() const {
    auto component = _fsm.Get();
    if (!component && !reportedNoMachine_) {
        reportedNoMachine_ = true;
        platform::Log::Error("#Fsm# Fsm " + Name() + " has no state machine on its object; it does nothing");
    }
    return component;
}

std::shared_ptr<FsmNode> FsmNode::FirstEnabledChild() const {
    for (const auto& child : _children) {
        auto node = child.Get();
        if (node && node->IsEnabled()) return node;
    }
    return nullptr;
}

void FsmNode::FindReferences() {
    const platform::Ref<MachineComponent> own = GetComponent<MachineComponent>();
    _fsm = own;
    _children = CollectChildren();
    const auto object = gameObject();
    const auto parentObject = object ? object->parent() : nullptr;
    if (parentObject) _parent = FindParent(*parentObject);
    for (const auto& child : _children) {
        if (const auto node = child.Get()) node->FindReferences();
    }
}

void FsmNode::SetUpMachine() {
    if (!MachineComponentOrReport()) return;
    Machine* machine = GetMachine();
    if (!machine) return;  // the machine file was refused; the runtime said why
    machine->SetManualUpdate(isManualUpdate);
    const auto container = _container.Get();
    if (!container) return;
    for (const auto& state : machine->States()) {
        for (const auto& action : state->Actions()) container->Inject(action);
    }
}

void FsmNode::Dispose() {
    DisposeInternal();
    Disable();
    for (const auto& child : _children) {
        if (const auto node = child.Get()) node->Dispose();
    }
}

void FsmNode::Tick(float) {
    const FsmNode* current = this;
    std::shared_ptr<FsmNode> held;  // keeps the wrapper looked at alive
    while (true) {
        const auto component = current->_fsm.Get();
        if (!component || !component->enabled() || !component->GetMachine()) return;
        auto next = current->FirstEnabledChild();
        if (!next) {
            component->Step();
            return;
        }
        held = std::move(next);
        current = held.get();
    }
}

void FsmNode::Enable() {
    if (const auto component = MachineComponentOrReport()) component->SetEnabled(true);
}

void FsmNode::Disable() {
    for (const auto& child : _children) {
        const auto node = child.Get();
        if (node && node->IsEnabled()) node->Disable();
    }
    if (const auto component = _fsm.Get()) component->SetEnabled(false);
}

void FsmNode::SendEvent(std::string_view eventName) {
    const FsmNode* current = this;
    std::shared_ptr<FsmNode> held;
    while (auto next = current->FirstEnabledChild()) {
        held = std::move(next);
        current = held.get();
    }
    if (const auto component = current->MachineComponentOrReport()) component->SendEvent(eventName);
}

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
void FsmNode::SetString(std::string_view name, std::string_view value) {
    SetScalar<std::string>(name, std::string(value));
}
void FsmNode::SetBool(std::string_view name, bool value) { SetScalar<bool>(name, value); }

void FsmNode::SetGlobalFloat(std::string_view name, float value) {
    SetFloat(name, value);
    for (const auto& child : _children) {
        if (const auto node = child.Get()) node->SetFloat(name, value);
    }
}

void FsmNode::SetGlobalInt(std::string_view name, int value) {
    SetInt(name, value);
    for (const auto& child : _children) {
        if (const auto node = child.Get()) node->SetInt(name, value);
    }
}

void FsmNode::SetGlobalString(std::string_view name, std::string_view value) {
    SetString(name, value);
    for (const auto& child : _children) {
        if (const auto node = child.Get()) node->SetString(name, value);
    }
}

void FsmNode::SetGlobalBool(std::string_view name, bool value) {
    SetBool(name, value);
    for (const auto& child : _children) {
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
