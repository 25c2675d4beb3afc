/*
 * Drives the video button through a scripted video service and a real UI system, from availability
 * to mode and from click to outcome. The service's two flags decide the mode, which the button
 * reads when it is set up, on a timer in its tick, or on an explicit refresh. A click opens the
 * loading popup, the request goes out once the popup is shown, and the outcome's event fires once
 * it has closed. Because of that order the tests step the engine between a click, an answer and
 * the checks on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Image.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"
#include "salon/ui/widgets/video/VideoRig.h"

namespace salon::ui::widgets {
namespace {

using Mode = VideoButtonWidget::Mode;
using platform::Ref;

class VideoButtonWidgetTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The loading controller is registered before the UI system initialises, so the popup
        // round is ready when a test clicks.
        rig.ui->SetControllers({videos.loadingController});
        rig.ui->Initialize();
        screen = rig.engine.world().CreateGameObject("Screen", rig.root);
    }
    // Returns a button that is ready to click. The service's flags should be set before this call,
    // since the mode is read during the set-up and later changes show only after a tick or a
    // refresh.
    Ref<VideoButtonWidget> Button(const std::string& context = "WelcomeBackMenu") {
        auto button = videos.AddButton(screen);
        button->Initialize(context);
        button->SubscribeToEvents();
        return button;
    }
    // Looks for the popup by identity anywhere in the menu stack, so it need not be the top menu.
    [[nodiscard]] bool LoadingOpen() const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == videos.loading.Get()) return true;
        return false;
    }
    static std::string Sprite(const VideoButtonWidget& button) {
        return button.gameObject()->GetComponent<platform::ui::Image>()->sprite;
    }

    uitest::UiRig rig;
    // Keeps a reference to the rig and uses its world and root while being constructed, so it must
    // be declared after it.
    videotest::VideoRig videos{rig};
    Ref<platform::GameObject> screen;
};

// Each availability gives its mode, its groups and its interactable state.
TEST_F(VideoButtonWidgetTest, EachAvailabilityShowsItsModeGroupsAndState) {
    // One row for each combination of the two flags. No-ads wins over an available video, so the
    // last two rows expect the same result; the locked no-ads group is on in both other modes.
    struct Case {
        bool hasVideo, noAds;
        Mode mode;
        bool interactable, locked, available, noVideo, unlocked;
        const char* sprite;
    } cases[] = {
        {false, false, Mode::NoVideo, false, true, false, true, false, "video_button_disabled"},
        {true, false, Mode::Normal, true, true, true, false, false, "video_button_normal"},
        {false, true, Mode::NoAdsUnlocked, true, false, false, false, true, "video_button_no_ads"},
        {true, true, Mode::NoAdsUnlocked, true, false, false, false, true, "video_button_no_ads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        videos.video->hasVideo = c.hasVideo;
        videos.video->noAds = c.noAds;
        // A new button for each row, so the result comes from its set-up and not from a timed
        // refresh of an earlier mode.
        const auto button = Button();
        EXPECT_EQ(button->CurrentMode(), c.mode);
        EXPECT_EQ(button->Interactable(), c.interactable);
        EXPECT_EQ(videotest::VideoRig::GroupOn(*button, "_noAdsLockedGroup"), c.locked);
        EXPECT_EQ(videotest::VideoRig::GroupOn(*button, "_videoAvailableGroup"), c.available);
        EXPECT_EQ(videotest::VideoRig::GroupOn(*button, "_noVideoAvailableGroup"), c.noVideo);
        EXPECT_EQ(videotest::VideoRig::GroupOn(*button, "_noAdsUnlockedGroup"), c.unlocked);
        EXPECT_EQ(Sprite(*button), c.sprite);
    }
}

// The mode is read again only once more than half a second of ticks has passed.
TEST_F(VideoButtonWidgetTest, AVideoThatBecomesReadyShowsWithinHalfASecond) {
    const auto button = Button();
    ASSERT_EQ(button->CurrentMode(), Mode::NoVideo);
    videos.video->hasVideo = true;
    // The two ticks add up to 0.5, which is not enough because the limit must be exceeded; the
    // next 0.05 brings it to 0.55 and the mode is read again.
    button->Tick(0.3f);
    button->Tick(0.2f);
    EXPECT_EQ(button->CurrentMode(), Mode::NoVideo) << "0.5 s is not yet past the refresh time";
    button->Tick(0.05f);
    EXPECT_EQ(button->CurrentMode(), Mode::Normal);
    EXPECT_TRUE(button->Interactable());
    videos.video->hasVideo = false;
    button->Tick(0.3f);
    EXPECT_EQ(button->CurrentMode(), Mode::Normal) << "the accumulator restarted at the refresh";
    // Brings the time since the last refresh to 0.6, past the limit, so the lost video shows now.
    button->Tick(0.3f);
    EXPECT_EQ(button->CurrentMode(), Mode::NoVideo);
}

// A click opens the loading popup; the video starts once it is shown, for the button's placement; each
// outcome closes the popup and fires its own event only after the popup has closed.
TEST_F(VideoButtonWidgetTest, EachOutcomeClosesTheLoadingPopupThenFiresItsEvent) {
    enum class Outcome { Finished, Canceled, Error };
    for (const Outcome outcome : {Outcome::Finished, Outcome::Canceled, Outcome::Error}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        videos.video->hasVideo = true;
        // The service is shared by the three rounds while the button is new in each, so the
        // contexts of the round before must go.
        videos.video->contexts.clear();
        const auto button = Button("BoostersPopUp");
        int watched = 0, canceled = 0, errors = 0;
        auto a = button->onVideoWatched.AddListener([&] { ++watched; });
        auto b = button->onVideoCanceled.AddListener([&] { ++canceled; });
        auto c = button->onVideoError.AddListener([&] { ++errors; });
        button->onClick.Invoke();
        EXPECT_TRUE(videos.video->contexts.empty()) << "the video waits for the popup to be shown";
        // Gives the popup time to open, which is when the request is sent.
        rig.Steps(4);
        ASSERT_TRUE(LoadingOpen());
        // Fatal on failure, because without a request there would be no listener to answer through
        // below.
        ASSERT_EQ(videos.video->contexts, std::vector<std::string>{"BoostersPopUp"});
        button->onClick.Invoke();
        rig.Steps(4);
        EXPECT_EQ(videos.video->contexts.size(), 1u) << "a second click while a video is on starts nothing";
        // Holds its own reference to the listener, so it can still be called for the late answer
        // after the round is over.
        const auto listener = videos.video->listener;
        if (outcome == Outcome::Finished) listener->OnVideoFinished();
        if (outcome == Outcome::Canceled) listener->OnVideoCanceled();
        if (outcome == Outcome::Error) listener->OnVideoError();
        EXPECT_EQ(watched + canceled + errors, 0) << "no event before the popup has closed";
        rig.Steps(4);
        EXPECT_FALSE(LoadingOpen());
        EXPECT_EQ(watched, outcome == Outcome::Finished ? 1 : 0);
        EXPECT_EQ(canceled, outcome == Outcome::Canceled ? 1 : 0);
        EXPECT_EQ(errors, outcome == Outcome::Error ? 1 : 0);
        // Sent for each outcome: after a finish it is a duplicate, after a cancel or an error it
        // contradicts the first answer. The total must stay at 1 either way.
        listener->OnVideoFinished();
        rig.Steps(4);
        EXPECT_EQ(watched + canceled + errors, 1) << "a late second answer is ignored";
    }
}

// A no-ads owner gets the reward through the same popup round, without a video being loaded.
TEST_F(VideoButtonWidgetTest, ANoAdsOwnerIsRewardedWithoutAVideo) {
    videos.video->noAds = true;
    const auto button = Button();
    int watched = 0;
    auto slot = button->onVideoWatched.AddListener([&] { ++watched; });
    button->onClick.Invoke();
    // The scripted service answers a no-ads request on the spot, so the test sends no outcome;
    // eight steps cover both the opening and the closing of the popup.
    rig.Steps(8);
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(LoadingOpen());
}

// The marketing button also needs the screen's go-ahead.
TEST_F(VideoButtonWidgetTest, TheMarketingButtonNeedsTheScreensGoAhead) {
    videos.video->hasVideo = true;
    auto button = videos.AddButton<MarketingVideoButtonWidget>(screen);
    button->Initialize("Marketing");
    EXPECT_FALSE(button->Interactable());
    // The mode follows the video alone, so the button looks normal while it still refuses clicks.
    EXPECT_EQ(button->CurrentMode(), Mode::Normal);
    button->IsInteractable = true;
    // Setting the flag is not relied on to update the button; the refresh applies it.
    button->Refresh();
    EXPECT_TRUE(button->Interactable());
    // The go-ahead is still given here, so this shows that it does not replace the need for a
    // video.
    videos.video->hasVideo = false;
    button->Refresh();
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace salon::ui::widgets
