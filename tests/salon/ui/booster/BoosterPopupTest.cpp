// The booster popup over a headless UI root and the salon's booster rules: what it shows of the booster on
// offer, what its video and its buttons do to the booster, and the no-ads pack bought through the
// purchases front.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/colors/IColorLibrary.h"
#include "core/ui/ButtonBase.h"
#include "data/calls/CallInApp.h"
#include "modules/managers/Primary/IManagerService.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/values/Random.h"
#include "salon/game/boosters/BoosterTestDoubles.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/game/boosters/VideoBoosterControllerFactory.h"
#include "salon/game/boosters/VideoBoosterEventsListener.h"
#include "salon/game/boosters/VideoBoosterModelFactory.h"
#include "salon/game/boosters/VideoBoosterStaticModelsService.h"
#include "salon/game/purchases/PurchasesService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/offers/boosters/VideoBoosterSystem.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/menus/booster/BoosterPopup.h"
#include "salon/ui/menus/booster/BoosterPopupController.h"
#include "services/purchases/IInAppSystem.h"

namespace salon::ui::menus::booster {
namespace {

using platform::Ref;
using eStatus = rules::VideoBoosterModel::eStatus;
namespace mm = modules::managers;
namespace sp = services::purchases;

// A video service played by hand: watching only notes the context and keeps the listener, and
// nothing ends until a test calls that listener itself.
struct Videos : rules::IVideoService {
    bool hasVideo = true;
    bool noAdsVisible = false;
    // The same manager service that purchases hire into. This link is what lets a bought pack
    // change the answers of HasNoAds and HasNoAdsVisible; without it no pack counts as owned.
    std::shared_ptr<mm::Primary::IManagerService> managers;
    std::vector<std::string> contexts;
    std::shared_ptr<rules::Secondary::IVideoEventsListener> playing;
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() const override { return hasVideo; }
    bool HasNoAds() const override { return managers && managers->HasManager("NO_ADS"); }
    // Owning the pack wins over the flag: with noAdsVisible still true, hiring "NO_ADS" turns this
    // to false.
    bool HasNoAdsVisible() const override { return noAdsVisible && !HasNoAds(); }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string& context,
                    std::shared_ptr<rules::Secondary::IVideoEventsListener> l) override {
        contexts.push_back(context);
        // Only the latest listener is kept. It is null until the first video is asked for, so a
        // test has to click the video button before it can end a video.
        playing = std::move(l);
    }
};

// Remembers who was hired and nothing more: bonuses and counts are 0, and saving or loading keeps
// no state. As the ids form a set, hiring the same manager twice leaves one entry.
struct Hired : mm::Primary::IManagerService {
    std::set<std::string> hired;
    void Initialize() override {}
    void InitializeScene(mm::Secondary::IManagersView&) override {}
    void Dispose() override {}
    void Load(const mm::ManagerServicePersistentModel&) override {}
    mm::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string& id) override { hired.insert(id); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0; }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0; }
    bool HasManager(const std::string& id) const override { return hired.contains(id); }
};

// Ends each store purchase at once with `result`.
struct Store : sp::IInAppSystem {
    // The tests use 1 for a purchase that went through and -1 for a cancelled one, and change it
    // between clicks.
    int result = 1;
    std::vector<std::string> started;
    std::shared_ptr<data::records::sales::InAppStaticModel> InApp() const override { return nullptr; }
    sp::PURCHASE_RESULT LastPurchaseResult() const override { return sp::PURCHASE_RESULT::SUCCESS; }
    // Does nothing and never reports back. A purchase that came this way would be missing from
    // `started`, which the no-ads test would notice.
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel>, const std::string&,
                  sp::OnPurchase) override {}
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context,
                  sp::OnPurchaseEnds onEnds) override {
        // Noted as the id and the context with a space between, such as "no_ads Vip"; a record
        // without an id shows as "?". The note is made before the callback, so it is there
        // whatever the result.
        started.push_back(inApp->id.value_or("?") + " " + context);
        data::calls::CallInApp call;
        call.result = result;
        // The callback runs inside Purchase itself, so the whole outcome has been handled by the
        // time the click returns.
        onEnds(call);
    }
};

