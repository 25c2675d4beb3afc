#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace platform {
class IFrontEnd;
namespace fsm {
class MachineLibrary;
}
}  // namespace platform

namespace app::salon {

// A developer demo scene (assets/demos/scenes) run on an engine of its own in place of the game: "fsm",
// the state-machine demo, or "walk", the walking demo. While it lives, the resource root is the demos'
// folder.
class DemoApp {
  public:
    // The scene of a demo name; none for another name.
    [[nodiscard]] static std::optional<std::string> SceneName(std::string_view demo);

    explicit DemoApp(std::string demo);
    ~DemoApp();
    DemoApp(const DemoApp&) = delete;
    DemoApp& operator=(const DemoApp&) = delete;

    // Registers the demos' components and machine actions and loads the demo's scene; false, with a log
    // line, for an unknown demo or a scene that does not load.
    [[nodiscard]] bool Load();
    // Shows the demo through `frontEnd`, loads it and runs frames in real time until `stop` reads true or
    // `seconds` have run out. The process exit code: 0, or 1 when the demo could not load.
    int Run(const std::atomic<bool>& stop, platform::IFrontEnd& frontEnd, std::optional<double> seconds);

    platform::Engine& engine() { return engine_; }

  private:
    std::string demo_;
    std::filesystem::path previousRoot_;
    platform::Engine engine_;
    std::shared_ptr<platform::fsm::MachineLibrary> machines_;
    bool loaded_ = false;
};

}  // namespace app::salon
