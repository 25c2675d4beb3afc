#pragma once

// A menu of the returning player's salon opened over it and drawn off-screen, with the checks its drawing
// tests share: the menu above the HUD with its panel on the screen, labels written inside an area, and
// buttons filled with their colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/Menu.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace screenpixels {

// A colour of the interface as the target writes it.
inline Color32 ColourOf(platform::Color colour) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return {channel(colour.r), channel(colour.g), channel(colour.b), 255};
}

class MenuPanelRig : public SalonScreensRig {
  public:
    struct Button {
        platform::Ref<platform::GameObject> object;
        Color32 colour;
    };

    [[nodiscard]] static int OrderOf(const core::ui::Menu& menu) {
        const auto canvas = menu.gameObject()->GetComponent<platform::ui::Canvas>();
        return canvas ? canvas->sortingOrder : -1;
    }

    // Opens the menu by `open`, keeps the frame as `picture`, and checks it above the HUD and the resting
    // top bar with its "Panel" on the screen, `corner` drawn just inside the panel's corner; `panel` is
    // the panel's rectangle.
    void OpenPanel(const core::ui::Menu& menu, const std::function<void()>& open, const char* picture,
                   Color32 corner, Rect& panel) {
        open();
        Frames(20);
        Draw(picture);
        ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
        EXPECT_GT(OrderOf(menu), 99) << "above the HUD and the resting top bar";
        const auto panelObject = menu.gameObject()->FindChild("Panel");
        ASSERT_TRUE(panelObject);
        panel = RectOf(panelObject);
        EXPECT_TRUE(Inside(panel, Screen(), 1));
        EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), corner, 4))
            << "the panel's corner";
    }

    // The cover's canvas order (1000 without one).
    [[nodiscard]] int CoverOrder() {
        const auto cover = world().Find("Cover");
        const auto canvas =
            cover ? cover->GetComponent<platform::ui::Canvas>() : platform::Ref<platform::ui::Canvas>();
        return canvas ? canvas->sortingOrder : 1000;
    }

    [[nodiscard]] Rect Screen() const {
        const platform::Screen& screen = application->engine().screen();
        return Rect(0, 0, screen.width, screen.height);
    }

    // Each label's text is not empty and is written inside `area`.
    void CheckLabels(const std::vector<platform::Ref<platform::ui::Text>>& labels, const Rect& area) {
        for (const auto& label : labels) {
            ASSERT_TRUE(label);
            SCOPED_TRACE(label->gameObject()->name() + ": \"" + label->text + "\"");
            EXPECT_FALSE(label->text.empty());
            const Rect box = RectOf(label);
            EXPECT_TRUE(Inside(box, area, 1)) << "the label lies inside";
            EXPECT_GT(CountNear(*target, box, ColourOf(label->color), 40), 20) << "the text is written";
        }
    }

    // Each button is shown inside `panel` and filled with its colour.
    void CheckButtons(const std::vector<Button>& buttons, const Rect& panel) {
        for (const auto& button : buttons) {
            ASSERT_TRUE(button.object && button.object->activeInHierarchy());
            SCOPED_TRACE(button.object->name());
            const Rect area = RectOf(button.object);
            EXPECT_TRUE(Inside(area, panel, 1)) << "the button lies on the panel";
            EXPECT_GT(Share(*target, area, button.colour, 3), 0.5f) << "the button is filled with its colour";
        }
    }
};

}  // namespace screenpixels
