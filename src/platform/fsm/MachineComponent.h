#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fsm/Machine.h"
#include "platform/objects/Cloneable.h"

namespace platform::fsm {

class MachineLibrary;
struct MachineDefinition;

// A state machine on a scene object. Its enabled flag is the machine's: enabling arms the machine (the
// next step or event enters the start state), disabling stops it. In automatic mode (manual update off)
// the component steps the machine once per frame; in manual mode the owner calls Step.
// The machine is made from the definition when first asked for; a component without a definition (its
// file was refused) has none.
class MachineComponent : public Cloneable<MachineComponent> {
  public:
    MachineComponent() = default;
    MachineComponent(std::shared_ptr<MachineLibrary> library,
                     std::shared_ptr<const MachineDefinition> definition);
    // Copies the definition and the update mode; the copy makes its own machine.
    MachineComponent(const MachineComponent& other);

    void SetDefinition(std::shared_ptr<MachineLibrary> library,
                       std::shared_ptr<const MachineDefinition> definition);
    // The manual-update flag given to the machine when it is made (the machine's own flag afterwards).
    void SetManualUpdate(bool manual);

    // The machine's address does not depend on live_, so a step reads the machine and the flag side by side.
    [[nodiscard]] Machine* GetMachine() { return live_ ? &*machine_ : MakeMachine(); }
    [[nodiscard]] const Machine* GetMachine() const {
        return const_cast<MachineComponent*>(this)->GetMachine();
    }

    // One step of the machine.
    void Step();
    void SendEvent(std::string_view eventName);
    // Enables the component and starts the machine in that state at once (false without such a state).
    bool StartInState(std::string_view stateName);

    static constexpr std::string_view kTypeName = "MachineComponent";

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // Makes the machine from the definition (none without one).
    Machine* MakeMachine();

    // What a step reads comes first, right after the component's own fields: the machine held below (or
    // null), then the machine itself, whose state leads its memory. A step then reads one stretch of the
    // component, never a record of its own for the machine.
    Machine* live_ = nullptr;
    bool manualUpdate_ = true;
    std::optional<Machine> machine_;
    std::shared_ptr<MachineLibrary> library_;
    std::shared_ptr<const MachineDefinition> definition_;
};

}  // namespace platform::fsm
