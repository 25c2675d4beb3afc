// Rich-text tags in labels: what is drawn of a tagged text, in which colours, and the colours on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/TextRuns.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

// Splits a 0xRRGGBB value into channels from 0 to 1 by shifting, masking and dividing by 255:
// 0x21B067 gives 33/255, 176/255 and 103/255. Alpha is a separate byte, opaque unless given, so
// 0x80 becomes 128/255.
Color Hex(unsigned rgb, unsigned alpha = 0xFF) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, static_cast<float>(alpha) / 255.0f};
}

// A run is written as the offset just past its last character, counted in the plain text, and its
// colour; an empty colour stands for text outside any colour tag. In "Investment 2/5" the first
// word and its space end at 11, the green 2 at 12 and "/5" at 14.
TEST(TextRunsTest, TagsAreLeftOutAndColourTagsMakeRunsInnermostFirst) {
    const Color green = Hex(0x21B067);
    const Color red = Hex(0xFF0000);
    const Color blue = Hex(0x0000FF);
    struct Case {
        const char* written;
        const char* plain;
        std::vector<TextRun> runs;
    };
    // In the nested row the inner closing tag returns to the outer colour, so c is red again and
    // only d has none. Texts without a colour expect an empty list, not one run over the whole
    // text. An opening tag with a bad value stays as written, while its closing tag is still
    // dropped.
    const std::vector<Case> cases{
        {"no tags at all", "no tags at all", {}},
        {"Investment <color=#21B067>2</color>/5", "Investment 2/5", {{11, {}}, {12, green}, {14, {}}}},
        {"<color=#21B067>3</color>", "3", {{1, green}}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d",
         "abcd",
         {{1, red}, {2, blue}, {3, red}, {4, {}}}},
        {"<color=#f00>r</color>", "r", {{1, red}}},
        {"<COLOR=Blue>b</Color>", "b", {{1, blue}}},
        {"<color=\"#0000FF\">q</color>", "q", {{1, blue}}},
        {"<color=#FF000080>half</color>", "half", {{4, Hex(0xFF0000, 0x80)}}},
        {"<color=#21B067>to the end", "to the end", {{10, green}}},
        {"<b>bold</b> <size=40>big</size> <i>it</i>", "bold big it", {}},
        {"<b><color=#21B067>5</color></b>", "5", {{1, green}}},
        {"</color>stray close", "stray close", {}},
        {"plain 1 < 2 > 0", "plain 1 < 2 > 0", {}},
        {"an open <color=#21B067 without end", "an open <color=#21B067 without end", {}},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad", {}},
        {"<color=#12345>five digits", "<color=#12345>five digits", {}},
        {"<color>no value", "<color>no value", {}},
        {"<#FF0000>no name", "<#FF0000>no name", {}},
        {"a <<color=#FF0000>b</color>", "a <b", {{3, {}}, {4, red}}},
        {"<color=#FF0000></color>", "", {}},
        {"<", "<", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const TaggedText parsed = ParseTextTags(c.written);
        EXPECT_EQ(parsed.plain, c.plain);
        EXPECT_EQ(parsed.runs, c.runs);
    }
}

// Runs are cut to the visible prefix. The plain text abcdef has runs ending at 2, 4 and 6, so
// three visible characters end the red run at 3 and drop the last one. Minus one shows the whole
// text; zero leaves neither text nor runs.
TEST(TextRunsTest, ATypedPrefixKeepsTheRunsOfWhatIsShown) {
    struct Case {
        int visible;
        const char* drawn;
        std::vector<TextRun> runs;
    };
    const Color red = Hex(0xFF0000);
    for (const Case& c :
         {Case{-1, "abcdef", {{2, {}}, {4, red}, {6, {}}}}, Case{3, "abc", {{2, {}}, {3, red}}},
          Case{4, "abcd", {{2, {}}, {4, red}}}, Case{1, "a", {{1, {}}}}, Case{0, "", {}}}) {
        SCOPED_TRACE(c.visible);
        // Both outputs start with stale content, so the comparison fails if the call appends to
        // them or leaves them as they were.
        std::string drawn = "left over";
        std::vector<TextRun> runs{{99, red}};
        ShownText("ab<color=#FF0000>cd</color>ef", c.visible, drawn, runs);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(runs, c.runs);
    }
    std::string drawn;
    std::vector<TextRun> runs{{1, red}};
    ShownText("<b>plain</b>", -1, drawn, runs);
    EXPECT_EQ(drawn, "plain");
    EXPECT_TRUE(runs.empty());
}

TEST(TextRunsTest, AnyMixOfTagCharactersParsesIntoRunsThatCoverTheText) {
    // Every string of up to five of these pieces: runs rise, end at the text's end, and typing any prefix
    // keeps them within it.
    const std::vector<std::string> pieces{"<",    ">", "/", "color",    "=",
                                          "#F00", "b", "é", "</color>", "<color=#0F0>"};
    std::vector<std::string> texts{""};
    // Each pass adds ten longer texts for each one held, so the list grows elevenfold: 1, 11, 121,
    // 1331, then 14641 entries, some of them repeated and none longer than four pieces.
    for (int length = 0; length < 4; ++length) {
        // The new texts are gathered apart because inserting into `texts` while looping over it
        // could reallocate it and invalidate the loop's iterators.
        std::vector<std::string> longer;
        for (const auto& text : texts)
            for (const auto& piece : pieces) longer.push_back(text + piece);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const TaggedText parsed = ParseTextTags(text);
        ASSERT_LE(parsed.plain.size(), text.size());
        std::size_t from = 0;
        for (const TextRun& run : parsed.runs) {
            // Strictly greater, so an empty run fails too. After the loop `from` holds the last
            // end, which has to be the text's size or a tail would have no run.
            ASSERT_GT(run.end, from);
            from = run.end;
        }
        if (!parsed.runs.empty()) {
            ASSERT_EQ(from, parsed.plain.size());
        }
        // The bound is the size in bytes, and é takes two of them in UTF-8, so the loop reaches
        // the whole text whether characters or bytes are counted.
        for (int visible = 0; visible <= static_cast<int>(parsed.plain.size()); ++visible) {
            std::string drawn;
            std::vector<TextRun> runs;
            ShownText(text, visible, drawn, runs);
            ASSERT_TRUE(parsed.plain.starts_with(drawn));
            for (const TextRun& run : runs) ASSERT_LE(run.end, drawn.size());
        }
    }
}

using screenpixels::CountNear;
using screenpixels::Near;

// The columns or rows of `area` holding pixels near `colour`: the lowest and the highest.
struct Extent {
    // The start values lie outside any pixel position, so the first match replaces both. Without a
    // match they stay as they are and `count` stays 0.
    float low = 1e9f;
    float high = -1e9f;
    int count = 0;
};
// Reads each pixel of the area and keeps its x or its y, as `across` says. `count` is a number of
// pixels, not of distinct columns or rows.
Extent Where(const OffscreenTarget& target, Rect area, Color32 colour, bool across) {
    Extent extent;
    for (float y = area.yMin(); y < area.yMax(); y += 1)
        for (float x = area.xMin(); x < area.xMax(); x += 1) {
            if (!Near(target.Pixel({x, y}), colour, 30)) continue;
            const float at = across ? x : y;
            extent.low = std::min(extent.low, at);
            extent.high = std::max(extent.high, at);
            ++extent.count;
        }
    return extent;
}

class TextRunsDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(target.valid()); }

  public:
    ui::test::UiTestScene scene;
    OffscreenTarget target{1000, 2000};
};