// One key has a colour of its own and every other key gives white, so a lookup always yields a
// usable colour.
struct Colours : core::IColorLibrary {
    platform::Color GetAssociatedColor(std::string_view key) const override {
        return key == "reputation_color" ? platform::Color{0.75f, 0.55f, 0.05f, 1} : platform::Color::White();
    }
};

// The popup's screens for the booster listener: the HUD tab opens the popup at once.
struct PopupScreens : game::boosters::IBoosterScreens {
    // Must be set before the first booster is offered, since the calls below use it unchecked;
    // SetUp does so just before it builds the boosters.
    std::shared_ptr<BoosterPopupController> popup;
    int offers = 0;
    void NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster) override {
        ++offers;
        popup->Show(std::move(booster));
    }
    void OnBoosterClaimed() override { popup->OnBoosterClaimed(); }
    void RunWhenBoosterPopupHidden(std::function<void()> action) override {
        popup->RunWhenHidden(std::move(action));
    }
};

// Builds a record that leaves nothing to chance but the choice between records: one amount, one
// wait and one probability, with equal lower and upper limits.
std::shared_ptr<rules::VeskoVideoBoosterStaticModel> Record(const std::string& id, const std::string& type,
                                                            float amount) {
    auto record = std::make_shared<rules::VeskoVideoBoosterStaticModel>();
    record->id = id;
    record->type = type;
    record->icon = "icon_" + id;
    record->probabilities = {100};
    record->minAmount = record->maxAmount = {amount};
    // The wait of 10 is what Offered ticks through, so the two numbers have to change together.
    record->minWaitTime = record->maxWaitTime = {10};
    record->maxInactiveTime = 60;
    return record;
}

