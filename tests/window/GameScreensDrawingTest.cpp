// The returning player's salon with its interface, drawn off-screen: the top bar with the save's money at
// the top of the screen, the quit confirmation drawn over the world until it is confirmed, and each of the
// other popups between the top bar and the cover. Every frame checked is kept under "artefacts/".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/fixtures/SaveFixtures.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/framework/popups/ErrorPopup.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopup.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopup.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/framework/popups/ReviewPopup.h"
#include "salon/ui/framework/popups/ReviewPopupController.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;

using core::app::Application;

// The authored colours: the bar's panel, the counters' ink, the popup's panel and its two buttons.
constexpr Color32 kBar{84, 51, 77, 255};
using screenpixels::kInk;
using screenpixels::kWhite;
constexpr Color32 kConfirm{204, 84, 115, 255};
constexpr Color32 kReject{115, 115, 128, 255};
// The cover's dark blue.
constexpr Color32 kCoverBlack{5, 5, 15, 255};

// A colour seen through the popups' backdrop, black at 0.6.
Color32 Dimmed(Color32 colour) {
    const auto keep = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.4f + 0.5f); };
    return {keep(colour.r), keep(colour.g), keep(colour.b), 255};
}

// The one view of that type in the scenes, shown or not.
template <class T>
Ref<salon::ui::framework::VeskoMenu> OnlyView(const World& world) {
    const auto found = world.FindObjectsOfType<T>(true);
    return found.size() == 1 ? Ref<salon::ui::framework::VeskoMenu>(found.front())
                             : Ref<salon::ui::framework::VeskoMenu>();
}

class GameScreensDrawingTest : public SalonScreensRig {
  public:
    void SetUp() override {
        SalonScreensRig::SetUp();
        if (HasFatalFailure()) return;
        const auto headers = world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
        ASSERT_EQ(headers.size(), 1u);
        header = headers.front();
        const auto popups = world().FindObjectsOfType<salon::ui::framework::ChoicePopup>(true);
        ASSERT_EQ(popups.size(), 1u);
        choicePopup = popups.front();
    }

    // A left click near the left end of `area` (clear of a centred label), then the 0.5 s a popup's close
    // takes.
    void Click(const Rect& area) {
        auto& input = application->engine().input();
        input.MoveMouse({area.xMin() + 12, area.center().y});
        Frames(1);
        input.PressMouseButton(0);
        Frames(1);
        input.ReleaseMouseButton(0);
        Frames(30);
    }

    Ref<salon::ui::hud::VeskoHeaderWidget> header;
    Ref<salon::ui::framework::ChoicePopup> choicePopup;
};

TEST_F(GameScreensDrawingTest,
       TheTopBarShowsTheMoneyAndTheQuitConfirmationIsDrawnAboveTheWorldUntilConfirmed) {
    const Screen& screen = application->engine().screen();
    Draw("game_top_bar.png");

    // The bar: a band across the top of the screen in the panel's colour, around its counters.
    const Rect bar = RectOf(header);
    ASSERT_GT(bar.width, 0);
    EXPECT_NEAR(bar.width, screen.width, 1);
    EXPECT_NEAR(bar.yMax(), screen.height, 2) << "the bar touches the top of the screen";
    EXPECT_LT(bar.height, screen.height * 0.15f);
    EXPECT_TRUE(Near(target->Pixel({bar.xMin() + 4, bar.center().y}), kBar, 3));
    EXPECT_TRUE(Near(target->Pixel({bar.center().x, bar.yMax() - 3}), kBar, 3));
    EXPECT_FALSE(Near(target->Pixel({bar.center().x, bar.yMin() - 40}), kBar, 3))
        << "the world shows under the bar";

    // The money counter: the save's amount written in ink inside its label.
    const auto money = header->moneyWidget;
    ASSERT_TRUE(money && money->amountLabel);
    EXPECT_FALSE(money->amountLabel->text.empty()) << "the top bar was refreshed with the save's money";
    const Rect label = RectOf(money->amountLabel);
    ASSERT_GT(label.width, 0);
    EXPECT_GE(label.yMin(), bar.yMin());
    EXPECT_LE(label.yMax(), bar.yMax());
    EXPECT_GT(CountNear(*target, label, kInk, 40), 30) << "\"" << money->amountLabel->text << "\"";

    // The quit confirmation, 0.3 s after it was asked for.
    uiSystem->ShowCloseGamePopup();
    Frames(18);
    Draw("game_quit_popup.png");
    ASSERT_TRUE(choicePopup->gameObject()->activeInHierarchy());
    const auto confirm = choicePopup->confirmButton;
    const auto reject = choicePopup->rejectButton;
    ASSERT_TRUE(confirm && reject);
    const auto panelObject = choicePopup->gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject->GetComponent<ui::RectTransform>());
    ASSERT_GT(panel.width, 0);
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "the panel's corner";
    EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kWhite, 3)) << "the panel's corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside the panel";
    struct ButtonCase {
        const char* name;
        Ref<core::ui::ButtonBase> button;
        Color32 colour;
    };
    for (const ButtonCase& c :
         {ButtonCase{"confirm", confirm, kConfirm}, ButtonCase{"reject", reject, kReject}}) {
        SCOPED_TRACE(c.name);
        const Rect area = RectOf(c.button);
        ASSERT_GT(area.width, 0);
        EXPECT_TRUE(area.xMin() >= panel.xMin() && area.xMax() <= panel.xMax() &&
                    area.yMin() >= panel.yMin() && area.yMax() <= panel.yMax())
            << "the button lies on the panel";
        EXPECT_GT(Share(*target, area, c.colour, 3), 0.6f) << "the button is filled with its colour";
        EXPECT_GT(CountNear(*target, area, kWhite, 20), 20) << "its label is written on it";
    }

    // Confirmed with a click on its button: the popup closes and the game quits.
    Click(RectOf(confirm));
    EXPECT_TRUE(application->engine().application().isQuitting());
    EXPECT_FALSE(choicePopup->gameObject()->activeInHierarchy());
    target->DrawScene(application->engine());
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "the panel is gone";
}

