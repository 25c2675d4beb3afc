/*
 * Makes a machine on first need and passes the component's enable, disable and per-frame calls on
 * to it. Calls that need a machine go through GetMachine, which ends in MakeMachine the first
 * time, while Update, OnDisable and SetManualUpdate use live_ alone. live_ is null until a machine
 * is made and again after SetDefinition.
 */
#include "platform/fsm/MachineComponent.h"

#include "platform/fsm/MachineLibrary.h"
#include "platform/objects/GameObject.h"

namespace platform::fsm {

MachineComponent::MachineComponent(std::shared_ptr<MachineLibrary> library,
                                   std::shared_ptr<const MachineDefinition> definition)
    : library_(std::move(library)), definition_(std::move(definition)) {}

// The live machine's flag is preferred because it can have changed on the machine itself since it
// was made.
MachineComponent::MachineComponent(const MachineComponent& other)
    : Cloneable<MachineComponent>(other),
      manualUpdate_(other.live_ ? other.live_->ManualUpdate() : other.manualUpdate_),
      library_(other.library_),
      definition_(other.definition_) {}

void MachineComponent::SetDefinition(std::shared_ptr<MachineLibrary> library,
                                     std::shared_ptr<const MachineDefinition> definition) {
    // Stop runs while the machine still exists, and live_ is cleared before the reset so that it
    // does not point at a destroyed machine.
    if (live_) live_->Stop();
    live_ = nullptr;
    machine_.reset();
    library_ = std::move(library);
    definition_ = std::move(definition);
}

void MachineComponent::SetManualUpdate(bool manual) {
    manualUpdate_ = manual;
    if (live_) live_->SetManualUpdate(manual);
}

Machine* MachineComponent::MakeMachine() {
    if (!definition_) return nullptr;
    const auto owner = gameObject();
    live_ = &machine_.emplace(definition_, library_, owner ? Ref<GameObject>(owner) : Ref<GameObject>());
    live_->SetManualUpdate(manualUpdate_);
    // A machine made while its component is already on is armed like one switched on later.
    if (isActiveAndEnabled()) live_->RequestStart();
    return live_;
}

void MachineComponent::Step() {
    if (Machine* machine = GetMachine()) machine->Update();
}

void MachineComponent::SendEvent(std::string_view eventName) {
    if (Machine* machine = GetMachine()) machine->SendEvent(eventName);
}

bool MachineComponent::StartInState(std::string_view stateName) {
    // Asked for before enabling: a component without a definition answers false and is not
    // switched on.
    Machine* machine = GetMachine();
    if (!machine) return false;
    SetEnabled(true);
    return machine->StartInState(stateName);
}

void MachineComponent::OnEnable() {
    if (Machine* machine = GetMachine()) machine->RequestStart();
}

void MachineComponent::OnDisable() {
    if (live_) live_->Stop();
}

void MachineComponent::Update() {
    // A frame steps a machine that exists but does not make one.
    if (live_ && !live_->ManualUpdate()) live_->Update();
}

}  // namespace platform::fsm
