// Decorative people: their records, their two actions, their installer, and the authored machine
// (assets/fsm/PropPeople) that wakes them at their zone, idles them and puts them to sleep on their
// schedule. The rig's people have no visual, so whether the view shows is not read here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/props/PropPeopleActions.h"
#include "salon/game/props/PropPeopleStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/PropPeopleGameInstaller.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/PropPeopleSystem.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/reception/ReceptionScene.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace personfsmtest {
namespace {

using salon::game::props::PropPeopleStaticModelsService;

// Fills only the id and the type; a test that needs a linked zone or a schedule sets those fields
// on the result.
std::shared_ptr<salon::rules::VeskoPeopleStaticModel> PeopleRecord(const std::string& id,
                                                                   const std::string& type) {
    auto record = std::make_shared<salon::rules::VeskoPeopleStaticModel>();
    record->id = id;
    record->type = type;
    return record;
}

// PROP_B is added before PROP_A on purpose: the expected order is that of insertion, so sorting by
// id would fail here. The Employee and Client records in between must be left out without
// disturbing the order.
TEST(PropPeopleStaticModelsServiceTest, KeepsThePropRecordsOfTheFirstReadInTableOrder) {
    auto data = std::make_shared<salon::game::VeskoGameStaticModel>();
    for (const auto& [id, type] : std::vector<std::pair<std::string, std::string>>{{"PROP_B", "PropPeople"},
                                                                                   {"EMPLOYEE", "Employee"},
                                                                                   {"PROP_A", "PropPeople"},
                                                                                   {"CLIENT", "Client"}})
        data->people[id] = PeopleRecord(id, type);
    PropPeopleStaticModelsService service(data);
    // Asks the service anew on each call, so the two uses below compare its first answer with a
    // later one.
    const auto ids = [&] {
        std::vector<std::string> found;
        for (const auto& record : service.PropPeople()) found.push_back(record->id);
        return found;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"PROP_B", "PROP_A"}));

    data->people["PROP_C"] = PeopleRecord("PROP_C", "PropPeople");
    EXPECT_EQ(ids(), (std::vector<std::string>{"PROP_B", "PROP_A"}))
        << "a later record waits for the next scene";
    // A new service over the same table has not read it yet, so it finds all three: PROP_B, PROP_A
    // and PROP_C.
    EXPECT_EQ(PropPeopleStaticModelsService(data).PropPeople().size(), 3u);

    platform::LogCapture log;
    // Null data gives an empty list and one log entry, not a crash.
    EXPECT_TRUE(PropPeopleStaticModelsService(nullptr).PropPeople().empty());
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(PropPeopleGameInstallerTest, BindsTheRecordsAndTheSystemOverThem) {
    platform::DiContainer container;
    auto data = std::make_shared<salon::game::VeskoGameStaticModel>();
    // The installer's record service is expected to read this bound model, so the count of 1 below
    // comes from this single entry.
    data->people["PROP_A"] = PeopleRecord("PROP_A", "PropPeople");
    container.Bind<salon::game::VeskoGameStaticModel>().FromInstance(data);
    salon::game::wiring::PropPeopleGameInstaller().InstallBindings(container);
    const auto records = container.Resolve<salon::rules::Secondary::IPropPeopleStaticModelsService>();
    ASSERT_TRUE(records);
    EXPECT_EQ(records->PropPeople().size(), 1u);
    const auto system = container.Resolve<salon::rules::IPropPeopleSystem>();
    // The system is resolved by its interface, and the cast checks which concrete class stands
    // behind it.
    ASSERT_TRUE(std::dynamic_pointer_cast<salon::rules::PropPeopleSystem>(system));
    EXPECT_EQ(system, container.Resolve<salon::rules::IPropPeopleSystem>()) << "a single instance";
}

// Only the named schedule is active.
struct Schedules : modules::schedule::Primary::IScheduleService {
    // Tests change this while the machine runs; each query compares against the value it has at
    // that moment.
    std::string active;
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int) override {}
    void OnGameHourElapsed(int) override {}
    void OnGameDayElapsed(int) override {}
    bool IsScheduleEventActive(const std::string& type, int) const override { return type == active; }
    // The time arguments are ignored, so both overloads agree and the clock cannot affect whether
    // a schedule is active.
    bool IsScheduleEventActive(const std::string& type, int, int, int) const override {
        return type == active;
    }
    std::shared_ptr<modules::schedule::ScheduleModel> GetScheduleModel(const std::string&) const override {
        return nullptr;
    }
    const Entries& ScheduleEntries() const override { return entries; }
    // A member because ScheduleEntries returns a reference, which has to outlive the call.
    Entries entries;
};

