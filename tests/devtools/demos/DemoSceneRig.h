/*
 * Loads a demo scene by name and steps it at a fixed frame length. The constructor redirects the
 * resource root and fills the component registry and the machine library, so both are ready before
 * a scene is read. Load then gathers what the log reported, and Frames moves the engine on. The
 * root is shared state outside the rig, so rigs that overlap must be destroyed in reverse order
 * for the first root to return.
 */
#pragma once

// An engine over the demos' assets (assets/demos: their scenes and machines), with the components and
// machine actions the demo scenes use.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/wiring/FsmWrapperComponents.h"
#include "devtools/demos/fsm/FsmDemoActions.h"
#include "devtools/wiring/DevToolsComponents.h"
#include "platform/assets/Resources.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/PathfindingComponents.h"
#include "platform/wiring/RenderingComponents.h"

namespace demotest {

class DemoSceneRig {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The old root is saved in the initializer list, before the body replaces it.
    DemoSceneRig() : previousRoot_(platform::Resources::Root()) {
        platform::Resources::SetRoot(std::filesystem::path(SALON_ASSETS_DIR) / "demos");
        auto& registry = engine.scenes().componentRegistry();
        // The components and the action registrations below share one machine library, so a
        // machine in a scene can find the actions it names.
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::wiring::RegisterRenderingComponents(registry);
        platform::wiring::RegisterPathfindingComponents(registry);
        registry.Register<platform::SceneCamera>();
        devtools::RegisterDevToolsComponents(registry);
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        devtools::demos::fsm::RegisterFsmDemoActions(machines->Actions());
    }
    ~DemoSceneRig() { platform::Resources::SetRoot(previousRoot_); }
    // A copy would restore the root a second time when destroyed, perhaps while the other rig
    // still needs the demos folder.
    DemoSceneRig(const DemoSceneRig&) = delete;
    DemoSceneRig& operator=(const DemoSceneRig&) = delete;

    // Loads the demo scene; the warnings and errors of the load in `problems`.
    bool Load(const std::string& name) {
        // The capture lives for this call alone, so messages from later frames are not added to
        // `problems`. Repeated loads append to the list.
        platform::LogCapture capture;
        engine.scenes().RegisterScene(name);
        const bool loaded = engine.scenes().LoadScene(name) != nullptr;
        for (const auto& entry : capture.Entries()) {
            if (entry.type != platform::LogType::Info) problems.push_back(entry.message);
        }
        return loaded;
    }
    void Frames(int count) {
        // Sixty frames make one second; a count of zero or less does nothing.
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }

    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::vector<std::string> problems;

  private:
    std::filesystem::path previousRoot_;
};

}  // namespace demotest
