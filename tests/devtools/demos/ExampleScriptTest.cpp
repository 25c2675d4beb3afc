// The template's placeholder script: its machine is switched on at once and hears "START" a second later;
// disposed, the machine is off and the pending event never comes.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "devtools/demos/walk/ExampleScript.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/objects/GameObject.h"

namespace {

using devtools::demos::walk::ExampleScript;

// Holds the script as a plain member, not as a component, so each test calls Initialize and
// Dispose itself and decides when they happen.
struct ScriptRig {
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::DiContainer container;
    platform::Ref<platform::fsm::MachineComponent> fsm;
    ExampleScript script;

    ScriptRig() {
        // Two states suffice: "START" leads from "Waiting" to "Started", so the active state tells
        // whether the event arrived.
        const auto definition = machines->Read(nlohmann::ordered_json::parse(R"({
            "name": "Example", "startState": "Waiting",
            "states": [ { "name": "Waiting", "transitions": { "START": "Started" } }, { "name": "Started" } ] })"),
                                               "example");
        fsm = engine.world().CreateGameObject("Example")->AddComponent<platform::fsm::MachineComponent>(
            machines, definition);
        fsm->SetManualUpdate(false);
        // The machine begins switched off, so finding it enabled after Initialize shows that the
        // script did it.
        fsm->SetEnabled(false);
        engine.BindSubsystems(container);
        container.Bind<platform::fsm::MachineComponent>().FromInstance(fsm);
        container.Finalize();
        script.Inject(container);
    }
    void Seconds(float seconds) {
        // Time passes in steps of 0.1, and float rounding can add a step for some durations. The
        // tests stay well clear of the one-second mark: about 0.5 is too early, and 0.5 + 0.7 =
        // 1.2 is past it.
        for (float t = 0; t < seconds; t += 0.1f) engine.Step(0.1f);
    }
    std::string State() const { return fsm->GetMachine()->ActiveStateName(); }
};

TEST(ExampleScriptTest, SwitchesItsMachineOnAndSendsStartASecondLater) {
    ScriptRig rig;
    rig.script.Initialize();
    EXPECT_TRUE(rig.fsm->enabled());
    rig.Seconds(0.5f);
    EXPECT_EQ(rig.State(), "Waiting");
    rig.Seconds(0.7f);
    EXPECT_EQ(rig.State(), "Started");
}

TEST(ExampleScriptTest, DisposedBeforeTheSecondItsMachineIsOffAndHearsNothing) {
    ScriptRig rig;
    rig.script.Initialize();
    rig.Seconds(0.3f);
    rig.script.Dispose();
    EXPECT_FALSE(rig.fsm->enabled());
    // Switched on again by hand, the machine could react to an event. Staying in "Waiting" until
    // about 0.3 + 1.5 = 1.8 seconds therefore shows that none came, not merely that the machine
    // was off.
    rig.fsm->SetEnabled(true);
    rig.Seconds(1.5f);
    EXPECT_EQ(rig.State(), "Waiting");
}

}  // namespace
