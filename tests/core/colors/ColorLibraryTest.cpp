/*
 * Checks that colours are found by text key, whether the library is filled by hand, read from JSON
 * or bound through the container. A key with no match gets the library's default colour, which is
 * white unless the asset sets another. Problems in the input do not stop loading but appear as
 * error lines, so the log capture is created before the load or install it observes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/colors/ColorLibrary.h"
#include "core/wiring/DIColorLibraryInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

using platform::Color;

TEST(ColorLibraryTest, ColorLibraryAnswersTheFirstExactKeyOrTheDefault) {
    ColorLibrary library;
    // Two entries share a key and the earlier one wins. Matching is case-sensitive, so the
    // upper-case key falls through to the default.
    library.colors = {{"money_available", Color::Black()}, {"money_available", Color::Clear()}};
    EXPECT_EQ(library.GetAssociatedColor("money_available"), Color::Black());
    EXPECT_EQ(library.GetAssociatedColor("MONEY_AVAILABLE"), Color::White());
    EXPECT_EQ(library.GetAssociatedColor("unknown"), library.defaultColor);
}

TEST(ColorLibraryTest, TheAssetReadsItsColoursAndSkipsEntriesWithoutAKey) {
    platform::LogCapture log;
    const auto library = ColorLibrary::FromJson(nlohmann::ordered_json::parse(R"({
        "defaultColor": { "r": 0, "g": 0, "b": 0, "a": 1 },
        "colors": [
            { "key": "gems_available", "color": { "r": 0.5, "g": 0.25, "b": 1, "a": 0.75 } },
            { "color": { "r": 1, "g": 0, "b": 0, "a": 1 } },
            { "key": "half", "color": { "g": 0.5 } },
            { "key": "bad", "color": { "r": "red" } }
        ] })"));
    // Of the four entries only the one without a key is dropped. The entry with a text channel
    // stays, and that channel reads as 1 like a missing one.
    ASSERT_EQ(library.colors.size(), 3u);
    EXPECT_EQ(library.GetAssociatedColor("gems_available"), (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(library.GetAssociatedColor("half"), (Color{1, 0.5f, 1, 1})) << "missing channels stay white";
    EXPECT_EQ(library.GetAssociatedColor("bad"), Color::White());
    EXPECT_EQ(library.GetAssociatedColor("missing"), (Color{0, 0, 0, 1})) << "the asset's default";
    EXPECT_EQ(log.Count(platform::LogType::Error), 2) << "the entry without a key and the text channel";
}

TEST(ColorLibraryTest, TheInstallerBindsTheAssetOrAnEmptyLibraryThatAnswersWhite) {
    platform::LogCapture log;
    for (const bool withAsset : {true, false}) {
        SCOPED_TRACE(withAsset);
        // A fresh container for each round keeps the first round's binding from answering in the
        // second.
        platform::DiContainer container;
        DIColorLibraryInstaller installer;
        if (withAsset) {
            installer.colorLibrary = std::make_shared<ColorLibrary>();
            installer.colorLibrary->colors = {{"money_unavailable", Color::Black()}};
        }
        installer.InstallBindings(container);
        const auto library = container.TryResolve<IColorLibrary>();
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->GetAssociatedColor("money_unavailable"),
                  withAsset ? Color::Black() : Color::White());
    }
    // The capture spans both rounds, and only the round without an asset logs an error.
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace core