// Puts a real popup, its controller, the booster rules and the purchases front together, with
// doubles only at the edges. An offer travels from the booster service through the system and the
// events listener to the screens, which open the popup. Clicks go back from the view to the
// controller, and from there to the video service, the booster or the store.
class BoosterPopupTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The title is compared with localized text later on, so a language that fails to load
        // stops the set-up here rather than in each test.
        ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        // Two records are the least the tests can do with: when one booster leaves, the other is
        // there to replace it.
        for (const auto& record :
             {Record("REPUTATION", "REPUTATION_CURRENCY", 1), Record("PATIENCE", "HAPPY_CLIENTS", 0.25f)})
            data->boosters[record->id] = record;
        auto noAds = std::make_shared<rules::VeskoInAppStaticModel>();
        noAds->id = "no_ads";
        // The managers listed here are what the pack grants, and the name has to match the one
        // that HasNoAds asks for.
        noAds->managers = {"NO_ADS"};
        data->inApps["no_ads"] = noAds;
        videos->managers = managers;

        auto object = Object("BoosterPopup", rig.root);
        // Switched off before the popup component is added, so the popup starts closed and opens
        // only through its controller.
        object->SetActive(false);
        view = object->AddComponent<BoosterPopup>();
        view->InjectDependencies(rig.ui, rig.sounds);
        // The widgets that a scene file would normally link are made and assigned by hand. A new
        // widget in the popup needs a line here as well.
        view->titleLabel = Label("Title", object);
        view->subtitleLabel = Label("Subtitle", object);
        view->descriptionLabel = Label("Description", object);
        view->incomeLabel = Label("Income", object);
        view->cancelButton = Object("Cancel", object)->AddComponent<core::ui::ButtonBase>();
        view->videoButton = Object("Video", object)->AddComponent<widgets::VideoButtonWidget>();
        view->videoButton->InjectDependencies(rig.ui, videos);
        const auto offerObject = Object("NoAds", object);
        view->noAdsOfferWidget = offerObject->AddComponent<NoAdsOfferWidget>();
        view->noAdsOfferWidget->noAdsButton =
            Object("Buy", offerObject)->AddComponent<core::ui::ButtonBase>();

        // View and controller need each other, so the view is made first, the controller is given
        // the view, and the view then gets the controller as its listener.
        controller = std::make_shared<BoosterPopupController>();
        controller->InjectDependencies(view, Ref<core::ui::UISystem>(rig.ui));
        purchases =
            std::make_shared<game::purchases::PurchasesService>(game::purchases::PurchasesService::Ports{
                .popups = {},
                .inAppSystem = [this]() -> sp::IInAppSystem* { return store.get(); },
                .inGameSystem = {},
                .gameStaticModel = data});
        controller->InjectServices({.effectsService = [this] { return effects.get(); },
                                    .managersService = managers,
                                    .gameStaticModel = data,
                                    .purchasesService = purchases,
                                    .analyticsService = analyticsService,
                                    .localization = localization});
        view->InjectServices({.listener = controller,
                              .assetProvider = nullptr,
                              .colorLibrary = std::make_shared<Colours>(),
                              .localization = localization,
                              .videoService = videos});
        // The offer widget reports to the same controller but asks the video service directly
        // whether it should be visible.
        view->noAdsOfferWidget->InjectDependencies(controller, videos);
        // The controllers are handed over before the UI system is initialised, so that it already
        // knows the popup when it starts.
        rig.ui->SetControllers({controller});
        rig.ui->Initialize();
        screens->popup = controller;
        BuildBoosters();
    }

    // Kept apart from SetUp so that a test can begin again with a new booster system while the
    // popup, the controller and the purchases stay as they are.
    void BuildBoosters() {
        const auto staticModels = std::make_shared<game::boosters::VideoBoosterStaticModelsService>(data);
        // The listener is made before the system and the service it needs. Its ports are therefore
        // functions that read the fixture's members when called, by which time both exist, and
        // after a rebuild they give the new ones.
        listener = std::make_shared<game::boosters::VideoBoosterEventsListener>(
            game::boosters::VideoBoosterEventsListener::Ports{.screens = [this] { return screens; },
                                                              .boosterService = [this] { return service; },
                                                              .boosterSystem = [this] { return system; },
                                                              .analytics = analyticsService});
        rules::VideoBoosterSystemPorts ports;
        ports.controllerFactory = std::make_shared<game::boosters::VideoBoosterControllerFactory>([this] {
            game::boosters::VideoBoosterServices services;
            services.eventsListener = listener;
            return services;
        });
        ports.modelFactory = std::make_shared<game::boosters::VideoBoosterModelFactory>();
        ports.staticModels = staticModels;
        system = std::make_shared<rules::VideoBoosterSystem>(std::move(ports));
        // A fixed seed repeats the same draws in each run. The tests still read which record came
        // first instead of relying on it.
        service = std::make_shared<game::boosters::VeskoVideoBoosterService>(
            system, staticModels, std::make_shared<platform::Random>(5));
    }

    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = rig.engine.world().CreateGameObject(name, parent);
        // Adds the transform only where there is none, so an object never ends up with two.
        if (!object->GetComponent<platform::ui::RectTransform>())
            object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    Ref<platform::ui::Text> Label(const std::string& name, const Ref<platform::GameObject>& parent) {
        return Object(name, parent)->AddComponent<platform::ui::Text>();
    }
    // Open means being on the menu stack. The view is compared by identity, so another menu on the
    // stack does not count.
    [[nodiscard]] bool IsOpen() const {
        for (const auto& open : rig.ui->MenusStack())
            if (open.Get() == view.Get()) return true;
        return false;
    }
    // The first booster, offered once its wait is over; the popup opens on it.
    std::shared_ptr<rules::VideoBoosterController> Offered() {
        EXPECT_TRUE(service->ActivateNewBooster());
        // Passes exactly the wait of 10 from the records, which puts the booster on offer; the
        // steps that follow let the popup finish opening.
        system->Tick(10);
        rig.Steps();
        EXPECT_TRUE(IsOpen());
        // The checks above only note a failure and carry on, so this can be null; tests that use
        // the booster assert it first.
        return view->Booster();
    }
    // Fires the button's event directly, with no pointer involved, and then steps the UI so that
    // closing or refreshing is complete before the test looks.
    void Click(const Ref<core::ui::ButtonBase>& button) {
        button->onClick.Invoke();
        rig.Steps();
    }

    // Members are destroyed in reverse order, so the rig, being first, outlives the view, the
    // controller and the services that refer to its objects.
    uitest::UiRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<game::VeskoGameStaticModel> data = std::make_shared<game::VeskoGameStaticModel>();
    std::shared_ptr<Videos> videos = std::make_shared<Videos>();
    std::shared_ptr<Hired> managers = std::make_shared<Hired>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<boostertest::Effects> effects = std::make_shared<boostertest::Effects>();
    std::shared_ptr<boostertest::Analytics> analytics = std::make_shared<boostertest::Analytics>();
    // Built from `analytics`, so it has to be declared after it: members are initialised in the
    // order they are declared.
    std::shared_ptr<game::boosters::VeskoBoosterAnalyticsService> analyticsService =
        std::make_shared<game::boosters::VeskoBoosterAnalyticsService>(analytics);
    std::shared_ptr<game::purchases::PurchasesService> purchases;
    std::shared_ptr<PopupScreens> screens = std::make_shared<PopupScreens>();
    std::shared_ptr<game::boosters::VideoBoosterEventsListener> listener;
    std::shared_ptr<rules::VideoBoosterSystem> system;
    std::shared_ptr<game::boosters::VeskoVideoBoosterService> service;
    Ref<BoosterPopup> view;
    std::shared_ptr<BoosterPopupController> controller;
};

