// Every authored scene and template under assets/ reads cleanly with the game's component list: no
// unknown component type or member, and no member of the wrong kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/wiring/KernelComponents.h"
#include "core/wiring/MvcComponents.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "salon/game/wiring/GameComponents.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kAssets = SALON_ASSETS_DIR;

std::vector<fs::path> JsonFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    return files;
}

Json Parse(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

// Errors and warnings a read left, other than references into other roots of the same file (each root is
// read on its own here).
std::vector<std::string> Problems(const platform::LogCapture& capture) {
    std::vector<std::string> problems;
    for (const auto& entry : capture.Entries()) {
        if (entry.type == platform::LogType::Info) continue;
        if (entry.message.find("unresolved reference") != std::string::npos) continue;
        problems.push_back(entry.message);
    }
    return problems;
}

class AuthoredContentTest : public ::testing::Test {
  protected:
    fs::path previousRoot = platform::Resources::Root();
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    platform::ComponentRegistry& registry = engine.scenes().componentRegistry();

    void SetUp() override {
        platform::Resources::SetRoot(kAssets);
        core::kernel::RegisterKernelComponents(registry);
        salon::game::RegisterGameComponents(registry, machines);
        core::mvc::RegisterMvcComponents(registry);
    }
    void TearDown() override { platform::Resources::SetRoot(previousRoot); }

    // Reads each root object entry of `section[key]` as a detached tree.
    void ReadRoots(const Json& section, const char* key, const std::string& source) {
        if (!section.is_object() || !section.contains(key)) return;
        for (const auto& entry : section[key]) {
            const auto root = platform::SceneLoader::BuildDetached(registry, entry, source);
            EXPECT_NE(root, nullptr) << source;
        }
    }
};

TEST_F(AuthoredContentTest, ScenesAndTemplatesNameOnlyKnownTypesAndMembers) {
    const auto scenes = JsonFilesUnder(kAssets / "scenes");
    ASSERT_FALSE(scenes.empty());
    for (const auto& file : scenes) {
        platform::LogCapture capture;
        const auto document = Parse(file);
        ASSERT_TRUE(document.is_object()) << file;
        const auto source = fs::relative(file, kAssets).string();
        if (document.contains("projectContext")) ReadRoots(document["projectContext"], "objects", source);
        ReadRoots(document, "objects", source);
        EXPECT_EQ(Problems(capture), std::vector<std::string>()) << source;
    }
    for (const auto& file : JsonFilesUnder(kAssets / "templates")) {
        platform::LogCapture capture;
        const auto source = fs::relative(file, kAssets).string();
        EXPECT_NE(platform::SceneLoader::BuildDetached(registry, Parse(file), source), nullptr) << source;
        EXPECT_EQ(Problems(capture), std::vector<std::string>()) << source;
    }
}

// The check itself: a member the description does not name is reported with file, object, type and member.
TEST_F(AuthoredContentTest, AnUnknownMemberIsReportedWithItsFileObjectTypeAndName) {
    platform::LogCapture capture;
    const Json entry = {
        {"name", "Root"},
        {"children",
         {{{"name", "Label"},
           {"components", {{{"type", "Text"}, {"fields", {{"text", "hi"}, {"txet", "typo"}}}}}}}}}};
    platform::SceneLoader::BuildDetached(registry, entry, "templates/Sample.json");
    EXPECT_TRUE(capture.ContainsSubstring("templates/Sample.json: Root/Label: Text has no member \"txet\""));
    EXPECT_EQ(Problems(capture).size(), 1u);
}

}  // namespace
