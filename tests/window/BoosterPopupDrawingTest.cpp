// The booster popup in the returning player's salon, drawn off-screen: a booster on offer slides its tab
// into the HUD, the tab opens the popup over a dimmed salon and under the cover, with the booster's
// picture, texts and reward in its colour and two buttons that look like buttons; a rewarded video (the
// ad stand-in rewards it) claims the booster, closes the popup and brings another booster. Every frame
// checked is kept under "artefacts/".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/colors/IColorLibrary.h"
#include "core/text/StringExtensions.h"
#include "core/ui/ButtonBase.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/hud/widgets/BoosterWidget.h"
#include "salon/ui/menus/booster/BoosterPopup.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;

// The colour of the header bar when nothing lies over it. It is compared directly after the popup
// has closed and through Dimmed while the popup is open.
constexpr Color32 kBar{84, 51, 77, 255};
using screenpixels::kInk;
using screenpixels::kWhite;
constexpr Color32 kVideo{69, 163, 107, 255};
constexpr Color32 kCancel{115, 115, 128, 255};
// The cover is nearly black, not pure black, so a frame cleared to pure black would not pass for
// it.
constexpr Color32 kCoverBlack{5, 5, 15, 255};

Color32 Dimmed(Color32 colour) {
    const auto keep = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 0.4f + 0.5f); };
    return {keep(colour.r), keep(colour.g), keep(colour.b), 255};
}

// Turns float channels into bytes with the same rounding, so 0.5 becomes 128. Channels must lie
// between 0 and 1 to fit a byte, and the alpha is replaced by full opacity because the result is
// compared with drawn pixels.
Color32 To32(const Color& colour) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255.0f + 0.5f); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), 255};
}

// Adds to the salon rig the container and the three objects the booster passes through: the
// header, the tab and the popup. They are looked up once in SetUp and kept as references for the
// whole test.
class BoosterPopupDrawingTest : public SalonScreensRig {
  public:
    void SetUp() override {
        SalonScreensRig::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would run on a salon that never finished loading.
        if (HasFatalFailure()) return;
        container = gametest::GameContainer(*application);
        ASSERT_TRUE(container);
        const auto headers = world().FindObjectsOfType<salon::ui::hud::VeskoHeaderWidget>();
        // Exactly one is required before front() is called, since front() on an empty vector is
        // undefined. The same holds for the popup and the tab.
        ASSERT_EQ(headers.size(), 1u);
        header = headers.front();
        const auto popups = world().FindObjectsOfType<salon::ui::menus::booster::BoosterPopup>(true);
        ASSERT_EQ(popups.size(), 1u);
        popup = popups.front();
        const auto tabs = world().FindObjectsOfType<salon::ui::hud::BoosterWidget>(true);
        ASSERT_EQ(tabs.size(), 1u);
        tab = tabs.front();
    }

    // Moves, presses and releases in separate frames, so the UI sees the pointer arrive before the
    // button goes down and sees it down before it goes up. The 30 frames at the end give the
    // reaction, such as a popup opening, time to finish before the caller looks at it.
    void Click(const Rect& area) {
        auto& input = application->engine().input();
        input.MoveMouse(area.center());
        Frames(1);
        input.PressMouseButton(0);
        Frames(1);
        input.ReleaseMouseButton(0);
        Frames(30);
    }

    std::shared_ptr<DiContainer> container;
    Ref<salon::ui::hud::VeskoHeaderWidget> header;
    Ref<salon::ui::menus::booster::BoosterPopup> popup;
    Ref<salon::ui::hud::BoosterWidget> tab;
};

