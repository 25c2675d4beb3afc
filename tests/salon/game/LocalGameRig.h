#pragma once

// A persistent data folder of its own with the game's local server running on it, as `salon` starts them,
// and the game's options pointing at that folder.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "core/app/AppOptions.h"
#include "platform/assets/Resources.h"
#include "salon/game/GameServerConnection.h"

namespace gametest {

class LocalGameRig {
  public:
    LocalGameRig() : previousRoot_(platform::Resources::Root()) {
        platform::Resources::SetRoot(SALON_ASSETS_DIR);
        static std::atomic<int> counter = 0;
        // ctest runs test cases as parallel processes: the folder name must be unique across them.
        folder_ = std::filesystem::temp_directory_path() /
                  ("salon-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder_);
        options.dataDir = folder_ / "data";
        started = connection.Open(options);
    }
    ~LocalGameRig() {
        connection.Close();
        platform::Resources::SetRoot(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LocalGameRig(const LocalGameRig&) = delete;
    LocalGameRig& operator=(const LocalGameRig&) = delete;

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }
    [[nodiscard]] std::filesystem::path SaveFile() const {
        return options.dataDir / "Save" / "LocalSave.json";
    }

    core::app::AppOptions options;
    salon::game::GameServerConnection connection;
    bool started = false;

  private:
    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
};

}  // namespace gametest
