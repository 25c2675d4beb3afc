#pragma once

#include <filesystem>

namespace framework_extras::buildings::scenarios::testing {

// The folder the scenario fixture paths are relative to.
inline std::filesystem::path FixtureFolder() {
    return std::filesystem::path(SALON_ASSETS_DIR) / "building_scenarios";
}

// Runs the enclosed code from another working directory; each test runs on the main thread alone.
class ScopedWorkingDirectory {
  public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingDirectory() { std::filesystem::current_path(previous_); }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace framework_extras::buildings::scenarios::testing
