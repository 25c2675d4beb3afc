#pragma once

// A persistent data folder of its own with the game's local server running on it, as `salon` starts them,
// and the game's options pointing at that folder.

#include <filesystem>
#include <string>
#include <utility>

#include "app/salon/DormantComponents.h"
#include "app/salon/LocalServerStarter.h"
#include "core/app/AppOptions.h"
#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"
#include "salon/game/GameServerConnection.h"
#include "salon/ui/wiring/UiComponents.h"

namespace gametest {

class LocalGameRig {
  public:
    // The local server reads `serverClock` for its "now" when one is given, else the system clock.
    explicit LocalGameRig(salon::game::GameServerConnection::LocalServerClock serverClock = {})
        : previousRoot_(platform::Resources::Root()) {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        options.dataDir = folder_.Path() / "data";
        connection.SetLocalServerClock(std::move(serverClock));
        started = connection.Open(options);
    }
    ~LocalGameRig() {
        connection.Close();
        platform::Resources::SetRoot(previousRoot_);
    }
    LocalGameRig(const LocalGameRig&) = delete;
    LocalGameRig& operator=(const LocalGameRig&) = delete;

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_.Path(); }
    [[nodiscard]] std::filesystem::path SaveFile() const {
        return options.dataDir / "Save" / "LocalSave.json";
    }

    core::app::AppOptions options;
    // The screens and the dormant components, as the game's executable registers them.
    salon::game::GameServerConnection connection{app::salon::StartLocalGameServer,
                                                 [](platform::ComponentRegistry& registry) {
                                                     salon::ui::RegisterUiComponents(registry);
                                                     app::salon::RegisterDormantComponents(registry);
                                                 }};
    bool started = false;

  private:
    std::filesystem::path previousRoot_;
    platform::testing::TempFolder folder_{"salon-game"};
};

}  // namespace gametest
