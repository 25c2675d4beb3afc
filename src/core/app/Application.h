#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "core/app/AppOptions.h"
#include "core/kernel/LoadingEndEvent.h"
#include "core/messaging/MessageHandler.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace core::kernel {
class Kernel;
}

namespace core::messaging {
class IMessageBus;
}

namespace core::ui {
class ButtonBase;
}

namespace platform {
class ComponentRegistry;
class IFrontEnd;
namespace fsm {
class MachineLibrary;
}
}  // namespace platform

namespace core::app {

// The game as `salon` runs it: boots from the boot scene, whose splash screen enters the game scene,
// and runs frames. With autoEnter it presses the splash screen's enter button through the input, as a
// player would, each time the start scene offers it (after a restart too). Tests and the local-server
// integration boot through it too.
//
// Scenes are registered in build order: the boot scene first, then every other scene file under the assets
// root, by name. The device store is an SQLite file in the data folder.
class Application {
  public:
    static constexpr const char* kBootScene = "Boot";
    static constexpr int kGameSceneId = 1;

    // Registers the scene component types of the layers above the kernel, whose scenes the game loads, and
    // the action classes their state machines name into the application's machine library.
    using ComponentRegistration = std::function<void(platform::ComponentRegistry&,
                                                     const std::shared_ptr<platform::fsm::MachineLibrary>&)>;

    explicit Application(AppOptions options, ComponentRegistration registerComponents = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Prepares the data folder, the device store, the component types and the scenes, then loads the boot
    // scene. False, with a log line, when the game cannot start.
    [[nodiscard]] bool Boot();
    // One frame of `deltaSeconds`, after the automatic press or release of the enter button.
    void Frame(float deltaSeconds);
    // Shows the game through `frontEnd` (headless when none is given), boots, then runs frames in real time,
    // paced by the front end, until the game quits, `stop` reads true or the options' seconds have run out;
    // then quits. The process exit code: 0, or 1 when the game could not start.
    int Run(const std::atomic<bool>& stop);
    int Run(const std::atomic<bool>& stop, platform::IFrontEnd& frontEnd);

    platform::Engine& engine() { return engine_; }
    // The state machines of every scene: their action classes, globals and files read. Bound in the
    // application container.
    const std::shared_ptr<platform::fsm::MachineLibrary>& machines() const { return machines_; }
    bool gameSceneRequested() const { return gameRequested_; }
    bool gameSceneEntered() const { return gameEntered_; }

  private:
    void RegisterScenes();
    // The kernel starts its boot graph while the boot scene loads, so the switch goes into the task settings
    // as the boot scene configures their installer.
    void EnableTaskLogs();
    // The enter button of a shown loading screen that offers one, ready for a press.
    platform::Ref<ui::ButtonBase> OfferedEnterButton() const;
    // Presses the offered button this frame and releases it the next.
    void PressEnterWhenOffered();

    AppOptions options_;
    ComponentRegistration registerComponents_;
    platform::Engine engine_;
    std::shared_ptr<platform::fsm::MachineLibrary> machines_;
    platform::Ref<kernel::Kernel> kernel_;
    std::shared_ptr<messaging::IMessageBus> bus_;
    messaging::MessageHandler<kernel::LoadingEndEvent> onLoadingEnd_;
    platform::Subscription loadingEndSubscription_;
    bool booted_ = false;
    bool gameRequested_ = false;
    bool gameEntered_ = false;
    bool enterPressHeld_ = false;
    bool enterPressLogged_ = false;
};

}  // namespace core::app
