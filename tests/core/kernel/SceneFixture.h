/*
 * Points the global resource root at a temporary folder for as long as the object lives, so that
 * tests can write JSON scenes and have them loaded from there.
 */
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"

namespace core::kernel::testing {

// Scene files written to a temporary assets root for the test's lifetime; the previous root comes back after.
class SceneFixture {
  public:
    SceneFixture() : previousRoot_(platform::Resources::Root()) {
        std::filesystem::create_directories(root_.Path() / "scenes");
        platform::Resources::SetRoot(root_.Path());
    }
    // Runs before root_ is destroyed, so the resource root has left the temporary folder by then.
    // Fixtures that overlap must end in reverse order, or a stale root is put back.
    ~SceneFixture() { platform::Resources::SetRoot(previousRoot_); }
    SceneFixture(const SceneFixture&) = delete;
    SceneFixture& operator=(const SceneFixture&) = delete;

    void Write(const std::string& relativePath, const nlohmann::ordered_json& document) const {
        root_.Write(relativePath, document.dump(2));
    }
    void WriteScene(const std::string& name, const nlohmann::ordered_json& document) const {
        Write("scenes/" + name + ".json", document);
    }

  private:
    std::filesystem::path previousRoot_;
    platform::testing::TempFolder root_{"kernel-scenes"};
};

}  // namespace core::kernel::testing
