/*
 * Checks how gameplay moments reported to one listener reach the rest of the salon: pausing and
 * resuming act on people and doors, zone level-ups refresh the flash offers, and other moments
 * become text events for a running tutorial. Small fakes replace the systems behind the listener's
 * ports and either record calls or return what the test put in them. The fixture owns these fakes
 * and shares them with the listener, so a test can change their state between two reports. The
 * final test instead resolves the listener from a container and binds a collaborator late.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/SceneFinderService.h"
#include "core/ui/Menu.h"
#include "core/ui/UISystem.h"
#include "modules/city/CityController.h"
#include "modules/city/CityModel.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/events/GameplayEventsListener.h"
#include "salon/game/wiring/GameplayEventsInstaller.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/doors/DoorActivator.h"
#include "salon/rules/doors/DoorSensor.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::game::events {
namespace {

// The running flag decides whether the listener may report, and events keeps the texts in the
// order received, so a test can check for both silence and exact wording.
struct Tutorials : modules::tutorials::Primary::ITutorialsService {
    bool running = false;
    std::vector<std::string> events;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() const override { return "Unknown"; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string& eventId) override { events.push_back(eventId); }
    void Dispose() override {}
};

// Clients() returns a reference to the public list, so whatever a test puts there is what the
// listener walks through.
struct Crowd : rules::IClientsSystem {
    ClientList list;
    const ClientList& Clients() const override { return list; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<rules::ClientController> SpawnClient() override { return nullptr; }
    void DespawnClient(const std::shared_ptr<rules::ClientController>&) override {}
};

// Adds a switch for the time before the employees system is ready. It starts as true, so just the
// test about early pausing has to change it.
struct Staff : employeestest::EmployeesStub {
    bool initialized = true;
    bool IsInitialized() const override { return initialized; }
};

// Counts Refresh calls; the offer map stays empty and the searches find nothing.
struct FlashOffers : rules::IFlashOfferSystem {
    int refreshes = 0;
    OfferMap offers;
    const OfferMap& Offers() const override { return offers; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Refresh() override { ++refreshes; }
    std::shared_ptr<rules::FlashOfferController> Find(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<rules::FlashOfferController>> Find(const Filter&) const override {
        return {};
    }
    std::shared_ptr<rules::FlashOfferController> FindFirst(const Filter&) const override { return nullptr; }
};

// The loaded city is null until the fixture's LoadCity sets it, so most tests also run the
// listener with no city at all.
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

// A city view that is not the salon's.
class OtherCityView : public platform::Cloneable<OtherCityView>, public modules::city::Secondary::ICityView {
  public:
    static constexpr std::string_view kTypeName = "OtherCityView";
    template <class V>
    void Describe(V&) {}
    std::vector<platform::Ref<modules::time::Secondary::ITimeScheduled>> TimeScheduledElements()
        const override {
        return {};
    }
    void Initialize() override {}
    void SetupCameraBounds() override {}
};

// A menu without behaviour of its own, whose show and hide give no animation. The tests need it
// for its identity: the name of its game object ends up in the tutorial text.
class PlainMenu : public platform::Cloneable<PlainMenu, core::ui::Menu> {
  public:
    static constexpr std::string_view kTypeName = "PlainMenu";
    template <class V>
    void Describe(V&) {}

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override { return nullptr; }
    platform::tween::SequencePtr HideInternal() override { return nullptr; }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

// A UI root whose top menu the test sets.
class StackUi : public platform::Cloneable<StackUi, core::ui::UISystem> {
  public:
    static constexpr std::string_view kTypeName = "StackUi";
    // Writes the inherited field directly, so no menu has to be opened or closed to set the scene.
    // An empty reference stands for no open menu.
    void SetTop(platform::Ref<core::ui::Menu> menu) { topMostMenu_ = std::move(menu); }
};

// Member order matters here: ui is created in the rig's world, so rig has to be declared, and thus
// built, before it.
struct GameplayEventsListenerTest : ::testing::Test {
    clienttest::ClientsRig rig;
    std::shared_ptr<Tutorials> tutorials = std::make_shared<Tutorials>();
    std::shared_ptr<Crowd> clients = std::make_shared<Crowd>();
    std::shared_ptr<Staff> staff = std::make_shared<Staff>();
    std::shared_ptr<FlashOffers> offers = std::make_shared<FlashOffers>();
    std::shared_ptr<OneCity> cities = std::make_shared<OneCity>();
    platform::Ref<StackUi> ui = rig.engine.world().CreateGameObject("UI")->AddComponent<StackUi>();
    int pendingTutorialAsks = 0;

    // Makes a listener wired to the fixture's fakes. Its callback captures this fixture, so the
    // listener must not outlive the test; the tests keep it as a local.
    GameplayEventsListener Listener() {
        GameplayEventsListener::Ports ports;
        ports.clients = clients;
        ports.employees = staff;
        ports.tutorials = tutorials;
        ports.cities = cities;
        ports.flashOffers = offers;
        ports.uiSystem = ui;
        // Counts how often a pending tutorial is asked for, and answers true each time without
        // starting one.
        ports.tryStartTutorialAfterMenuCloses = [this] {
            ++pendingTutorialAsks;
            return true;
        };
        return GameplayEventsListener(std::move(ports));
    }

    // The name matters: a menu called "UpgradesMenu" is expected to be reported as
    // "UI/OPEN/UPGRADESMENU".
    platform::Ref<core::ui::Menu> Menu(const std::string& name) {
        return rig.engine.world().CreateGameObject(name)->AddComponent<PlainMenu>();
    }

    // The person's door activator (added on first use): the views of the people carry one.
    static rules::DoorActivator& Doors(const rules::VeskoPeopleController& person) {
        auto object = person.View()->gameObject();
        // Looks for an existing activator first, so later calls read the same component that the
        // listener switched. Adding a new one each time would hide the change.
        if (auto* doors = object->GetComponent<rules::DoorActivator>().Get()) return *doors;
        return *object->AddComponent<rules::DoorActivator>().Get();
    }

    // Builds a city scene and loads it through the real controller. The tag, the view and the door
    // must all be in place before SetupView, which connects the controller to the view found in
    // the scene. The salonView flag chooses between the salon's own view and an unrelated one.
    void LoadCity(const std::string& doorName, bool salonView) {
        auto viewObject = rig.engine.world().CreateGameObject("City");
        viewObject->SetTag(modules::city::CityController::CITY_TAG);
        if (salonView)
            viewObject->AddComponent<city::VeskoCityView>();
        else
            viewObject->AddComponent<OtherCityView>();
        // The door is a child of the city object, so it belongs to that city and goes away when
        // the city is destroyed.
        rig.engine.world().CreateGameObject(doorName, viewObject)->AddComponent<rules::DoorSensor>();
        modules::city::CityController::Ports ports;
        ports.sceneFinder = std::make_shared<core::SceneFinderService>(rig.engine.world());
        cities->current = std::make_shared<modules::city::CityController>(
            std::make_shared<modules::city::CityModel>(1, nullptr), ports);
        cities->current->SetupView();
    }

    // The test world has no physics, so a door check shows up as this log message. Counting the
    // messages counts the checks without looking inside the sensor.
    static int DoorChecks(const platform::LogCapture& capture) {
        int checks = 0;
        for (const auto& entry : capture.Entries())
            if (entry.message.find("#Doors# No physics world to test the overlap") != std::string::npos)
                ++checks;
        return checks;
    }
};

TEST_F(GameplayEventsListenerTest,
       PausingFreezesEveryClientAndWorkingEmployeeAndResumingDeliversHeldArrivals) {
    const auto client = rig.Client();
    const auto employee = rig.Employee();
    clients->list = {client};
    staff->byArea[rules::eWorkAreaType::CoffeeShop] = {employee};
    // Besides checking the starting value, this adds an activator to both people. As the first
    // value is false, the second call is evaluated too, so both components exist before the
    // listener acts.
    EXPECT_FALSE(Doors(*client).canActivateDoors || Doors(*employee).canActivateDoors);
    auto listener = Listener();

    // Resuming first turns the doors on, so the false values after the pause are the listener's
    // work and not the starting state.
    listener.OnGameplayResumed();
    EXPECT_TRUE(Doors(*client).canActivateDoors);
    listener.OnGameplayPaused();
    // The casts bring client and employee to one common base pointer, which the braced list needs
    // to have a single element type.
    for (const rules::VeskoPeopleController* person :
         {static_cast<rules::VeskoPeopleController*>(client.get()),
          static_cast<rules::VeskoPeopleController*>(employee.get())})
        EXPECT_FALSE(Doors(*person).canActivateDoors);
    EXPECT_FALSE(client->GameplayNavigation()->IsGameplayActive());
    EXPECT_FALSE(employee->GameplayNavigation()->IsGameplayActive());

    // Both arrive while paused: held until gameplay resumes.
    client->GameplayNavigation()->OnTargetPointReached(*client);
    employee->GameplayNavigation()->OnTargetPointReached(*employee);
    EXPECT_TRUE(client->GameplayNavigation()->MustSendEventOnResume());
    EXPECT_TRUE(employee->GameplayNavigation()->MustSendEventOnResume());

    listener.OnGameplayResumed();
    // Being active again is not enough: the held flag must be cleared as well, or the same arrival
    // could be sent once more on a later resume.
    for (const auto& navigation : {client->GameplayNavigation(), employee->GameplayNavigation()}) {
        EXPECT_TRUE(navigation->IsGameplayActive());
        EXPECT_FALSE(navigation->MustSendEventOnResume()) << "the held arrival is delivered";
    }
    EXPECT_TRUE(Doors(*client).canActivateDoors);
    EXPECT_TRUE(Doors(*employee).canActivateDoors);
}

TEST_F(GameplayEventsListenerTest, PausingBeforeTheCityLoadsPausesTheClientsOnly) {
    const auto client = rig.Client();
    const auto employee = rig.Employee();
    clients->list = {client};
    staff->byArea[rules::eWorkAreaType::CoffeeShop] = {employee};
    // The employee is still listed in its area, so the flag alone has to keep the listener away
    // from it.
    staff->initialized = false;
    auto listener = Listener();
    // Sets the employee active by hand, so that staying active after the pause proves that it was
    // left alone.
    employee->GameplayNavigation()->SetGameplayActiveState(true);

    listener.OnGameplayPaused();
    EXPECT_FALSE(client->GameplayNavigation()->IsGameplayActive());
    EXPECT_TRUE(employee->GameplayNavigation()->IsGameplayActive()) << "employees are not touched yet";
}

TEST_F(GameplayEventsListenerTest, ResumingReChecksTheDoorsOfTheSalonCityOnly) {
    auto listener = Listener();
    {
        // This capture ends with its block, before the second one opens, so the check made for the
        // first city cannot be counted for the next.
        platform::LogCapture capture;
        LoadCity("FrontDoor", true);
        listener.OnGameplayPaused();
        EXPECT_EQ(DoorChecks(capture), 0) << "pausing leaves the doors alone";
        listener.OnGameplayResumed();
        EXPECT_EQ(DoorChecks(capture), 1);
    }
    // The first city has to go before another object with the same tag is made, or the lookup by
    // tag could find the old one. The view is held through its interface, so it is cast to a
    // component to reach its game object.
    rig.engine.world().Destroy(
        *dynamic_cast<platform::Component*>(cities->current->View().Get())->gameObject().Get());
    // Runs one frame with no time passing, so the destruction is carried through before the next
    // city is built.
    rig.engine.Step(0.0f);
    platform::LogCapture capture;
    // This door has a sensor too, but it hangs under a view of another type, so resuming must not
    // check it.
    LoadCity("BackDoor", false);
    listener.OnGameplayResumed();
    EXPECT_EQ(DoorChecks(capture), 0) << "another kind of city view";
}

TEST_F(GameplayEventsListenerTest, EveryMomentBecomesItsTutorialTextOnlyWhileATutorialRuns) {
    auto story = std::make_shared<rules::StoryController>(
        std::make_shared<rules::StoryModel>(std::make_shared<rules::StoryStaticModel>([] {
            // The record is filled in a lambda called on the spot, so its id is set before the
            // shared static model is made from it.
            rules::StoryStaticModel record;
            record.id = "MAIN_CHAPTER_2";
            return record;
        }())),
        nullptr, nullptr, nullptr);
    salontest::SalonRig zones;
    const auto zone = zones.Make("chair_1", salontest::SalonRig::Record("B_CHAIR_CUT_1"));
    // The level is part of the text: this zone is expected as "ZONE/B_CHAIR_CUT_1/3", and the
    // upgrade below, at level 4, as "UPGRADE/UPG_SPEED/4".
    zone->model()->level = 3;
    auto upgradeRecord = std::make_shared<rules::UpgradeStaticModel>();
    upgradeRecord->id = "UPG_SPEED";
    auto upgradeModel = std::make_shared<rules::UpgradeModel>(upgradeRecord);
    upgradeModel->level = 4;
    rules::UpgradeController upgrade({}, upgradeModel, nullptr, nullptr, nullptr);
    const auto menu = Menu("UpgradesMenu");
    auto listener = Listener();

    // Pairs each report with its exact text. The lambdas capture by reference, so the story, zone,
    // upgrade, menu and listener are declared above the table and outlive it. Menu names are
    // expected in capitals, while the shop section "Gems" keeps its spelling.
    const struct {
        std::function<void()> report;
        std::string text;
    } rows[] = {
        {[&] { listener.OnMenuOpen(*menu.Get()); }, "UI/OPEN/UPGRADESMENU"},
        {[&] { listener.OnMenuClosed(*menu.Get()); }, "UI/CLOSE/UPGRADESMENU"},
        {[&] { listener.OnStoryStarted(*story); }, "STORY/STARTED/MAIN_CHAPTER_2"},
        {[&] { listener.OnStoryFinished(*story); }, "STORY/FINISHED/MAIN_CHAPTER_2"},
        {[&] { listener.OnStoryUnlocked(*story); }, "STORY/UNLOCKED/MAIN_CHAPTER_2"},
        {[&] { listener.OnStaminaActivated(); }, "STAMINA/ACTIVATED"},
        {[&] { listener.OnSpotSelected(); }, "SPOT/SELECTED"},
        {[&] { listener.OnStoryWidgetSlideIn(); }, "STORYWIDGET/IN"},
        {[&] { listener.OnStoryWidgetSlideOut(); }, "STORYWIDGET/OUT"},
        {[&] { listener.OnZoneLevelUp(*zone); }, "ZONE/B_CHAIR_CUT_1/3"},
        {[&] { listener.OnUpgradedLevelUp(upgrade); }, "UPGRADE/UPG_SPEED/4"},
        {[&] { listener.OnStyleSelected(); }, "STYLE/SELECTED"},
        {[&] { listener.OnStyleLevelUp(12); }, "STYLE/LEVEL/12"},
        {[&] { listener.OnStyleBeardsSwitch(); }, "STYLE/BEARDS/SELECTED"},
        {[&] { listener.OnClientAttended(); }, "CLIENT_ATTENDED"},
        {[&] { listener.OnClientHairCutted(); }, "CLIENT_HAIR_CUTTED"},
        {[&] { listener.OnShopSectionFocused("Gems"); }, "UI/SHOP/FOCUS/Gems"},
        {[&] { listener.OnStaffSelected(); }, "STAFF_SELECTED"},
        {[&] { listener.OnAddInvestmentClicked(); }, "ADD_INVESTMENT"},
        {[&] { listener.OnLaunchMarketingCampaignClicked(); }, "LAUNCH_MARKETING_CAMPAIGN"},
    };
    ui->SetTop(Menu("ShopMenu"));  // a menu stays open: closing one asks for no tutorial
    // Makes the same report twice: first without a tutorial, which must leave no event, then with
    // one running, which must leave exactly one. Clearing the list at the start keeps the previous
    // row's event out.
    for (const auto& row : rows) {
        // Adds the row's text to any failure message, since all rows share the same checks.
        SCOPED_TRACE(row.text);
        tutorials->running = false;
        tutorials->events.clear();
        row.report();
        EXPECT_TRUE(tutorials->events.empty()) << "no tutorial runs";
        tutorials->running = true;
        row.report();
        EXPECT_EQ(tutorials->events, std::vector<std::string>{row.text});
    }
    // The close report was also made while no tutorial ran, so a zero here shows that the open
    // shop menu held the request back.
    EXPECT_EQ(pendingTutorialAsks, 0);
}

TEST_F(GameplayEventsListenerTest, AZoneLevelUpRefreshesTheFlashOffersWithOrWithoutATutorial) {
    salontest::SalonRig zones;
    const auto zone = zones.Make("chair_1", salontest::SalonRig::Record("B_CHAIR_CUT_1"));
    auto listener = Listener();
    // The first report comes with no tutorial running: the offers are refreshed, yet no text is
    // sent. The refresh therefore must not sit behind the check for a running tutorial.
    listener.OnZoneLevelUp(*zone);
    EXPECT_EQ(offers->refreshes, 1);
    EXPECT_TRUE(tutorials->events.empty());
    tutorials->running = true;
    listener.OnZoneLevelUp(*zone);
    EXPECT_EQ(offers->refreshes, 2);
}

TEST_F(GameplayEventsListenerTest, ClosingTheLastMenuOutsideATutorialAsksForAPendingTutorial) {
    const auto staffMenu = Menu("StaffMenu");
    auto listener = Listener();

    // The menu being closed is not the one on top, so the player still has a menu open and a
    // tutorial must wait.
    ui->SetTop(Menu("ShopMenu"));
    listener.OnMenuClosed(*staffMenu.Get());
    EXPECT_EQ(pendingTutorialAsks, 0) << "another menu is still current";

    // With no top menu and no tutorial running, both conditions for asking are met.
    ui->SetTop({});
    listener.OnMenuClosed(*staffMenu.Get());
    EXPECT_EQ(pendingTutorialAsks, 1);

    // The top menu is still empty, so the running tutorial is the single difference from the step
    // before. The count stays at 1 and the close is sent as text instead.
    tutorials->running = true;
    listener.OnMenuClosed(*staffMenu.Get());
    EXPECT_EQ(pendingTutorialAsks, 1) << "a running tutorial hears the close instead";
    EXPECT_EQ(tutorials->events, std::vector<std::string>{"UI/CLOSE/STAFFMENU"});
}

TEST(GameplayEventsInstallerTest, OneListenerUnderItsPortAndTypeFindsItsCollaboratorsWhenFirstUsed) {
    platform::DiContainer container;
    wiring::GameplayEventsInstaller installer;
    container.Install(installer);
    const auto listener = container.Resolve<rules::IGameplayEventsListener>();
    // Stops the test here on null, because the listener is dereferenced further down.
    ASSERT_NE(listener, nullptr);
    // The port and the concrete type must give the same object; two listeners would mean that
    // callers of one and the other do not share state.
    EXPECT_EQ(listener.get(), container.Resolve<GameplayEventsListener>().get());

    // Bound after the listener was made, as glue that takes the listener while being built would be.
    auto tutorials = std::make_shared<Tutorials>();
    // Without a running tutorial the listener would drop the text, and the test could not tell
    // that apart from a tutorials service it failed to find.
    tutorials->running = true;
    container.Bind<modules::tutorials::Primary::ITutorialsService>().FromInstance(
        std::shared_ptr<modules::tutorials::Primary::ITutorialsService>(tutorials));
    // The first use comes after the binding, so the listener has to look its collaborators up now.
    // Had it fetched them while being built, the service bound above would be missed and no event
    // would arrive.
    listener->OnStaminaActivated();
    EXPECT_EQ(tutorials->events, std::vector<std::string>{"STAMINA/ACTIVATED"});
}

}  // namespace
}  // namespace salon::game::events
