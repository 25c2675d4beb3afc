/*
 * Maps a demo name to its scene, points the resource root at the demos' folder and runs that scene
 * on a private engine. The constructor switches the root and the destructor puts the old one back,
 * so loading happens between the two. Run attaches the front end, calls Load, then steps the
 * engine until stopped; Load may also be called on its own first, since a call after a success
 * does nothing. Components and machine actions are registered before the scene is loaded, and both
 * use the same machine library.
 */
#include "app/salon/DemoApp.h"

#include <chrono>

#include "core/wiring/FsmWrapperComponents.h"
#include "devtools/demos/fsm/FsmDemoActions.h"
#include "devtools/wiring/DevToolsComponents.h"
#include "platform/assets/Resources.h"
#include "platform/camera/SceneCamera.h"
#include "platform/frontend/FrameLoop.h"
#include "platform/frontend/IFrontEnd.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/PathfindingComponents.h"
#include "platform/wiring/RenderingComponents.h"

namespace app::salon {

std::optional<std::string> DemoApp::SceneName(std::string_view demo) {
    if (demo == "fsm") return "FsmDemo";
    if (demo == "walk") return "WalkDemo";
    return std::nullopt;
}

// previousRoot_ is read in the initializer list, before the body changes the root; the destructor
// depends on that value.
DemoApp::DemoApp(std::string demo)
    : demo_(std::move(demo)),
      previousRoot_(platform::Resources::Root()),
      machines_(std::make_shared<platform::fsm::MachineLibrary>()) {
    platform::Resources::SetRoot(previousRoot_ / "demos");
}

DemoApp::~DemoApp() { platform::Resources::SetRoot(previousRoot_); }

bool DemoApp::Load() {
    if (loaded_) return true;
    const auto scene = SceneName(demo_);
    if (!scene) {
        platform::Log::Error("#Demo# No demo named \"" + demo_ + "\"");
        return false;
    }
    auto& scenes = engine_.scenes();
    auto& registry = scenes.componentRegistry();
    platform::wiring::RegisterFsmComponents(registry, machines_);
    core::wiring::RegisterFsmWrapperComponents(registry);
    platform::wiring::RegisterRenderingComponents(registry);
    platform::wiring::RegisterPathfindingComponents(registry);
    // Registered here only if the registry does not hold it already, for instance from one of the
    // calls above.
    if (!registry.Contains(platform::SceneCamera::kTypeName)) registry.Register<platform::SceneCamera>();
    devtools::RegisterDevToolsComponents(registry);
    platform::fsm::actions::RegisterStockActions(machines_->Actions());
    devtools::demos::fsm::RegisterFsmDemoActions(machines_->Actions());
    scenes.RegisterScene(*scene);
    if (!scenes.LoadScene(*scene)) {
        platform::Log::Error("#Demo# The demo scene " + *scene + " could not be loaded");
        return false;
    }
    platform::Log::Info("#Demo# Scene " + *scene + " loaded");
    loaded_ = true;
    return true;
}

int DemoApp::Run(const std::atomic<bool>& stop, platform::IFrontEnd& frontEnd,
                 std::optional<double> seconds) {
    frontEnd.Attach(engine_);
    if (!Load()) return 1;
    using Clock = std::chrono::steady_clock;
    // Taken after loading, so the time spent in Load does not count against `seconds`.
    const auto started = Clock::now();
    platform::FrameLoop loop(engine_, frontEnd);
    loop.Run(
        [&] {
            // Without `seconds` only `stop` ends the loop. With 5, the condition turns false at
            // the first check made 5 s or more after `started`.
            return !stop &&
                   !(seconds && std::chrono::duration<double>(Clock::now() - started).count() >= *seconds);
        },
        [this](float delta) { engine_.Step(delta); });
    engine_.application().Quit();
    platform::Log::Info("#Demo# Stopped after " + platform::ToText(engine_.clock().realtimeSinceStartup()) +
                        " s");
    return 0;
}

}  // namespace app::salon
