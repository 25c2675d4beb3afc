// The marketing menu over a headless UI root, the salon's marketing rules and the client spawner: the
// investment steps and their bounds, ads up to the record's maximum, a launch that pays and raises the
// spawn rate for the campaign's duration, and a confirmed cancel that ends it without refund.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/values/Random.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/economy/MarketingEventsListenerProxy.h"
#include "salon/rules/city/VeskoCityStaticModel.h"
#include "salon/rules/economy/EconomyFakes.h"
#include "salon/rules/economy/marketing/MarketingService.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/menus/marketing/MarketingMenu.h"
#include "salon/ui/menus/marketing/MarketingMenuController.h"

namespace salon::ui::menus::marketing {
namespace {

using platform::Ref;
namespace rs = rules::Secondary;

// A video service that plays nothing: WatchVideo keeps the listener, and the test decides when the
// video ends by calling it.
struct Videos : rules::IVideoService {
    bool hasVideo = true;
    // Null until a video is requested. WatchAd relies on this to prove that the button really
    // asked for one.
    std::shared_ptr<rs::IVideoEventsListener> playing;
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() const override { return hasVideo; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, std::shared_ptr<rs::IVideoEventsListener> listener) override {
        playing = std::move(listener);
    }
};

// The campaign record and the salon around the marketing rules: three unlocked styles allow three steps.
struct Game : rs::IMarketingStaticModelService, rs::IMarketingStylesService {
    // Keyed by the record's own id; SetUp enters the single campaign record.
    StaticModels table;
    const StaticModels& Marketing() const override { return table; }
    // Matches the last index of the four-entry tables in SetUp, so the highest step, 3, still has
    // a price and a client count.
    int UnlockedStylesCount() const override { return 3; }
};

// A city service with one city: FindCity returns it for any id, and loading or selecting another
// has no effect on it.
struct OneCity : modules::city::Primary::ICitySystem {
    std::shared_ptr<modules::city::CityController> current;
    CityMap map;
    std::shared_ptr<modules::city::CityController> CurrentLoadedCity() const override { return current; }
    std::shared_ptr<modules::city::CityController> CityToLoad() const override { return nullptr; }
    const CityMap& Cities() const override { return map; }
    void Initialize() override {}
    platform::Task<> Dispose() override { return platform::CompletedTask(); }
    void Tick(float) override {}
    platform::Task<std::shared_ptr<modules::city::CityController>> LoadCity(int) override { return nullptr; }
    void SetCityToLoad(int) override {}
    std::shared_ptr<modules::city::CityController> FindCity(int) const override { return current; }
    bool CanUnlockCity(int) const override { return false; }
    bool IsCityUnlocked(int) const override { return true; }
    bool IsCurrentCity(int) const override { return true; }
};

// Joins the real menu controller, marketing rules and spawner over fake money, time and videos. A
// launch travels from the button through the controller to the marketing service, whose events
// make the spawner work out its interval again, and that interval is what the tests read. The
// services are shared pointers, so a change made by a test is seen by all their users.
class MarketingMenuControllerTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The tests compare labels with English text, so a failed switch ends the setup here.
        ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        auto record = std::make_shared<rules::MarketingStaticModel>();
        record->id = rules::MarketingStaticModel::MODEL_ID;
        // Indexed by investment step, together with the clients below: step 2 costs 1,500 and
        // brings 48 clients a day. Entry 0 is the state without investment, so the two lists must
        // keep the same length.
        record->totalMoney = {0, 500, 1500, 4000};
        record->adittionalClients = {0, 24, 48, 72};
        record->baseDuration = 7200;
        // All three ads give 7,200 + 3 × 1,800 = 12,600 s.
        record->durationPerAd = 1800;
        record->maxAds = 3;
        game->table[record->id] = record;
        // Covers even the dearest step of 4,000, so tests about lack of money lower it themselves.
        currency->money = 10'000;

