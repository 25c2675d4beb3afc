// The game: reads the command line, connects to its game server (a local one, started here, unless --server
// names another) and runs the application until it stops.
#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/salon/DemoApp.h"
#include "app/salon/DormantComponents.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "core/app/Application.h"
#include "devtools/overlay/GameEditor.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/Log.h"
#include "platform/window/CreateFrontEnd.h"
#include "platform/window/ImGuiOverlay.h"
#include "platform/window/WindowFrontEnd.h"
#include "salon/game/GameServerConnection.h"
#include "salon/ui/wiring/UiComponents.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) { stopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = core::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "salon: " << error << "\n" << core::app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << core::app::Usage();
        return 0;
    }
    platform::ConsoleLogSink console;
    auto frontEnd = platform::window::CreateFrontEnd(options->frontEnd, error);
    if (!frontEnd) {
        std::cerr << "salon: " << error << "\n";
        return 2;
    }
    // The debug overlay draws over the window's frames; it is hidden until a long press (or code) shows it.
    if (auto* window = dynamic_cast<platform::window::WindowFrontEnd*>(frontEnd.get())) {
        window->SetOverlay(std::make_shared<platform::window::ImGuiOverlay>(
            std::make_shared<platform::gui::ImmediateGui>(),
            [] { devtools::overlay::GameEditor::DrawInstanceGui(); }));
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    // A developer demo runs in place of the game, without a game server.
    if (options->demo) {
        app::salon::DemoApp demo(*options->demo);
        return demo.Run(stopRequested, *frontEnd, options->seconds);
    }
    // A player sits at a window and presses the enter button; headless runs press it themselves.
    auto gameOptions = *options;
    if (!gameOptions.autoEnterGiven) gameOptions.autoEnter = frontEnd->name() != "window";
    // Declared first, so the local server outlives the game and stops after it.
    salon::game::GameServerConnection server(app::salon::StartLocalGameServer,
                                             salon::ui::RegisterUiComponents);
    if (!server.Open(gameOptions)) return 1;
    core::app::Application application(
        gameOptions,
        [game = server.Registration()](platform::ComponentRegistry& registry,
                                       const std::shared_ptr<platform::fsm::MachineLibrary>& machines) {
            game(registry, machines);
            app::salon::RegisterDormantComponents(registry);
        });
    return application.Run(stopRequested, *frontEnd);
}