// Time stands still: GameTime stays at 900 and Tick, SetGameTime and AdvanceGameTime change
// nothing. Registered listeners are dropped, so schedule events reach a person only when a test
// sends them.
struct Clock : modules::time::Primary::ITimeService {
    int RealTime() const override { return 0; }
    int GameTime() const override { return 900; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// A salon scene with two zones of template "B_SPOT": "unbuilt" first, then "spot" (built, its entry at
// x = 4), and a zone "lonely" of template "B_LONELY" not built.
struct PropRig : PersonMachineRig<PropPeopleFSM> {
    // The engine belongs to the base rig, which is constructed before this member, so its address
    // can be passed here. Scene and people then share one engine.
    salontest::ReceptionScene scene{1, &engine};
    // Shared with the container, so setting active through the rig changes what the actions see.
    std::shared_ptr<Schedules> schedules = std::make_shared<Schedules>();
    std::shared_ptr<VeskoZoneController> unbuilt, spot, lonely;

    PropRig() {
        // Both registrations add action types by name and must precede any Root or Sub call whose
        // JSON uses them.
        salon::game::props::RegisterPropPeopleGameActions(machines.library->Actions());
        salon::game::RegisterClientGameActions(machines.library->Actions());  // the view shown and hidden
        container->Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<modules::zones::Primary::IZonesSystem>(scene.zones));
        container->Bind<modules::schedule::Primary::IScheduleService>().FromInstance(
            std::static_pointer_cast<modules::schedule::Primary::IScheduleService>(schedules));
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(
            std::static_pointer_cast<modules::time::Primary::ITimeService>(std::make_shared<Clock>()));
        // The templates are recorded before the zones below are bound to them.
        scene.records->Add("B_SPOT", "WaitingArea");
        scene.records->Add("B_LONELY", "WaitingArea");
        // This zone shares its template with spot but has level 0 and comes first. A search that
        // ignored the level would pick it, and its entry at x = 1 would tell it apart from spot at
        // x = 4.
        unbuilt = Bind("unbuilt", "B_SPOT", 1, 0);
        spot = Bind("spot", "B_SPOT", 4, 1);
        lonely = Bind("lonely", "B_LONELY", 8, 0);
    }

    // Builds a zone object with a view and a child object as its entry, named after the zone, such
    // as "spotEntry". Only x differs between zones, which is enough to recognise where a person
    // was put.
    std::shared_ptr<VeskoZoneController> Bind(const std::string& id, const std::string& templateId, float x,
                                              int level) {
        auto object = scene.Object(id);
        auto view = object->AddComponent<VeskoZoneView>();
        auto entry = scene.Object(id + "Entry", object);
        entry->transform().SetPosition({x, 0, 0});
        view->hasEntryPoint = true;
        view->entryPoint = entry;
        return scene.Bind<VeskoZoneController>(id, templateId, view, level);
    }

    // A decorative person of that schedule and zone, placed in the world.
    std::shared_ptr<PropPeopleController> Person(const std::string& schedule, const std::string& zone) {
        // Each person gets its own record, so one test can place people with different zones and
        // schedules.
        auto record = PeopleRecord("PROP_TEST", "PropPeople");
        record->scheduleTypeTrigger = schedule;
        record->zoneLinked = zone;
        return Place(
            std::make_shared<PropPeopleController>(std::make_unique<VeskoPeopleModel>(nextId++, record),
                                                   PropPeopleController::Services{views, nullptr, nullptr}),
            true);
    }
    // A person without a zone gives an empty string, so a test can compare ids without checking
    // for null first.
    static std::string ZoneOf(const PropPeopleController& person) {
        const auto zone = person.ZoneAssociated()->AssociatedZone();
        return zone ? zone->model()->id : "";
    }
};

// Wraps one action in a machine where each outcome event leads to a state named after it. The
// outer states have neither actions nor transitions, so the root stays where the first event took
// it and its state name tells the outcome.
std::string ActMachine(const std::string& action) {
    return R"({"variables": [{"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"}],
      "states": [{"name": "Act", "actions": [)" +
           action +
           R"(], "transitions": {"FINISHED": "Finished", "YES": "Yes", "NO": "No", "ERROR": "Error"}},
      {"name": "Finished"}, {"name": "Yes"}, {"name": "No"}, {"name": "Error"}]})";
}