        // One client an hour without marketing: the spawner's interval reads the campaign's extra clients.
        cityRecord->baseClientsPerHourA = cityRecord->baseClientsPerHourB = 1;
        const auto cityModel = std::make_shared<game::city::VeskoCityModel>(1, cityRecord, nullptr);
        cities->current = std::make_shared<modules::city::CityController>(
            cityModel, modules::city::CityController::Ports{});
        game::economy::MarketingEventsListenerProxy::Ports ports;
        // The spawner needs the marketing service, which needs these events, so the circle is
        // closed by a lambda that looks up spawner when it is called. It must not fire before
        // spawner is assigned below.
        ports.updateSpawnRate = [this] { spawner->UpdateSpawnRate(); };
        events = std::make_shared<game::economy::MarketingEventsListenerProxy>(std::move(ports));
        marketing = std::make_shared<rules::MarketingService>(
            rules::MarketingServicePorts{game, game, currency, events, nullptr, clock});
        marketing->Initialize();
        // The fixed seed keeps the spawner's random choices the same on every run.
        spawner = std::make_shared<game::city::PeopleSpawnService>(game::city::PeopleSpawnService::Ports{
            nullptr, cities, nullptr, marketing, nullptr, std::make_shared<platform::Random>(3)});
        // Rates the city once without a campaign, which gives the 60 minutes that the tests take
        // as their base.
        spawner->UpdateSpawnRate();

        // Both views and the choice popup have to exist before the controller, which is handed
        // them below.
        BuildMenu();
        BuildChoicePopup();
        controller = std::make_shared<MarketingMenuController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        controller->InjectServices({.marketing = marketing,
                                    .currency = currency,
                                    .marketingEvents = events,
                                    .gameplayEvents = rig.gameplayEvents,
                                    .choicePopup = choice,
                                    .localization = localization});
        // The view and the controller refer to each other, so this half of the link waits until
        // the controller exists.
        view->InjectListener(controller);
        // The UI system gets both controllers before it is initialized; the choice popup is
        // included because cancelling a campaign opens it.
        rig.ui->SetControllers({controller, choice});
        rig.ui->Initialize();
    }

    // The menu object starts inactive and is shown later by Open. Each field of the view gets its
    // own child object.
    void BuildMenu() {
        auto object = Object("MarketingMenu", rig.root);
        object->SetActive(false);
        view = object->AddComponent<MarketingMenu>();
        view->InjectDependencies(rig.ui, rig.sounds);
        // The list holds the addresses of the view's fields, so the assignment fills the view
        // itself and not copies of its references.
        for (auto* label :
             {&view->clientsPerDayLabel, &view->investmentAmountLabel, &view->maxInvestmentLabel,
              &view->durationLabel, &view->adsViewedLabel, &view->launchButtonLabel})
            *label = Object("Label", object)->AddComponent<platform::ui::Text>();
        view->investmentSlider = Object("Slider", object)->AddComponent<platform::ui::Slider>();
        view->restInvestmentButton = Object("Minus", object)->AddComponent<core::ui::ButtonBase>();
        view->addInvestmentButton = Object("Plus", object)->AddComponent<core::ui::ButtonBase>();
        view->launchButton = Object("Launch", object)->AddComponent<core::ui::ButtonBase>();
        view->addButton = Object("Ad", object)->AddComponent<widgets::MarketingVideoButtonWidget>();
        // The button shares the fixture's video service, so a test can withdraw the video or
        // finish the one it asked for.
        view->addButton->InjectDependencies(rig.ui, videos);
        view->activeCampaignMessage = Object("Active", object);
    }

    // Wires the popup in both directions: the controller gets the view, and the view gets the
    // controller as its listener. It has to run before the marketing controller receives choice
    // among its services.
    void BuildChoicePopup() {
        auto object = Object("ChoicePopup", rig.root);
        object->SetActive(false);
        choiceView = object->AddComponent<framework::ChoicePopup>();
        choiceView->InjectDependencies(rig.ui, rig.sounds);
        choiceView->titleLabel = Object("Title", object)->AddComponent<platform::ui::Text>();
        choiceView->rejectButton = Object("No", object)->AddComponent<core::ui::ButtonBase>();
        choiceView->confirmButton = Object("Yes", object)->AddComponent<core::ui::ButtonBase>();
        choice = std::make_shared<framework::ChoicePopupController>();
        choice->InjectDependencies(choiceView, Ref<core::ui::UISystem>(rig.ui));
        choiceView->InjectListener(choice);
    }

