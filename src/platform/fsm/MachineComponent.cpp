#include "platform/fsm/MachineComponent.h"

#include "platform/fsm/MachineLibrary.h"
#include "platform/objects/GameObject.h"

namespace platform::fsm {

MachineComponent::MachineComponent(std::shared_ptr<MachineLibrary> library,
                                   std::shared_ptr<const MachineDefinition> definition)
    : library_(std::move(library)), definition_(std::move(definition)) {}

MachineComponent::MachineComponent(const MachineComponent& other)
    : Cloneable<MachineComponent>(other),
      library_(other.library_),
      definition_(other.definition_),
      manualUpdate_(other.machine_ ? other.machine_->ManualUpdate() : other.manualUpdate_) {}

void MachineComponent::SetDefinition(std::shared_ptr<MachineLibrary> library,
                                     std::shared_ptr<const MachineDefinition> definition) {
    if (machine_) machine_->Stop();
    machine_.reset();
    library_ = std::move(library);
    definition_ = std::move(definition);
}

void MachineComponent::SetManualUpdate(bool manual) {
    manualUpdate_ = manual;
    if (machine_) machine_->SetManualUpdate(manual);
}

Machine* MachineComponent::MakeMachine() {
    if (!definition_) return nullptr;
    const auto owner = gameObject();
    machine_ =
        std::make_unique<Machine>(definition_, library_, owner ? Ref<GameObject>(owner) : Ref<GameObject>());
    machine_->SetManualUpdate(manualUpdate_);
    // A machine made while its component is already on is armed like one switched on later.
    if (isActiveAndEnabled()) machine_->RequestStart();
    return machine_.get();
}

void MachineComponent::Step() {
    if (Machine* machine = GetMachine()) machine->Update();
}

void MachineComponent::SendEvent(std::string_view eventName) {
    if (Machine* machine = GetMachine()) machine->SendEvent(eventName);
}

bool MachineComponent::StartInState(std::string_view stateName) {
    Machine* machine = GetMachine();
    if (!machine) return false;
    SetEnabled(true);
    return machine->StartInState(stateName);
}

void MachineComponent::OnEnable() {
    if (Machine* machine = GetMachine()) machine->RequestStart();
}

void MachineComponent::OnDisable() {
    if (machine_) machine_->Stop();
}

void MachineComponent::Update() {
    if (machine_ && !machine_->ManualUpdate()) machine_->Update();
}

}  // namespace platform::fsm
