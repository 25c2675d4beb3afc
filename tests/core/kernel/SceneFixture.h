#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"

namespace core::kernel::testing {

// Scene files written to a temporary assets root for the test's lifetime; the previous root comes back after.
class SceneFixture {
public:
    SceneFixture() : previousRoot_(platform::Resources::Root()) {
        // ctest runs test cases as parallel processes: the folder name must be unique across them.
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("kernel-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root_ / "scenes");
        platform::Resources::SetRoot(root_);
    }
    ~SceneFixture() {
        platform::Resources::SetRoot(previousRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    void Write(const std::string& relativePath, const nlohmann::ordered_json& document) const {
        const auto path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << document.dump(2);
    }
    void WriteScene(const std::string& name, const nlohmann::ordered_json& document) const {
        Write("scenes/" + name + ".json", document);
    }

private:
    std::filesystem::path previousRoot_;
    std::filesystem::path root_;
};

}  // namespace core::kernel::testing