// One long sequence in which later steps rely on earlier ones: the id, the point on the bar and
// the panel's area are taken while the booster and its popup are there and used again after the
// claim.
TEST_F(BoosterPopupDrawingTest, ABoosterOnOfferOpensItsPopupAndAWatchedVideoClaimsIt) {
    const auto boosters = container->Resolve<salon::rules::IVideoBoosterSystem>();
    const auto localization = container->Resolve<Localization>();
    const auto colours = container->Resolve<core::IColorLibrary>();
    const auto cover = container->Resolve<salon::ui::framework::ICoverService>();
    const auto ads = container->Resolve<outside::ScriptedAdNetworkSdk>();
    ASSERT_TRUE(boosters && localization && colours && cover && ads);
    ASSERT_EQ(boosters->VideoBoosterControllers().size(), 1u) << "the city's load started one booster";
    const auto booster = boosters->VideoBoosterControllers().front();
    // Copied now, because after the claim it is compared with the id of the booster that has taken
    // this one's place.
    const std::string id = booster->StaticModel()->id;
    // The flag is set before the event is raised, so a listener that asks for a video during the
    // event finds one.
    ads->videoAvailable = true;
    ads->RaiseAvailable();

    // On offer: the tab slides into the HUD.
    booster->SetAsAvailable();
    Frames(30);
    Draw("booster_tab.png");
    ASSERT_TRUE(tab->IsIn());
    ASSERT_EQ(tab->Booster(), booster);
    const Rect tabArea = RectOf(tab->boosterButton);
    ASSERT_GT(tabArea.width, 0);
    const Screen& screen = application->engine().screen();
    // One pixel of slack allows for rounding at the screen's edge.
    EXPECT_LE(tabArea.xMax(), screen.width + 1) << "the tab is on the screen";

    // The tab opens the popup.
    Click(tabArea);
    // The transition must be over before pixels are read, since a half-finished one would give
    // other colours and positions.
    ASSERT_TRUE(popup->IsVisible && !popup->IsTransitioning);
    ASSERT_EQ(popup->Booster(), booster);
    Draw("booster_popup.png");
    const auto canvas = popup->gameObject()->GetComponent<ui::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_GE(canvas->sortingOrder, 100) << "above the bar at 99";
    const Rect bar = RectOf(header);
    // Four pixels in from the bar's left end at half its height. The same point is read dimmed
    // here and in full colour at the end; 34, 20, 31 and 84, 51, 77 lie far enough apart that the
    // tolerance can't confuse them.
    const Vector2 onBar{bar.xMin() + 4, bar.center().y};
    EXPECT_TRUE(Near(target->Pixel(onBar), Dimmed(kBar), 4)) << "the bar shows dimmed through the backdrop";

    const auto panelObject = popup->gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject->GetComponent<ui::RectTransform>());
    ASSERT_GT(panel.width, 0);
    // Points six pixels inside two opposite corners and one six pixels outside the left side pin
    // down the drawn panel: a white area much smaller or larger than its rectangle would fail.
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "a corner";
    EXPECT_TRUE(Near(target->Pixel({panel.xMax() - 6, panel.yMin() + 6}), kWhite, 3)) << "a corner";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() - 6, panel.center().y}), kWhite, 3)) << "outside";
    // The width test keeps a collapsed rectangle from passing just because it happens to lie
    // within the panel.
    const auto inside = [&](const Rect& area) { return area.width > 0 && Inside(area, panel); };

    // Text keys use the id as it is, while the colour key uses it in lower case: an id "Abc" would
    // give "UI_Abc_TITLE" and "abc_color".
    const std::string lowerId = core::StringExtensions::ToLower(id);
    // An empty text means that the label only has to say something; its wording is then not
    // compared.
    struct Label {
        const char* path;
        std::string text;
        Color32 colour;
    };
    for (const Label& label :
         {Label{"TitleLabel", localization->Get("UI_" + id + "_TITLE", "UI"), kInk},
          Label{"SubtitleLabel", localization->Get("UI_" + id + "_SUBTITLE", "UI"), kInk},
          Label{"DescriptionLabel", localization->Get("UI_" + id + "_DESCRIPTION", "UI"), kInk},
          Label{"IncomeLabel", "", To32(colours->GetAssociatedColor(lowerId + "_color"))},
          Label{"VideoButton/Label", "", kWhite}, Label{"CancelButton/Label", "", kWhite}}) {
        SCOPED_TRACE(label.path);
        const auto object = panelObject->FindChild(label.path);
        // A missing child gives an empty reference, so the assertion fails under the label's trace
        // instead of a null object being used.
        const auto text = object ? object->GetComponent<ui::Text>() : Ref<ui::Text>();
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text.empty());
        if (!label.text.empty()) {
            EXPECT_EQ(text->text, label.text);
            // For the title, the equality above would also hold if the lookup handed back the bare
            // key on both sides; this rules that out.
            EXPECT_NE(text->text, "UI_" + id + "_TITLE") << "the key has a text";
        }
        EXPECT_TRUE(inside(RectOf(text))) << "the label lies on the panel";
        // The tolerance is wide because the edges of glyphs blend with what lies behind them. More
        // than 20 matching pixels are asked for, so a stray dot doesn't count as writing.
        EXPECT_GT(CountNear(*target, RectOf(text), label.colour, 40), 20)
            << "\"" << text->text << "\" is written";
    }
    for (const auto& [path, colour] :
         {std::pair{"VideoButton", kVideo}, std::pair{"CancelButton", kCancel}}) {
        SCOPED_TRACE(path);
        const auto object = panelObject->FindChild(path);
        ASSERT_TRUE(object && object->GetComponent<core::ui::ButtonBase>());
        const Rect area = RectOf(object->GetComponent<ui::RectTransform>());
        EXPECT_TRUE(inside(area));
        // The fill can't reach the whole area because the white label is drawn on it, hence a
        // share of 0.6.
        EXPECT_GT(Share(*target, area, colour, 3), 0.6f) << "the button is filled with its colour";
    }
    for (const char* picture : {"BoosterImage", "IncomeImage"}) {
        SCOPED_TRACE(picture);
        const auto object = panelObject->FindChild(picture);
        ASSERT_TRUE(object);
        const Rect area = RectOf(object->GetComponent<ui::RectTransform>());
        EXPECT_TRUE(inside(area));
        // More than a tenth of the area must differ from the panel's white; a picture that was not
        // drawn would leave it white.
        EXPECT_LT(Share(*target, area, kWhite, 3), 0.9f) << "its picture shows on the panel";
    }

    // Below the cover.
    bool covered = false;
    // The callback sets the flag by reference, and the 18 frames that follow must be enough for
    // the cover to report that it is done.
    cover->ShowBlackCover(0.2f, [&] { covered = true; });
    Frames(18);
    EXPECT_TRUE(covered);
    Draw("booster_popup_covered.png");
    EXPECT_TRUE(Near(target->Pixel(panel.center()), kCoverBlack, 3)) << "the panel under the cover";
    // The cover lies over the popup, so it is taken away and given frames to go before the video
    // button is clicked.
    cover->HideCover(0.2f, {});
    Frames(18);

    // The video: the ad stand-in plays it and rewards it; the booster is claimed and replaced.
    Click(RectOf(panelObject->FindChild("VideoButton")->GetComponent<ui::RectTransform>()));
    ASSERT_TRUE(std::ranges::any_of(ads->log.Calls(), [](const auto& call) {
        return call.operation == "ShowRewardedVideo";
    })) << "the video was asked of the ad network";
    // The click only has to ask for the video. The test itself then plays the ad network's part,
    // raising the reward first and the closing after it.
    ads->RaiseRewarded();
    ads->RaiseClosed();
    // A gems booster goes on to claim its gems behind the loading popup, which waits on the local server.
    for (int frame = 0; frame < 600 && !(uiSystem->IsOnMainMenu() && frame >= 60); ++frame) Frames(1);
    // The wait above runs at least 60 frames and at most 600, ending at the first frame from 60 on
    // that finds the main menu. The minimum keeps it from ending before a loading popup has had
    // time to appear.
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "the claim closed the popup";
    EXPECT_TRUE(uiSystem->IsOnMainMenu());
    // Still one booster, but with another id: the claimed one was replaced, not just removed or
    // offered again.
    ASSERT_EQ(boosters->VideoBoosterControllers().size(), 1u);
    EXPECT_NE(boosters->VideoBoosterControllers().front()->StaticModel()->id, id) << "another booster";
    Draw("booster_claimed.png");
    // The same two points as before are read again: the bar has lost its dimming and the panel's
    // corner is no longer white. The panel's area was measured while the popup was open.
    EXPECT_TRUE(Near(target->Pixel(onBar), kBar, 3)) << "nothing of the popup is drawn";
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMax() - 6}), kWhite, 3)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