// The first three rows run the zone action, the others the schedule action. For B_SPOT the zone at
// level 0 is passed over and the one at level 1 is assigned, giving Finished and "spot". The
// schedule action assigns no zone, so its rows expect none.
TEST(PropPeopleActionsTest, TheLinkedZoneAndTheScheduleDecideWhereTheMachineGoes) {
    const char* findZone = R"({"type": "FindAndAssignLinkedZone", "params": {"onErrorEvent": "ERROR"}})";
    const char* schedule = R"({"type": "IsScheduleActive", "params": {"YesEvent": "YES", "NoEvent": "NO"}})";
    struct Case {
        const char* name;
        const char* action;
        const char* linked;
        // The schedule named by the person's record, compared with the active one in the next
        // field. The pair closed and closed gives Yes, so the name itself carries no meaning.
        const char* trigger;
        const char* active;
        const char* state;
        const char* zone;
    };
    for (const Case& c : {
             Case{"the first built zone of the linked template", findZone, "B_SPOT", "open", "", "Finished",
                  "spot"},
             Case{"a linked zone not built yet", findZone, "B_LONELY", "open", "", "Error", ""},
             Case{"no zone of the linked template", findZone, "B_NOWHERE", "open", "", "Error", ""},
             Case{"its schedule is active", schedule, "B_SPOT", "open", "open", "Yes", ""},
             Case{"another schedule is active", schedule, "B_SPOT", "open", "closed", "No", ""},
             Case{"its own schedule, whatever its name", schedule, "B_SPOT", "closed", "closed", "Yes", ""},
         }) {
        SCOPED_TRACE(c.name);
        PropRig rig;
        // Set before the person is placed and ticked, so the action finds the answer ready
        // whenever it first asks.
        rig.schedules->active = c.active;
        rig.Root(ActMachine(c.action));
        const auto person = rig.Person(c.trigger, c.linked);
        person->Tick(0.0f);
        EXPECT_EQ(PropRig::RootState(*person), c.state);
        EXPECT_EQ(PropRig::ZoneOf(*person), c.zone);
    }
}

// Reads the authored JSON from the assets folder, so these tests follow changes to the real
// machine. A file that cannot be opened yields an empty string and no exception here.
std::string MachineFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "fsm" / "PropPeople" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The base rig is complete before this constructor runs, so the actions and services that the
// authored machines name are already registered. Sub-machines are known by their short name, while
// their files carry a suffix: WakeUp is read from WakeUpSubFSM.json.
struct AuthoredProp : PropRig {
    AuthoredProp() {
        Root(MachineFile("Main"));
        for (const auto* name : {"WakeUp", "Idle", "Sleep"})
            Sub(name, MachineFile(std::string(name) + "SubFSM"));
    }
    // Advances engine and person together in quarter seconds, the engine first in each step. The
    // default of one second makes four steps, at t = 0, 0.25, 0.5 and 0.75. That gives the machine
    // several ticks, as moving through sub-machines takes more than one.
    void Run(PropPeopleController& person, float seconds = 1.0f) {
        for (float t = 0; t < seconds; t += 0.25f) {
            engine.Step(0.25f);
            person.Tick(0.25f);
        }
    }
};

TEST(AuthoredPropPeopleMachineTest, ADecorativePersonWakesIdlesAndSleepsOnItsSchedule) {
    AuthoredProp rig;
    const auto person = rig.Person("open", "B_SPOT");
    // No schedule has been activated yet, so the person must settle in Sleep without being sent an
    // event.
    rig.Run(*person);
    EXPECT_EQ(PropRig::RootState(*person), "Sleep") << "spawned outside its schedule";

    // The second day shows that the cycle can repeat: the zone given up on the first evening is
    // found and assigned again.
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day);
        // The schedule is switched before the event is sent, so a machine that queries it in
        // response already gets the new answer. The same order is kept at closing time.
        rig.schedules->active = "open";
        person->SendEvent("SCHEDULE_STARTS");
        rig.Run(*person);
        EXPECT_EQ(PropRig::RootState(*person), "Idle");
        EXPECT_EQ(PropRig::ZoneOf(*person), "spot");
        // 4 is the entry of the built zone; 1 would mean the unbuilt one of the same template.
        EXPECT_FLOAT_EQ(person->View()->Position().x, 4.0f) << "at its zone's entry";

        rig.schedules->active = "closed";
        person->SendEvent("SCHEDULE_ENDS");
        rig.Run(*person);
        EXPECT_EQ(PropRig::RootState(*person), "Sleep");
        EXPECT_EQ(PropRig::ZoneOf(*person), "") << "its zone is free while it sleeps";
    }
}

// No SCHEDULE_STARTS is sent in this test. The active schedule alone has to wake the first person,
// whereas the one linked to an unbuilt zone must end in Unplaced and not in Idle.
TEST(AuthoredPropPeopleMachineTest, OneSpawnedWithinItsScheduleWakesAtOnceAndOneWithoutItsZoneStaysHidden) {
    AuthoredProp rig;
    rig.schedules->active = "open";
    const auto awake = rig.Person("open", "B_SPOT");
    rig.Run(*awake);
    EXPECT_EQ(PropRig::RootState(*awake), "Idle");

    // The schedule is still open, so the zone is the only thing that sets this person apart from
    // the first.
    const auto lost = rig.Person("open", "B_LONELY");
    rig.Run(*lost);
    EXPECT_EQ(PropRig::RootState(*lost), "Unplaced");
}

}  // namespace
}  // namespace personfsmtest