    // Adds a RectTransform only if the new object came without one, so there is never a second.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    // Steps the engine after Show so that the checks see the opened menu.
    void Open() {
        controller->Show();
        rig.Steps();
    }
    // Fires the click event directly, without looking at Interactable. A disabled button can thus
    // be pressed, which is how the tests check that the rules themselves refuse.
    void Click(const Ref<core::ui::ButtonBase>& button) {
        button->onClick.Invoke();
        rig.Steps();
    }
    // Runs one ad from press to end. The listener is dropped afterwards, so the assertion on the
    // next call needs a fresh request. That assertion leaves this helper only; the calling test
    // goes on.
    void WatchAd() {
        view->addButton->onClick.Invoke();
        ASSERT_TRUE(videos->playing);
        videos->playing->OnVideoFinished();
        videos->playing.reset();
        rig.Steps();
    }
    // Compares addresses, so it finds this very menu and not another of the same type.
    [[nodiscard]] bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == &menu) return true;
        return false;
    }
    // Minutes between two clients: one client an hour gives 60, two give 30.
    [[nodiscard]] int Interval() const { return spawner->MinutesBetweenClientSpawn(); }

    // Declared first and so destroyed last: the views and controllers below are released while the
    // engine still exists.
    uitest::UiRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<salontest::FakeCurrency> currency = std::make_shared<salontest::FakeCurrency>();
    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();
    std::shared_ptr<Videos> videos = std::make_shared<Videos>();
    std::shared_ptr<rules::VeskoCityStaticModel> cityRecord = std::make_shared<rules::VeskoCityStaticModel>();
    std::shared_ptr<OneCity> cities = std::make_shared<OneCity>();
    std::shared_ptr<game::economy::MarketingEventsListenerProxy> events;
    std::shared_ptr<rules::MarketingService> marketing;
    std::shared_ptr<game::city::PeopleSpawnService> spawner;
    Ref<MarketingMenu> view;
    Ref<framework::ChoicePopup> choiceView;
    std::shared_ptr<framework::ChoicePopupController> choice;
    std::shared_ptr<MarketingMenuController> controller;
};

