#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineComponent.h"

namespace core::fsm::testing {

using platform::fsm::testing::Trace;

// Counts the injections it receives.
class InjectProbe : public platform::fsm::Action {
  public:
    explicit InjectProbe(int& injections) : injections_(injections) {}
    void Inject(platform::DiContainer&) override { ++injections_; }

  private:
    int& injections_;
};

// Scene objects with a runtime machine whose one action records "enter:<tag>" / "update:<tag>", and whose
// state "Idle" goes to "Moved" on "GO".
struct WrapperFixture : platform::fsm::testing::FsmFixture {
    platform::Engine engine;
    int injections = 0;

    WrapperFixture() {
        library->Actions().Register("InjectProbe",
                                    [this] { return std::make_shared<InjectProbe>(injections); });
    }

    std::shared_ptr<const platform::fsm::MachineDefinition> MachineFor(const std::string& tag) {
        return Define(
            R"({"variables": [{"name": "Speed", "type": "float", "value": 1.5}, {"name": "Count", "type": "int"},
            {"name": "Label", "type": "string", "value": "hi"}, {"name": "Flag", "type": "bool"},
            {"name": "Spot", "type": "vector3"}, {"name": "Turn", "type": "quaternion"}, {"name": "Target", "type": "gameObject"}],
            "states": [{"name": "Idle", "actions": [{"type": "Probe", "params": {"tag": ")" +
                tag +
                R"("}}, {"type": "InjectProbe"}], "transitions": {"GO": "Moved"}}, {"name": "Moved"}]})",
            tag);
    }

    // An object named `name` under `parent` (a root when none) with a machine tagged by the name and a W.
    template <class W>
    platform::Ref<W> Add(const std::string& name, const platform::Ref<platform::GameObject>& parent = {},
                         bool withMachine = true) {
        auto object = engine.world().CreateGameObject(name, parent);
        if (withMachine) object->AddComponent<platform::fsm::MachineComponent>(library, MachineFor(name));
        return object->AddComponent<W>();
    }
};

}  // namespace core::fsm::testing
