/*
 * Checks the HUD's sliding tabs (notice banner, countdown tab and booster offer) together with the
 * energy and marketing buttons. The fixture binds one boosting system whose fields the tests set
 * directly, and it gives each tab a width and a canvas group. Slides advance as the engine is
 * stepped, while widgets that poll the boosting system also need their Tick. Position, alpha,
 * active flag, labels and sprites show where a tab or button has got to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/rules/offers/boosters/VideoBoosterController.h"
#include "salon/rules/offers/boosters/VideoBoosterModel.h"
#include "salon/ui/hud/widgets/BoostWidget.h"
#include "salon/ui/hud/widgets/BoosterTimerWidget.h"
#include "salon/ui/hud/widgets/BoosterWidget.h"
#include "salon/ui/hud/widgets/HudWidgetsRig.h"
#include "salon/ui/hud/widgets/MarketingWidget.h"
#include "salon/ui/hud/widgets/NewEventWidget.h"

namespace salon::ui::hud {
namespace {

using platform::Ref;

// A booster of any kind; the tab reads only its record.
struct OfferedBooster : rules::VideoBoosterController {
    using VideoBoosterController::VideoBoosterController;
    // These three overrides are there so that the class can be created; their results play no part
    // in what the tab shows.
    bool CanBecomeAvailableInternal() const override { return true; }
    void ClaimInternal() override {}
    float GetRewardAmount() const override { return 0; }
};

class HudTabsTest : public ::testing::Test {
  public:
    HudTabsTest() {
        rig.container.Bind<rules::IBoostingSystem>().FromInstance(
            std::shared_ptr<rules::IBoostingSystem>(boost));
    }

    // A tab of `width` on its own object, with its canvas group.
    Ref<platform::ui::CanvasGroup> Tab(const Ref<platform::GameObject>& owner, float width) {
        owner->AddComponent<platform::ui::RectTransform>()->sizeDelta = {width, 100};
        return owner->AddComponent<platform::ui::CanvasGroup>();
    }
    static float X(const Ref<platform::ui::CanvasGroup>& group) {
        return group->gameObject()->GetComponent<platform::ui::RectTransform>()->anchoredPosition.x;
    }
    void Seconds(float seconds) {
        // Advances in steps of 0.05 s. The small slack absorbs float rounding: after six steps the
        // sum may be a hair under 0.3, and without the slack a seventh step would run.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) rig.engine.Step(0.05f);
    }

    // Sets the banner's parts before Initialize, which already needs the tab group to move the
    // banner off the screen.
    Ref<NewEventWidget> Banner() {
        auto banner = rig.Widget<NewEventWidget>("Banner");
        banner->tabGroup = Tab(banner->gameObject(), 600);
        banner->alertGroup = rig.engine.world().CreateGameObject("Alert", banner->gameObject());
        banner->iconImage = rig.Child<platform::ui::Image>(banner->gameObject(), "Icon");
        banner->eventLabel = rig.Child<platform::ui::Text>(banner->gameObject(), "Label");
        banner->Initialize();
        return banner;
    }

    hudtest::HudRig rig;
    std::shared_ptr<hudwidgetstest::EnergyBoost> boost = std::make_shared<hudwidgetstest::EnergyBoost>();
};

TEST_F(HudTabsTest, TheBannerPlaysEachNoticeOnceForThreeSecondsInTheOrderPosted) {
    const auto banner = Banner();
    EXPECT_TRUE(banner->IsInitialized());
    EXPECT_FLOAT_EQ(X(banner->tabGroup), -600.0f);  // off the left edge

    // An idle banner plays this at once and does not queue it, so after all four calls just the
    // quest notice is waiting.
    banner->Notify("icon_sun", "A new day", false);
    banner->Notify("icon_sun", "A new day", false);  // on screen: dropped
    banner->Notify("icon_missions", "Quest done", false);
    banner->Notify("icon_missions", "Quest done", false);  // queued: dropped
    EXPECT_TRUE(banner->IsPlaying());
    EXPECT_EQ(banner->Queued(), 1u);
    EXPECT_EQ(banner->eventLabel->text, "A new day");
    EXPECT_EQ(banner->iconImage->sprite, "icon_sun");
    // Long enough for the slide in to finish, so the banner stands in place and fully opaque.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(X(banner->tabGroup), 0.0f);
    EXPECT_FLOAT_EQ(banner->tabGroup->alpha, 1.0f);

    Seconds(2.8f);  // 3 s in: the second notice starts
    EXPECT_EQ(banner->eventLabel->text, "Quest done");
    EXPECT_EQ(banner->Queued(), 0u);
    // The second notice has its own 3 s, and nothing follows it, so the banner must have gone out
    // by now.
    Seconds(3.1f);
    EXPECT_FALSE(banner->IsPlaying());
    EXPECT_FALSE(banner->tabGroup->gameObject()->activeSelf());

    // Once played, the same notice plays again.
    banner->Notify("icon_sun", "A new day", false);
    // A notice is a duplicate only while it is on screen or queued; what was played earlier is not
    // remembered.
    EXPECT_TRUE(banner->IsPlaying());
    EXPECT_EQ(banner->eventLabel->text, "A new day");
}

TEST_F(HudTabsTest, TheBadgeFollowsTheLastNoticePostedDuplicatesIncluded) {
    const auto banner = Banner();
    banner->Notify("icon_dialogue", "New story", true);
    EXPECT_TRUE(banner->alertGroup->activeSelf());
    banner->Notify("icon_sun", "A new day", false);
    EXPECT_FALSE(banner->alertGroup->activeSelf());
    banner->Notify("icon_dialogue", "New story", true);  // on screen, dropped, but the badge shows
    EXPECT_TRUE(banner->alertGroup->activeSelf());
    // The one waiting is the new day notice. The repeated story notice changed the badge but did
    // not join the queue.
    EXPECT_EQ(banner->Queued(), 1u);
}

// The countdowns' tab: in while either countdown runs, out once neither does.
class BoosterTimerWidgetTest : public HudTabsTest {
  public:
    // The timers are built afresh for each test, with the parts set before Initialize, which parks
    // the tab off the right edge and hides it.
    void SetUp() override {
        timers = rig.Widget<BoosterTimerWidget>("Timers");
        timers->containerTabGroup = Tab(timers->gameObject(), 280);
        timers->reputationGroup = rig.engine.world().CreateGameObject("Reputation", timers->gameObject());
        timers->energyGroup = rig.engine.world().CreateGameObject("Energy", timers->gameObject());
        timers->energyLabel = rig.Child<platform::ui::Text>(timers->energyGroup, "Label");
        timers->Initialize();
    }
    // Unlike Seconds, this also ticks the widget after each engine step. The slide needs the
    // engine's time, and the countdowns are read in Tick.
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) {
            rig.engine.Step(0.05f);
            timers->Tick(0.05f);
        }
    }
    bool Shown() const {
        // Both conditions count: a hidden object can keep a high alpha, and an active one may
        // still be fading. The limit of 0.99 leaves room for float rounding.
        return timers->gameObject()->activeSelf() && timers->containerTabGroup->alpha > 0.99f;
    }

    Ref<BoosterTimerWidget> timers;
};

TEST_F(BoosterTimerWidgetTest, TheTabSlidesOutWhenBothCountdownsEnd) {
    EXPECT_FALSE(timers->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(X(timers->containerTabGroup), 280.0f);  // off the right edge
    timers->OnReputationMultiplierActivated();
    Frames(0.3f);
    EXPECT_TRUE(timers->TabIsIn());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(timers->reputationGroup->activeSelf());
    // Just the multiplier was started, so the tab is in with one of its two groups showing.
    EXPECT_FALSE(timers->energyGroup->activeSelf());

    boost->bonus = true;
    // 125 s is 2 * 60 + 5, shown as 2:05 with the seconds padded to two digits.
    boost->bonusRemaining = 125;
    Frames(0.1f);
    EXPECT_TRUE(timers->EnergyTimerIsActive());
    EXPECT_TRUE(timers->energyGroup->activeSelf());
    EXPECT_EQ(timers->energyLabel->text, "2:05");

    // The energy bonus ends first: its countdown goes, the tab stays for the multiplier.
    boost->bonus = false;
    boost->bonusRemaining = 0;
    Frames(0.3f);
    EXPECT_FALSE(timers->EnergyTimerIsActive());
    EXPECT_FALSE(timers->energyGroup->activeSelf());
    EXPECT_TRUE(Shown());

    // The last running countdown ends here, and only now may the tab leave.
    timers->OnReputationMultiplierDeactivated();
    Frames(0.3f);
    EXPECT_FALSE(timers->TabIsIn());
    EXPECT_FALSE(timers->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(X(timers->containerTabGroup), 280.0f);
}

TEST_F(BoosterTimerWidgetTest, ACountdownEndingWhileTheTabSlidesInStillSlidesItOut) {
    timers->OnReputationMultiplierActivated();
    timers->OnReputationMultiplierDeactivated();  // the slide out is refused while the slide in runs
    EXPECT_TRUE(timers->TabIsIn());
    // Gives time for the slide in to finish and for the slide out that has to follow it. Without
    // that later attempt the tab would stay on screen with no countdown running.
    Frames(0.6f);
    EXPECT_FALSE(timers->TabIsIn());
    EXPECT_FALSE(timers->gameObject()->activeSelf());
}

TEST_F(HudTabsTest, ABoosterOfferedWhileTheTabSlidesOutChangesTheIconButLeavesTheTabOut) {
    auto widget = rig.Widget<BoosterWidget>("Booster");
    widget->boosterTabGroup = Tab(widget->gameObject(), 200);
    widget->boosterButton = rig.Child<core::ui::ButtonBase>(widget->gameObject(), "Button");
    widget->iconImage = rig.Child<platform::ui::Image>(widget->gameObject(), "Icon");
    widget->Initialize();
    widget->SubscribeToEvents();
    // The type is MONEY for each booster made here and only the id differs, so the gems icon
    // expected below shows that the icon is chosen by id.
    const auto booster = [](const std::string& id) {
        auto record = std::make_shared<rules::VideoBoosterStaticModel>();
        record->id = id;
        record->type = "MONEY";
        return std::make_shared<OfferedBooster>(std::make_shared<rules::VideoBoosterModel>(record), nullptr);
    };

    widget->Notify(booster("MONEY_BOOSTER"));
    EXPECT_EQ(widget->iconImage->sprite, "money_booster_icon");
    // Lets the slide in finish first, so that the tap below starts a slide out from a tab at rest.
    Seconds(0.3f);
    EXPECT_TRUE(widget->IsIn());
    EXPECT_TRUE(widget->gameObject()->activeSelf());

    widget->boosterButton->onClick.Invoke();  // slides out
    // Comes while the slide out is running. The new booster and its icon are taken over at once,
    // but the slide is not turned round.
    widget->Notify(booster("GEMS_BOOSTER"));
    EXPECT_EQ(widget->iconImage->sprite, "gems_booster_icon");
    EXPECT_EQ(widget->Booster()->StaticModel()->id, "GEMS_BOOSTER");
    // More than the slide out needs, so a late return of the tab would also be seen.
    Seconds(0.5f);
    EXPECT_FALSE(widget->IsIn());
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(HudTabsTest, TheEnergyButtonFollowsTheEnergyTheBoostAndTheBonus) {
    auto button = rig.Widget<BoostWidget>("Energy");
    button->background_ = button->gameObject()->AddComponent<platform::ui::Image>();
    button->background_->sprite = "button_energy";
    button->normalButtonSprite = "button_energy";
    button->goldButtonSprite = "button_energy_gold";
    button->staminaSlider = rig.Child<platform::ui::Slider>(button->gameObject(), "Slider");
    button->staminaImage = rig.engine.world().CreateGameObject("Boost", button->gameObject());
    button->Initialize();

    // The slider shows the energy as a share of 10: 2.5 / 10 = 0.25.
    boost->energy = 2.5f;
    boost->active = true;
    button->Tick(0.1f);
    EXPECT_FLOAT_EQ(button->staminaSlider->value(), 0.25f);
    EXPECT_TRUE(button->staminaImage->activeSelf());
    EXPECT_TRUE(button->Interactable());

    // The button can be pressed only while the boosting system allows a boost; the next Tick picks
    // up the change.
    boost->canBeActivated = false;
    button->Tick(0.1f);
    EXPECT_FALSE(button->Interactable());

    // During the bonus the button turns gold and hides its slider. Activation is allowed again in
    // the same step, to show that Tick does not update the pressable state while the bonus runs.
    boost->bonus = true;
    boost->canBeActivated = true;
    button->Tick(0.1f);
    EXPECT_EQ(button->background_->sprite, "button_energy_gold");
    EXPECT_FALSE(button->staminaSlider->gameObject()->activeSelf());
    EXPECT_FALSE(button->Interactable());  // left as it was while the bonus runs

    // Activation is still allowed from before, so the first Tick after the bonus makes the button
    // pressable again and brings back the normal sprite and the slider.
    boost->bonus = false;
    boost->active = false;
    button->Tick(0.1f);
    EXPECT_EQ(button->background_->sprite, "button_energy");
    EXPECT_TRUE(button->staminaSlider->gameObject()->activeSelf());
    EXPECT_FALSE(button->staminaImage->activeSelf());
    EXPECT_TRUE(button->Interactable());
}

TEST_F(HudTabsTest, TheMarketingButtonShowsTheCampaignAndCountsDownOnlyWhileOneRuns) {
    auto button = rig.Widget<MarketingWidget>("Marketing");
    button->activeCampaignIcon = rig.engine.world().CreateGameObject("On", button->gameObject());
    button->inactiveCampaignIcon = rig.engine.world().CreateGameObject("Off", button->gameObject());
    button->timerLabel = rig.Child<platform::ui::Text>(button->gameObject(), "Timer");
    // A text the timer would not produce, so it shows whether SetTimer has written to the label.
    button->timerLabel->text = "authored";

    button->SetCampaignActivation(false);
    // With no campaign running the time is ignored and the label keeps its text.
    button->SetTimer(3 * 3600 + 25 * 60);
    EXPECT_FALSE(button->activeCampaignIcon->activeSelf());
    EXPECT_TRUE(button->inactiveCampaignIcon->activeSelf());
    EXPECT_EQ(button->timerLabel->text, "authored");

    button->SetCampaignActivation(true);
    // The label has hours and minutes only: 12359 s is 3 h, 25 min and 59 s, and the odd seconds
    // are dropped, not rounded up to 3:26.
    button->SetTimer(3 * 3600 + 25 * 60 + 59);
    EXPECT_TRUE(button->activeCampaignIcon->activeSelf());
    EXPECT_FALSE(button->inactiveCampaignIcon->activeSelf());
    EXPECT_EQ(button->timerLabel->text, "3:25");
}

}  // namespace
}  // namespace salon::ui::hud
