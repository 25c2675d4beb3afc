// A label's text as the draw list hands it to the renderer: colour tags are not written out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {
namespace {

TEST(SceneDrawListTextTest, ColourTagsAreLeftOutOfTheDrawnText) {
    struct Case {
        const char* written;
        const char* drawn;
    };
    for (const Case& c : {Case{"Investment <color=#21B067>2</color>/5", "Investment 2/5"},
                          Case{"<color=#21B067>3</color>", "3"}, Case{"plain 1 < 2 > 0", "plain 1 < 2 > 0"},
                          Case{"an open <color=#21B067 without end", "an open <color=#21B067 without end"}}) {
        SCOPED_TRACE(c.written);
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
        EXPECT_EQ(texts, std::vector<std::string>{c.drawn});
    }
}

}  // namespace
}  // namespace platform::window
