/*
 * Reads good and bad settings files from a temporary assets root and checks that a refused one
 * gives an object without the setting and a single logged error.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/kernel/SettingsAsset.h"
#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

TEST(SettingsAssetTest, UnreadableAssetsGiveAnEmptyDocumentAndOneLine) {
    const platform::testing::TempFolder root("salon-settings-assets");
    root.Write("settings/Good.json", R"({"speed": 2})");
    root.Write("settings/Broken.json", R"({"speed": )");
    root.Write("settings/List.json", "[1, 2]");
    // A deep member followed by a sibling used to be copied level by level while parsing, past the stack.
    root.Write("settings/Deep.json",
               R"({"x": )" + std::string(10000, '[') + std::string(10000, ']') + R"(, "speed": 2})");
    const auto previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(root.Path());

    struct Row {
        const char* path;
        bool read;
    };
    // List is valid JSON but not an object. Deep has a speed member after its 10000 nested arrays,
    // so not finding it shows that the whole document is refused.
    for (const Row& row :
         {Row{"settings/Good", true}, Row{"settings/Broken", false}, Row{"settings/List", false},
          Row{"settings/Deep", false}, Row{"settings/Missing", false}}) {
        platform::LogCapture log;
        const auto document = ReadSettingsDocument(nlohmann::ordered_json(row.path), "Owner");
        EXPECT_EQ(document.contains("speed"), row.read) << row.path;
        EXPECT_TRUE(document.is_object()) << row.path;
        EXPECT_EQ(log.Count(platform::LogType::Error), row.read ? 0 : 1) << row.path;
    }
    // The root is shared by the whole process. The loop uses EXPECT and not ASSERT, so a failed
    // row still gets here.
    platform::Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace core::kernel
