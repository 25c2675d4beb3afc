/*
 * Checks how a material name becomes a colour: from materials/Palette.json under the resource
 * root, or from the placeholder when the file or the entry cannot be used. The fixture points the
 * shared root at a temporary folder. Each test writes its file there, starts a log capture and
 * then asks a new palette, in that order, so that what the palette reads and logs is seen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/window/MaterialPalette.h"
#include "platform/window/Placeholder.h"

namespace platform::window {
namespace {

// Scales 0..255 to 0..1, 255 giving exactly 1; the alpha is fixed at 1, not taken from the
// argument.
Color ColorOf(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

class MaterialPaletteTest : public ::testing::Test {
  protected:
    MaterialPaletteTest() { Resources::SetRoot(folder.Path()); }
    // The body runs before the members are destroyed, so the root has left the folder by the time
    // the folder goes.
    ~MaterialPaletteTest() override { Resources::SetRoot(previous); }

    // Initialised before the constructor's body changes the root, so it holds the one to put back.
    std::filesystem::path previous = Resources::Root();
    platform::testing::TempFolder folder{"salon-palette"};
};

TEST_F(MaterialPaletteTest, NamedMaterialsTakeTheFilesColourOthersTheirPlaceholder) {
    // "Broken" has a channel above 1 and "Half" lacks two channels; both are bad entries in an
    // otherwise good file.
    folder.Write("materials/Palette.json", R"({"materials": {
        "Floor": {"r": 0.8, "g": 0.3, "b": 0.4, "a": 0.5},
        "Wall": {"r": 1, "g": 0, "b": 0},
        "Broken": {"r": 2, "g": 0, "b": 0},
        "Half": {"r": 1}}})");
    LogCapture log;
    MaterialPalette palette;
    EXPECT_EQ(palette.ColorOf("Floor"), (Color{0.8f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(palette.ColorOf("Wall"), (Color{1, 0, 0, 1})) << "opaque without an alpha";
    EXPECT_EQ(palette.ColorOf("Unknown"), ColorOf(PlaceholderColor("Unknown")));
    EXPECT_EQ(palette.ColorOf("Unknown"), ColorOf(PlaceholderColor("Unknown"))) << "asked again";
    for (const char* bad : {"Broken", "Half"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(palette.ColorOf(bad), ColorOf(PlaceholderColor(bad)));
        EXPECT_TRUE(log.ContainsSubstring(std::string("gives ") + bad + " no colour"));
    }
    EXPECT_EQ(palette.ColorOf("Floor").a, 0.5f) << "the good entries stay";
}

TEST_F(MaterialPaletteTest, AMissingOrBrokenFileIsLoggedAndLeavesEveryMaterialItsPlaceholder) {
    struct Case {
        std::string name;
        // Without a value no file is written at all, which differs from a file with bad text.
        std::optional<std::string> text;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "is missing"},
        {"not JSON", "{\"materials\": {", "is not a palette"},
        {"no materials", R"({"colours": {}})", "is not a palette (no \"materials\" object)"},
        {"materials not an object", R"({"materials": [1, 2]})", "is not a palette"},
        {"a list", "[]", "is not a palette"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the file of the row before; removing a folder that does not exist is no error.
        std::filesystem::remove_all(folder.Path() / "materials");
        if (row.text) folder.Write("materials/Palette.json", *row.text);
        LogCapture log;
        MaterialPalette palette;
        EXPECT_EQ(palette.ColorOf("Floor"), ColorOf(PlaceholderColor("Floor")));
        EXPECT_TRUE(log.ContainsSubstring("#Window# The palette materials/Palette.json " + row.logged));
        // A second name is asked for its side effect: it must not read the file or log again.
        palette.ColorOf("Wall");
        EXPECT_EQ(log.Messages().size(), 1u) << "read and logged once";
    }
}

}  // namespace
}  // namespace platform::window