using screenpixels::kWhite;
// The same colours as in the tags below: #E61E28 is 230, 30, 40 and #1E3CE6 is 30, 60, 230.
constexpr Color32 kRunRed{230, 30, 40, 255};
constexpr Color32 kRunBlue{30, 60, 230, 255};

TEST_F(TextRunsDrawingTest, AColouredRunIsDrawnInItsColourBetweenTheLabelsOwn) {
    auto canvas = scene.AddCanvas("Canvas");
    const Rect area{0, 600, 1000, 120};
    auto label = scene.AddElement(canvas, "Label", area, false)->AddComponent<ui::Text>();
    label->text = "MMMM<color=#E61E28>MMMM</color>MMMM";
    label->fontSize = 60;
    label->wrap = false;
    label->color = Color::White();
    target.DrawScene(scene.engine);
    const Extent white = Where(target, area, kWhite, true);
    const Extent red = Where(target, area, kRunRed, true);
    ASSERT_GT(white.count, 200);
    ASSERT_GT(red.count, 200) << "the run is drawn in its colour";
    EXPECT_LT(white.low, red.low) << "the label's colour before the run";
    EXPECT_GT(white.high, red.high) << "and after it";
    EXPECT_EQ(CountNear(target, area, kRunBlue, 60), 0);

    // Typed up to the middle of the run: none of the last part is drawn.
    label->maxVisibleCharacters = 6;
    target.DrawScene(scene.engine);
    // Six visible characters are four white ones and two of the red run, so the rightmost white
    // pixel has to lie left of the leftmost red one.
    const Extent typed = Where(target, area, kWhite, true);
    EXPECT_LT(typed.high, Where(target, area, kRunRed, true).low);
}

TEST_F(TextRunsDrawingTest, AWrappedRunKeepsItsColourOnTheLineItFallsOn) {
    auto canvas = scene.AddCanvas("Canvas");
    const Rect area{0, 600, 250, 300};
    auto label = scene.AddElement(canvas, "Label", area, false)->AddComponent<ui::Text>();
    label->text = "MMM <color=#1E3CE6>MMM</color>";
    label->fontSize = 60;
    label->wrap = true;
    label->color = Color::White();
    target.DrawScene(scene.engine);
    // Rows are measured here, not columns: two words on one line would share rows, so the white
    // word's lowest row above the blue word's highest proves two lines.
    const Extent white = Where(target, area, kWhite, false);
    const Extent blue = Where(target, area, kRunBlue, false);
    ASSERT_GT(white.count, 100);
    ASSERT_GT(blue.count, 100);
    EXPECT_GT(white.low, blue.high) << "the blue word wraps onto the line below (y rises upwards)";
    EXPECT_LT(Where(target, area, kRunBlue, true).low, 100) << "from the start of its line";
}

}  // namespace
}  // namespace platform::window
