/*
 * Checks how Resources turns a relative path into text under a root folder. The root is static
 * state, so the fixture points it at the test fixtures and puts the old one back afterwards.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/log/LogCapture.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    // The old root is read in the initializer list, before the body replaces it; the destructor
    // depends on that order.
    ResourcesTest() : previous_(Resources::Root()) {
        Resources::SetRoot(std::filesystem::path(SALON_TESTS_DIR) / "platform" / "fixtures");
    }
    ~ResourcesTest() override { Resources::SetRoot(previous_); }

  private:
    std::filesystem::path previous_;
};

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("data_bundles/game-abc.json"), std::optional<std::string>("{\"doc\": 1}"));
    EXPECT_EQ(Resources::LoadText("data_bundles/game-abc"), std::optional<std::string>("{\"doc\": 1}"));
    EXPECT_EQ(Resources::LoadText("notes"), std::optional<std::string>("plain"));
    EXPECT_TRUE(Resources::Exists("notes.txt"));
}

TEST_F(ResourcesTest, MissingResourceAnswersNoneQuietly) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("data_bundles/game-other"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("data_bundles"), std::nullopt);  // a folder is no resource
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    LogCapture log;
    // The second path enters a folder and climbs two levels, ending above the root. Refusals are
    // logged, while a plain missing file is not, and the count of four includes the empty path.
    for (const char* path : {"../assets/ResourcesTest.cpp",
                             "data_bundles/../../platform/assets/ResourcesTest.cpp", "/etc/hostname", ""}) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    }
    EXPECT_EQ(log.Count(LogType::Warning), 4);
    EXPECT_NE(Resources::LoadText("data_bundles/../notes.txt"), std::nullopt);  // stays inside: fine
}

}  // namespace
}  // namespace platform