// Calls the formatter without a popup. Happy clients hold a fraction, so 0.25 becomes "+25%";
// timed boosters hold seconds, so 90 becomes "1:30"; currencies are shown as whole numbers with
// thousands grouped, so 1234.4 becomes "+1,234".
TEST(BoosterPopupIncome, ShowsThePercentForHappyClientsAndAClockForTimedBoosters) {
    platform::Localization localization;
    ASSERT_TRUE(localization.SwitchLanguage(platform::LanguageCode::EN));
    struct Case {
        const char* type;
        float amount;
        const char* text;
    };
    for (const Case& c : {Case{"HAPPY_CLIENTS", 0.25f, "+25%"}, Case{"STAMINA_BONUS", 90, "1:30"},
                          Case{"REPUTATION_CURRENCY", 600, "10:00"}, Case{"SOFT_CURRENCY", 1234.4f, "+1,234"},
                          Case{"HARD_CURRENCY", 5, "+5"}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(BoosterPopup::IncomeText(&localization, c.type, c.amount), c.text);
    }
}

TEST_F(BoosterPopupTest, ABoosterOnOfferIsClaimedByAWatchedVideoAndReplacedByTheOtherRecord) {
    const auto booster = Offered();
    ASSERT_TRUE(booster);
    // A copy of the id, to tell the replacement from this booster once it has left the system.
    const std::string first = booster->StaticModel()->id;
    EXPECT_EQ(view->titleLabel->text, localization->Get("UI_" + first + "_TITLE", "UI"));
    EXPECT_EQ(view->incomeLabel->text, first == "PATIENCE" ? "+25%" : "0:00");

    Click(view->videoButton);
    // The click only asks for a video. The booster is claimed when the listener hears that the
    // video finished, which the next line plays.
    ASSERT_EQ(videos->contexts, std::vector<std::string>{"BoostersPopUp"});
    videos->playing->OnVideoFinished();
    rig.Steps();
    EXPECT_EQ(booster->Model()->status, eStatus::NONE) << "claimed, then reset as it left the system";
    EXPECT_FALSE(IsOpen()) << "the claim closes the popup";
    // Exactly one booster is left and it is not the first, so with two records it has to be the
    // other one.
    ASSERT_EQ(system->VideoBoosterControllers().size(), 1u);
    EXPECT_NE(system->VideoBoosterControllers().front()->StaticModel()->id, first);
    EXPECT_EQ(analytics->events.size(), 1u);
    // Finding the text at position 0 means the event starts with it; whatever follows the comma is
    // left open.
    EXPECT_EQ(analytics->events.front().rfind("VideoWatched|Boosters,", 0), 0u) << analytics->events.front();
}

TEST_F(BoosterPopupTest, CancellingDismissesWithOneDismissedEventAndACancelledVideoWithout) {
    struct Case {
        // Names the case in a failure message, as all three share the same checks.
        const char* how;
        std::function<void(BoosterPopupTest&)> act;
        std::vector<std::string> events;  // the type is appended
    };
    for (const Case& c :
         {Case{"cancel button", [](BoosterPopupTest& t) { t.Click(t.view->cancelButton); }, {"Dismissed"}},
          Case{"cancelled video",
               [](BoosterPopupTest& t) {
                   // The click comes first because it is what hands over the listener that the
                   // next line calls.
                   t.Click(t.view->videoButton);
                   t.videos->playing->OnVideoCanceled();
                   t.rig.Steps();
               },
               {}},
          Case{"video error",
               [](BoosterPopupTest& t) {
                   t.Click(t.view->videoButton);
                   t.videos->playing->OnVideoError();
                   t.rig.Steps();
               },
               {}}}) {
        SCOPED_TRACE(c.how);
        // The old system is disposed before a new one is built, so a booster left from the
        // previous case cannot open the popup again or take the place of the new one.
        system->Dispose();
        BuildBoosters();
        // Cleared after the rebuild, so each case is held only to the events it causes itself.
        analytics->events.clear();
        const auto booster = Offered();
        ASSERT_TRUE(booster);
        // Copied before the action, since the booster is dismissed and reset by it.
        const std::string type = booster->StaticModel()->type;
        c.act(*this);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(booster->Model()->status, eStatus::NONE) << "dismissed and replaced";
        std::vector<std::string> expected;
        // For the PATIENCE record the cancel button gives "Dismissed|Boosters,HAPPY_CLIENTS". The
        // two video cases expect an empty list, so any event at all would fail them.
        for (const auto& name : c.events) expected.push_back(name + "|Boosters," + type);
        EXPECT_EQ(analytics->events, expected);
    }
}

TEST_F(BoosterPopupTest, TheNoAdsPackBoughtThroughThePurchasesFrontHiresItsManager) {
    // Set before the popup opens, so that the offer is already visible when it first appears.
    videos->noAdsVisible = true;
    Offered();
    const auto offer = view->noAdsOfferWidget->gameObject();
    ASSERT_TRUE(offer->activeSelf()) << "the offer shows once the video service opens it";

    // The cancelled purchase goes first on purpose: the same button has to work again afterwards,
    // with the popup still open.
    store->result = -1;
    Click(view->noAdsOfferWidget->noAdsButton);
    EXPECT_TRUE(managers->hired.empty()) << "a cancelled purchase hires nobody";
    EXPECT_TRUE(IsOpen()) << "the booster stays on offer";

    store->result = 1;
    Click(view->noAdsOfferWidget->noAdsButton);
    // Both attempts reached the store with the same pack and context, though only the second hired
    // anyone.
    EXPECT_EQ(store->started, (std::vector<std::string>{"no_ads Vip", "no_ads Vip"}));
    EXPECT_EQ(managers->hired, std::set<std::string>{"NO_ADS"});
    // The flag is still true, so the offer can only have gone because the hired manager now counts
    // as owning the pack.
    EXPECT_FALSE(offer->activeSelf()) << "refreshed: the pack is owned";
    // Owning the pack takes away the offer, not the booster: the video button can still be used.
    EXPECT_TRUE(view->videoButton->Interactable());
}

}  // namespace
}  // namespace salon::ui::menus::booster