// Each popup, opened from the salon as the game opens it, is drawn 0.3 s later on its panel over a dimmed
// salon: the top bar under its backdrop, its labels written in their colours, its buttons filled inside the
// panel. The cover fades in above it and out again; once the popup is closed (by its button, or by its
// controller for the loading popup that has none) nothing of it is drawn and the top bar shows as before.
TEST_F(GameScreensDrawingTest, EachPopupIsDrawnBetweenTheTopBarAndTheCoverAndNothingOfItOnceClosed) {
    namespace fw = salon::ui::framework;
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto localization = container->Resolve<Localization>();
    const auto cover = container->Resolve<fw::ICoverService>();
    ASSERT_TRUE(localization && cover);
    const auto loading = container->Resolve<fw::LoadingPopupController>();
    const auto error = container->Resolve<fw::ErrorPopupController>();
    const auto generic = container->Resolve<fw::GenericPopupController>();
    const auto review = container->Resolve<fw::ReviewPopupController>();
    ASSERT_TRUE(loading && error && generic && review);
    const Rect bar = RectOf(header);
    const Vector2 onBar{bar.xMin() + 4, bar.center().y};
    target->DrawScene(application->engine());
    ASSERT_TRUE(Near(target->Pixel(onBar), kBar, 3)) << "the bar before any popup";

    struct Label {
        const char* path;  // under the popup's panel
        std::string text;  // what it must say; empty: any text
        Color32 colour;
    };
    struct Button {
        const char* path;
        Color32 colour;
    };
    struct PopupCase {
        const char* name;
        Ref<fw::VeskoMenu> popup;
        std::function<void()> open;
        std::vector<Label> labels;
        std::vector<Button> buttons;
        const char* icon;       // the path of an icon drawn on the panel, or none
        const char* closeWith;  // the button clicked to close it; none: its controller hides it
        std::function<void()> close;
    };
    const std::vector<PopupCase> cases = {
        {"loading",
         OnlyView<fw::LoadingPopup>(world()),
         [&] { loading->ShowMenu(); },
         {{"TitleLabel", localization->Get("UI_LOADING", "UI"), kInk},
          {"DescriptionLabel", localization->Get("UI_WAITING_SERVER_DESC", "UI"), kInk}},
         {},
         nullptr,
         nullptr,
         [&] { loading->HideMenu(); }},
        {"error",
         OnlyView<fw::ErrorPopup>(world()),
         [&] { error->ShowMenu("Connection lost", "The server did not answer.", "OK"); },
         {{"TitleLabel", "Connection lost", kInk},
          {"DescriptionLabel", "The server did not answer.", kInk},
          {"ContinueButton/Label", "OK", kWhite}},
         {{"ContinueButton", kConfirm}},
         nullptr,
         "ContinueButton",
         {}},
        {"generic",
         OnlyView<fw::GenericPopup>(world()),
         [&] { generic->ShowMenu("Gems", "You found 5 gems.", "Great", "icon_gems"); },
         {{"TitleLabel", "Gems", kInk},
          {"DescriptionLabel", "You found 5 gems.", kInk},
          {"ContinueButton/Label", "Great", kWhite}},
         {{"ContinueButton", kConfirm}},
         "Icon",
         "ContinueButton",
         {}},
        {"review",
         OnlyView<fw::ReviewPopup>(world()),
         [&] { review->AskForReview(); },
         {{"TitleLabel", "", kInk},
          {"MessageLabel", "", kInk},
          {"LaterButton/Label", "", kWhite},
          {"RateButton/Label", "", kWhite}},
         {{"LaterButton", kReject}, {"RateButton", kConfirm}},
         nullptr,
         "LaterButton",
         {}},
    };
    bool coverDrawn = false;
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.popup);
        ASSERT_TRUE(uiSystem->IsOnMainMenu());
        c.open();
        Frames(18);
        ASSERT_TRUE(c.popup->IsVisible && !c.popup->IsTransitioning) << "shown 0.3 s after it was asked for";
        Draw((std::string("game_") + c.name + "_popup.png").c_str());
        const auto canvas = c.popup->gameObject()->GetComponent<ui::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_GE(canvas->sortingOrder, 100) << "menus sort from 100, above the bar at 99";

        // Above the top bar: the bar shows dimmed through the backdrop.
        EXPECT_TRUE(Near(target->Pixel(onBar), Dimmed(kBar), 4));
        const auto panelObject = c.popup->gameObject()->FindChild("Panel");
        ASSERT_TRUE(panelObject);
        const Rect panel = RectOf(panelObject->GetComponent<ui::RectTransform>());
        ASSERT_GT(panel.width, 0);
        EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "a corner";
        EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kWhite, 3)) << "a corner";
        EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";
        const auto inside = [&](const Rect& area) {
            return area.width > 0 && area.xMin() >= panel.xMin() && area.xMax() <= panel.xMax() &&
                   area.yMin() >= panel.yMin() && area.yMax() <= panel.yMax();
        };
        for (const Label& label : c.labels) {
            SCOPED_TRACE(label.path);
            const auto object = panelObject->FindChild(label.path);
            const auto text = object ? object->GetComponent<ui::Text>() : Ref<ui::Text>();
            ASSERT_TRUE(text);
            EXPECT_FALSE(text->text.empty());
            if (!label.text.empty()) {
                EXPECT_EQ(text->text, label.text);
            }
            const Rect area = RectOf(text);
            EXPECT_TRUE(inside(area)) << "the label lies on the panel";
            EXPECT_GT(CountNear(*target, area, label.colour, 40), 20)
                << "\"" << text->text << "\" is written";
        }
        for (const Button& button : c.buttons) {
            SCOPED_TRACE(button.path);
            const auto object = panelObject->FindChild(button.path);
            ASSERT_TRUE(object && object->GetComponent<core::ui::ButtonBase>());
            const Rect area = RectOf(object->GetComponent<ui::RectTransform>());
            EXPECT_TRUE(inside(area)) << "the button lies on the panel";
            EXPECT_GT(Share(*target, area, button.colour, 3), 0.6f) << "the button is filled with its colour";
        }
        if (c.icon) {
            const auto object = panelObject->FindChild(c.icon);
            ASSERT_TRUE(object && object->activeInHierarchy());
            const Rect area = RectOf(object->GetComponent<ui::RectTransform>());
            EXPECT_TRUE(inside(area));
            EXPECT_LT(Share(*target, area, kWhite, 3), 0.9f) << "the icon's picture shows on the panel";
        }

        // Below the cover: its dark blue hides the panel and the bar until it has faded out again.
        bool covered = false;
        cover->ShowBlackCover(0.2f, [&] { covered = true; });
        Frames(18);
        EXPECT_TRUE(covered);
        if (!coverDrawn) {
            Draw("game_cover_over_popup.png");
            coverDrawn = true;
        } else {
            target->DrawScene(application->engine());
        }
        EXPECT_TRUE(Near(target->Pixel(panel.center()), kCoverBlack, 3)) << "the panel under the cover";
        EXPECT_TRUE(Near(target->Pixel(onBar), kCoverBlack, 3)) << "the bar under the cover";
        cover->HideCover(0.2f, {});
        Frames(18);

        // Closed: nothing of the popup, the bar as bright as before.
        if (c.closeWith) {
            Click(RectOf(panelObject->FindChild(c.closeWith)->GetComponent<ui::RectTransform>()));
        } else {
            c.close();
            Frames(30);
        }
        EXPECT_FALSE(c.popup->gameObject()->activeInHierarchy());
        EXPECT_TRUE(uiSystem->IsOnMainMenu());
        target->DrawScene(application->engine());
        EXPECT_LT(Share(*target, panel, kWhite, 3), 0.05f) << "the panel is gone";
        EXPECT_TRUE(Near(target->Pixel(onBar), kBar, 3)) << "the bar is no longer dimmed";
    }
    EXPECT_FALSE(review->HasReviewed()) << "\"later\" leaves the player to be asked again";
}

}  // namespace
}  // namespace platform::window