TEST_F(MarketingMenuControllerTest, StepsMoveBetweenZeroAndTheUnlockedStylesWithTheirLabels) {
    Open();
    ASSERT_TRUE(IsOpen(*view));
    EXPECT_FALSE(view->restInvestmentButton->Interactable()) << "no step to take back at 0";
    EXPECT_TRUE(view->addInvestmentButton->Interactable());
    EXPECT_EQ(view->launchButtonLabel->text, "Launch");
    EXPECT_FALSE(view->activeCampaignMessage->activeSelf());

    // One press and the state expected after it. The rows run on the same menu, so each starts
    // where the previous one ended and their order matters.
    struct Step {
        const char* press;
        int steps;
        const char* clients;
        const char* amount;
        bool minus;
        bool plus;
    };
    // The fourth and eighth rows press a button that is already disabled, and the steps stay at 3
    // and at 0.
    for (const Step& s : {Step{"plus", 1, "+24 clients a day", "500", true, true},
                          Step{"plus", 2, "+48 clients a day", "1,500", true, true},
                          Step{"plus", 3, "+72 clients a day", "4,000", true, false},
                          Step{"plus", 3, "+72 clients a day", "4,000", true, false},
                          Step{"minus", 2, "+48 clients a day", "1,500", true, true},
                          Step{"minus", 1, "+24 clients a day", "500", true, true},
                          Step{"minus", 0, "+0 clients a day", "0", false, true},
                          Step{"minus", 0, "+0 clients a day", "0", false, true}}) {
        SCOPED_TRACE(std::string(s.press) + " to " + std::to_string(s.steps));
        Click(std::string(s.press) == "plus" ? view->addInvestmentButton : view->restInvestmentButton);
        EXPECT_EQ(marketing->ActualInvestment(), s.steps);
        EXPECT_EQ(view->clientsPerDayLabel->text, s.clients);
        EXPECT_EQ(view->investmentAmountLabel->text, s.amount);
        EXPECT_EQ(view->maxInvestmentLabel->text,
                  "Investment <color=#21B067>" + std::to_string(s.steps) + "</color>/3");
        // The slider shows the share of the unlocked steps: 2 of 3 is about 0.67.
        EXPECT_FLOAT_EQ(view->investmentSlider->value(), static_cast<float>(s.steps) / 3.0f);
        EXPECT_EQ(view->restInvestmentButton->Interactable(), s.minus);
        EXPECT_EQ(view->addInvestmentButton->Interactable(), s.plus);
    }
    EXPECT_DOUBLE_EQ(currency->money, 10'000) << "choosing steps pays nothing";
    // Counted before the unaffordable press further down, so the 4 is made up of three accepted
    // presses and one refused at the maximum.
    int pluses = 0;
    for (const auto& heard : rig.gameplayEvents->heard) pluses += heard == "add investment";
    EXPECT_EQ(pluses, 4) << "every plus press is reported, also a refused one";

    // The rows ended at step 0, so the next step costs 500 and 400 falls short.
    currency->money = 400;
    Click(view->addInvestmentButton);
    EXPECT_EQ(marketing->ActualInvestment(), 0) << "the next step is not affordable";
}

TEST_F(MarketingMenuControllerTest, AdsLengthenTheCampaignUpToTheRecordsMaximum) {
    Open();
    EXPECT_EQ(view->durationLabel->text, "2h");
    EXPECT_EQ(view->adsViewedLabel->text, "Ads watched <color=#21B067>0</color>/3");
    EXPECT_EQ(view->addButton->CurrentMode(), widgets::VideoButtonWidget::Mode::Normal);
    EXPECT_TRUE(view->addButton->Interactable());

    // One ad makes 2.5 hours, which still reads 2h, two make exactly 3, and three make 3.5. The
    // label alone thus cannot show that the third ad counted; the check on 12,600 s after the loop
    // does.
    const std::vector<std::string> durations{"2h", "3h", "3h"};  // 9,000 s, then 10,800 s, then 12,600 s
    for (int ad = 1; ad <= 3; ++ad) {
        SCOPED_TRACE(ad);
        WatchAd();
        EXPECT_EQ(marketing->AdsViewed(), ad);
        EXPECT_EQ(view->durationLabel->text, durations[static_cast<std::size_t>(ad - 1)])
            << "whole hours, the remainder dropped";
        EXPECT_EQ(view->adsViewedLabel->text,
                  "Ads watched <color=#21B067>" + std::to_string(ad) + "</color>/3");
        // The third ad reaches maxAds and locks the button.
        EXPECT_EQ(view->addButton->Interactable(), ad < 3);
    }
    EXPECT_EQ(marketing->GetCampaignDuration(), 12'600);

    // No video ready: the button waits, whatever the ads watched.
    videos->hasVideo = false;
    // Three watched ads would keep the button disabled on their own, so they are reset first and
    // the missing video is the reason left.
    marketing->ResetValues();
    controller->Refresh();
    EXPECT_FALSE(view->addButton->Interactable());
}

TEST_F(MarketingMenuControllerTest, LaunchPaysAndRaisesTheSpawnRateForTheDurationWithItsAds) {
    const int base = Interval();
    EXPECT_EQ(base, 60);
    Open();
    // Pressed at step 0, whose cost is 0, to show that an empty campaign neither starts nor takes
    // money.
    Click(view->launchButton);
    EXPECT_FALSE(marketing->IsActive()) << "a campaign of cost 0 is not launched";
    EXPECT_DOUBLE_EQ(currency->money, 10'000);

    Click(view->addInvestmentButton);
    spawner->UpdateSpawnRate();  // as the salon's opening re-rates it
    EXPECT_EQ(Interval(), base) << "chosen steps bring no client before the launch";
    WatchAd();
    Click(view->launchButton);
    ASSERT_TRUE(marketing->IsActive());
    // 10,000 less the 500 of one step; the ad added time but cost nothing.
    EXPECT_DOUBLE_EQ(currency->money, 9'500);
    EXPECT_EQ(Interval(), 30) << "24 more clients a day: one more an hour";
    EXPECT_EQ(view->launchButtonLabel->text, "Cancel");
    EXPECT_TRUE(view->activeCampaignMessage->activeSelf());
    EXPECT_FALSE(view->restInvestmentButton->Interactable());
    EXPECT_FALSE(view->addInvestmentButton->Interactable());
    EXPECT_FALSE(view->addButton->Interactable()) << "no ads while a campaign runs";
    EXPECT_EQ(rig.gameplayEvents->heard.back(), "launch campaign");

    // 7,200 s and one ad of 1,800 s.
    clock->now += 8'999;
    // One second short of the 9,000 s, so the campaign goes on. Tick gets a delta of 0 throughout:
    // the expiry is measured on the clock.
    marketing->Tick(0);
    EXPECT_TRUE(marketing->IsActive());
    EXPECT_EQ(Interval(), 30);
    // Now exactly 9,000 s have passed, and that already ends it: the last second is not part of
    // the campaign.
    clock->now += 1;
    marketing->Tick(0);
    EXPECT_FALSE(marketing->IsActive());
    EXPECT_EQ(Interval(), base) << "the campaign's clients end with it";
    // Watched ads belong to one campaign, so the next one starts again from the base duration.
    EXPECT_EQ(marketing->AdsViewed(), 0);
}

TEST_F(MarketingMenuControllerTest, UnaffordableCampaignIsNotLaunched) {
    Open();
    Click(view->addInvestmentButton);
    // The step was affordable when chosen; money drops to one below its price afterwards, so the
    // launch has to check the price again.
    currency->money = 499;
    Click(view->launchButton);
    EXPECT_FALSE(marketing->IsActive());
    EXPECT_DOUBLE_EQ(currency->money, 499);
    EXPECT_EQ(view->launchButtonLabel->text, "Launch");
}

TEST_F(MarketingMenuControllerTest, CancellingAsksFirstThenEndsTheCampaignWithoutRefund) {
    Open();
    Click(view->addInvestmentButton);
    Click(view->addInvestmentButton);
    Click(view->launchButton);
    ASSERT_TRUE(marketing->IsActive());
    // Two steps bring 48 clients a day, two more an hour. Three an hour would make 20 minutes, but
    // the test requires no more than a drop below 60.
    const int raised = Interval();
    EXPECT_LT(raised, 60);

    // Declining changes nothing.
    Click(view->launchButton);
    // During a campaign the launch button asks for a cancel, and the campaign runs on while the
    // question is open.
    ASSERT_TRUE(IsOpen(*choiceView));
    EXPECT_EQ(choiceView->titleLabel->text, "Cancel the campaign?");
    Click(choiceView->rejectButton);
    EXPECT_FALSE(IsOpen(*choiceView));
    EXPECT_TRUE(marketing->IsActive());
    EXPECT_EQ(Interval(), raised);

    Click(view->launchButton);
    Click(choiceView->confirmButton);
    EXPECT_FALSE(marketing->IsActive());
    // 10,000 less the 1,500 of two steps, the same as right after the launch.
    EXPECT_DOUBLE_EQ(currency->money, 8'500) << "nothing is refunded";
    EXPECT_EQ(Interval(), 60) << "the extra clients stop";
    EXPECT_EQ(marketing->ActualInvestment(), 2) << "the chosen steps stay";
    EXPECT_EQ(view->launchButtonLabel->text, "Launch");
    EXPECT_FALSE(view->activeCampaignMessage->activeSelf());
    EXPECT_TRUE(view->addInvestmentButton->Interactable());
    EXPECT_TRUE(view->addButton->Interactable());

    // The expiry check finds nothing left to end.
    clock->now += 100'000;
    // Far past the 7,200 s the campaign would have lasted, the tick must not disturb the rate that
    // the cancel restored.
    marketing->Tick(0);
    EXPECT_EQ(Interval(), 60);
}

// The menu has two levels of update: RefreshAllButtons sets which buttons can be pressed, while
// the launch button's text changes with Refresh. A caller that needs the text to be right after a
// campaign's end has to use the full one.
TEST_F(MarketingMenuControllerTest, ACampaignEndingWhileOpenFreesOnlyTheButtons) {
    Open();
    Click(view->addInvestmentButton);
    Click(view->launchButton);
    ASSERT_TRUE(marketing->IsActive());
    // No ad was watched, so the base duration alone brings the campaign to its end.
    clock->now += 7'200;
    marketing->Tick(0);
    controller->RefreshAllButtons();  // what the marketing glue's screens call on the end
    EXPECT_TRUE(view->addInvestmentButton->Interactable());
    EXPECT_TRUE(view->addButton->Interactable());
    EXPECT_EQ(view->launchButtonLabel->text, "Cancel") << "kept until the next refresh";
    controller->Refresh();
    EXPECT_EQ(view->launchButtonLabel->text, "Launch");
}

}  // namespace
}  // namespace salon::ui::menus::marketing
