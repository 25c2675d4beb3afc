// A label's text as the draw list hands it to the renderer: colour tags are not written out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {
namespace {

TEST(SceneDrawListTextTest, ColourTagsAreLeftOutOfTheDrawnText) {
    struct Case {
        const char* written;
        const char* drawn;
    };
    // Only a complete tag is dropped: the first case loses its opening and closing tags and keeps
    // the 2 between them. Lone angle brackets are ordinary text, and a tag that never closes stays
    // as written.
    for (const Case& c : {Case{"Investment <color=#21B067>2</color>/5", "Investment 2/5"},
                          Case{"<color=#21B067>3</color>", "3"}, Case{"plain 1 < 2 > 0", "plain 1 < 2 > 0"},
                          Case{"an open <color=#21B067 without end", "an open <color=#21B067 without end"}}) {
        SCOPED_TRACE(c.written);
        // A new engine and list for each case, so no earlier label can appear among the texts.
        Engine engine;
        engine.screen().SetResolution(400, 200);
        auto root = engine.world().CreateGameObject("UI");
        root->AddComponent<ui::RectTransform>();
        root->AddComponent<ui::Canvas>();
        auto label = engine.world().CreateGameObject("Label", root);
        label->AddComponent<ui::RectTransform>();
        label->AddComponent<ui::Text>()->text = c.written;
        SceneDrawList list;
        std::vector<std::string> texts;
        for (const auto& item : list.Build(engine))
            if (item.kind == DrawKind::Text) texts.push_back(item.text);
        // Comparing the whole vector also requires exactly one text item, so a label split into
        // several items would fail.
        EXPECT_EQ(texts, std::vector<std::string>{c.drawn});
    }
}

// The list builds each frame over the items of the last one: an item where a clipped, tagged text stood
// is a plain fill now.
TEST(SceneDrawListTextTest, AnItemBuiltWhereATextStoodCarriesNothingOfIt) {
    // The label carries both a text and an image, and only one of them is enabled at each build.
    // Both builds therefore give a single item, and the fill lands at the index where the text
    // was.
    Engine engine;
    engine.screen().SetResolution(400, 200);
    auto root = engine.world().CreateGameObject("UI");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    auto scroll = root->AddComponent<ui::ScrollRect>();
    auto label = engine.world().CreateGameObject("Label", root);
    label->AddComponent<ui::RectTransform>();
    auto text = label->AddComponent<ui::Text>();
    text->text = "Investment <color=#21B067>2</color>/5";
    text->fontSize = 30;
    text->alignment = ui::TextAnchor::MiddleCenter;
    text->wrap = false;
    auto image = label->AddComponent<ui::Image>();
    image->SetEnabled(false);
    SceneDrawList list;
    const DrawList& first = list.Build(engine);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].kind, DrawKind::Text);
    // The first item must really have runs and a clip, or finding them empty after the second
    // build would prove nothing. The first list is read only up to here, because the next build
    // works over its items.
    ASSERT_FALSE(first[0].runs.empty());
    ASSERT_TRUE(first[0].clip.has_value());

    text->SetEnabled(false);
    // With the scroll rectangle disabled, nothing should clip the label any more.
    scroll->SetEnabled(false);
    image->SetEnabled(true);
    const DrawList& second = list.Build(engine);
    ASSERT_EQ(second.size(), 1u);
    const DrawItem& item = second[0];
    // A default item supplies the expected values, so the checks still hold if the defaults
    // change.
    const DrawItem fresh;
    EXPECT_EQ(item.kind, DrawKind::Fill);
    EXPECT_TRUE(item.text.empty());
    EXPECT_TRUE(item.runs.empty());
    EXPECT_TRUE(item.sprite.empty());
    EXPECT_FALSE(item.clip.has_value());
    EXPECT_EQ(item.fontPixels, fresh.fontPixels);
    EXPECT_EQ(item.alignment, fresh.alignment);
    EXPECT_EQ(item.wrap, fresh.wrap);
    EXPECT_EQ(item.pointCount, 0);
}

}  // namespace
}  // namespace platform::window
