/*
 * Takes clients through their service step by step: a place at a desk or in the waiting area, an
 * employee, the job timer, a chair, and the event that ends the job. The steps share their state
 * through the person controllers, that is the locked slot, the associated zone and the attending
 * employee, and the tests read it there. An action either finishes or sends a bound event and
 * stays unfinished, so both IsFinished and the root state are checked. The fixture opens the
 * reception, but a desk serves clients only after scene.StaffDesk has put someone behind it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ClientActionsRig.h"
#include "core/fsm/Fsm.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/SlotController.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "salon/game/clients/actions/ClientReceptionActions.h"
#include "salon/game/clients/actions/ClientServiceActions.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace clientactionstest {
namespace {

using namespace salon::game::clients::actions;

// The people registry by id, over the rig's persons.
struct People : modules::people::Primary::IPeopleSystem {
    // Filled by the tests. The key is the id under which a slot knows its person and need not be
    // the controller's own id.
    std::map<int, std::shared_ptr<modules::people::PeopleController>> byId;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    int GenerateUniqueId() const override { return 0; }
    std::shared_ptr<modules::people::PeopleController> Spawn(int, const std::string&) override {
        return nullptr;
    }
    void Despawn(int) override {}
    std::shared_ptr<modules::people::PeopleController> Find(int id) const override {
        // An unknown id gives null, and the lookup adds no entry.
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    // Searches by filter find nobody; only the lookup by id is backed by the map.
    std::vector<std::shared_ptr<modules::people::PeopleController>> Find(const Filter&) const override {
        return {};
    }
    std::shared_ptr<modules::people::PeopleController> FindFirst(const Filter&) const override {
        return nullptr;
    }
};

// The behaviour sub-machine "<name>SubFSM" of a rig person, enabled: the person's sub-state is <name>.
void EnterSubState(const VeskoPeopleController& person, const std::string& name) {
    auto root = person.View()->gameObject();
    // Neither the child nor its component is checked, so `name` has to be a sub-state the person's
    // object really has.
    root->FindChild(name + "SubFSM")->GetComponent<core::fsm::Fsm>()->Enable();
}

// Works for employees as well as clients. A missing view or machine gives an empty string, so a
// comparison fails with a readable message and nothing null is followed.
std::string RootStateOf(const VeskoPeopleController& person) {
    const auto* view = person.View().Get();
    const auto* fsm = view ? view->gameObject()->GetComponent<core::fsm::Fsm>().Get() : nullptr;
    const auto* machine = fsm ? fsm->GetMachine() : nullptr;
    return machine ? machine->ActiveStateName() : std::string();
}

// Notes the cuts it hears of.
struct Gameplay : styletest::Gameplay {
    int cuts = 0;
    void OnClientHairCutted() override { ++cuts; }
};

struct ClientServiceActionsTest : ::testing::Test, ClientActionsRig {
    std::shared_ptr<People> people = std::make_shared<People>();
    std::shared_ptr<ZoneTimersSettings> timers = std::make_shared<ZoneTimersSettings>();

    ClientServiceActionsTest() {
        container->Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
            std::shared_ptr<modules::people::Primary::IPeopleSystem>(people));
        container->Bind<ZoneTimersSettings>().FromInstance(timers);
        // The record takes the work area by name. It is set before Open so that the reception is
        // already in the salon's area when the service starts using it.
        scene.records->byId["B_RECEPTION_AREA"]->workArea = "ZezuvIder";
        reception->Open();
    }

    // Slot ids start at 0, which is a real place in the waiting area, so -1 stands for holding
    // none.
    [[nodiscard]] static int LockedSlot(const ClientController& client) {
        const auto& slot = client.Slot()->CurrentLockedSlot();
        return slot ? slot->Id() : -1;
    }
    // Empty when the person has no zone, which the queue cases use as an expected value.
    [[nodiscard]] static std::string ZoneId(const VeskoPeopleController& person) {
        const auto zone = person.ZoneAssociated()->AssociatedZone();
        return zone ? zone->model()->id : "";
    }
    // A cutting chair of the work area.
    std::shared_ptr<UpgradeableZoneController> Chair(const std::string& id, eWorkAreaType area) {
        // The record is added once for each id, so a chair whose record a test has already added
        // can still be made here.
        if (!scene.records->byId.contains(id)) scene.records->Add(id, "ChairCut", "Upgradeable");
        // Level 1, so the chair counts as built.
        auto chair =
            scene.Bind<UpgradeableZoneController>(id, id, scene.Object(id)->AddComponent<VeskoZoneView>(), 1);
        // The area is set on the zone's own model, where the chair actions compare it with the
        // employee's area.
        chair->veskoModel()->WorkArea = area;
        return chair;
    }
};

TEST_F(ClientServiceActionsTest, AttendingPlacesGoToTheOwnReceptionOrTheLastOneOfTheTable) {
    scene.StaffDesk(1);  // the second desk (slot 3) only
    const auto own = Client();
    Action<FindAttendingReception>(own)->OnEnter();
    // Slot 1 belongs to the first desk and is free, but nobody stands behind that desk, so the
    // client gets slot 3.
    EXPECT_EQ(LockedSlot(*own), 3);

    // A coffee-shop client without a reception of its own takes the salon's desk and its work area.
    scene.StaffDesk(0);
    const auto visitor = Client();
    // The reception is in another area, so the search for the client's own reception fails and the
    // fallback is used.
    visitor->veskoModel().WorkArea = eWorkAreaType::CoffeeShop;
    const auto action = Action<FindAttendingReception>(visitor);
    action->OnEnter();
    EXPECT_TRUE(action->IsFinished());
    // Slot 3 is still held by the first client, which leaves slot 1 of the desk just staffed.
    EXPECT_EQ(LockedSlot(*visitor), 1);
    EXPECT_EQ(visitor->veskoModel().WorkArea, eWorkAreaType::ZezuvIder);

    // No free place left: the client holds nothing.
    const auto late = Client();
    // Both staffed desks are taken by the two clients above, and neither has given up its place.
    Action<FindAttendingReception>(late)->OnEnter();
    EXPECT_EQ(LockedSlot(*late), -1);
}

// Keeps the queue fair: a free desk goes to a client leaving the queue only when nobody is
// waiting. Otherwise the client takes waiting place 0.
TEST_F(ClientServiceActionsTest, AClientLeavingTheQueueWaitsWhileOthersWaitEvenWithADeskFree) {
    scene.StaffDesk(0);
    struct Case {
        const char* name;
        bool anyoneWaiting;
        eWorkAreaType area;
        bool finished;
        int slot;
        std::string zone;
    };
    // The last case starts without a zone and gets neither place nor zone. The action stays
    // unfinished there, which sets it apart from the two that found a place.
    const std::vector<Case> cases = {
        {"nobody waits", false, eWorkAreaType::ZezuvIder, true, 1, "reception"},
        {"someone waits", true, eWorkAreaType::ZezuvIder, true, 0, "waiting"},
        {"no reception for the area", false, eWorkAreaType::CoffeeShop, false, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.waiting->anyoneWaiting = c.anyoneWaiting;
        const auto client = Client();
        client->veskoModel().WorkArea = c.area;
        // The coffee shop client is left without a zone, so the empty zone expected for it shows
        // that the action gave it none.
        if (c.area == eWorkAreaType::ZezuvIder) client->ZoneAssociated()->AssociateZone(scene.reception);
        const auto action = Action<FindSlotForClientLeavingQueue>(client);
        action->OnEnter();
        EXPECT_EQ(action->IsFinished(), c.finished);
        EXPECT_EQ(LockedSlot(*client), c.slot);
        EXPECT_EQ(ZoneId(*client), c.zone);
        // The scene is shared by the cases, so the place is given back; otherwise the next client
        // would find desk or waiting place taken.
        client->Slot()->FreeCurrentSlot();
    }
}

// The employee is not named by the client but found through its place: from the locked slot to the
// person behind the desk, then by id in the people registry.
TEST_F(ClientServiceActionsTest, TheEmployeeBehindThePlaceAttendsUnlessItServesAnother) {
    const auto employee = Staff();
    // The desk knows its person only as 100, so the employee is registered under that id.
    people->byId[100] = employee;
    scene.StaffDesk(0);  // person 100 stands behind desk slot 1
    const auto client = Client();
    Action<FindAttendingReception>(client)->OnEnter();
    ASSERT_EQ(LockedSlot(*client), 1);

    const auto assign = Action<AssignEmployeeFromSlot>(client);
    // The two outcomes get different events, so the root state tells which branch ran: TimedOut
    // for the error, Finished for a busy employee.
    assign->onErrorEvent.BindName("WAIT_TIMEOUT");
    assign->onEmployeeAlreadyAttendingClientEvent.BindName("WAIT_FINISHED");
    assign->OnEnter();
    EXPECT_TRUE(assign->IsFinished());
    EXPECT_EQ(client->Requests()->EmployeeAttending(), employee);
    // The link is made on both sides: the client knows its employee and the employee its current
    // client.
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), client);

    // A second client at the same desk finds the employee busy.
    const auto other = Client();
    // Locks the same slot by hand, because the search for a place would not hand out one that is
    // taken.
    other->Slot()->LockSlot(client->Slot()->CurrentLockedSlot());
    const auto busy = Action<AssignEmployeeFromSlot>(other);
    busy->onErrorEvent.BindName("WAIT_TIMEOUT");
    busy->onEmployeeAlreadyAttendingClientEvent.BindName("WAIT_FINISHED");
    busy->OnEnter();
    EXPECT_FALSE(busy->IsFinished());
    EXPECT_EQ(clienttest::RootState(*other), "Finished");
    // Being turned away leaves no half-made link: the second client still has no employee.
    EXPECT_EQ(other->Requests()->EmployeeAttending(), nullptr);

    // Without a place: the error event.
    const auto lost = Client();
    const auto error = Action<AssignEmployeeFromSlot>(lost);
    error->onErrorEvent.BindName("WAIT_TIMEOUT");
    error->OnEnter();
    EXPECT_FALSE(error->IsFinished());
    EXPECT_EQ(clienttest::RootState(*lost), "TimedOut");
}

// The wait has to be exceeded, not just reached. Entered at 2358 with a wait of 5, the timer stays
// quiet at 0003, when exactly five minutes have passed, and fires at 0004 with six.
TEST_F(ClientServiceActionsTest, TheJobTimerFiresOnlyOnceMoreThanItsWaitHasPassed) {
    timers->acceptanceBaseTime = 5;  // five game minutes with the rig's clock
    clock->gameTime = 2358;
    const auto client = Client();
    const auto timer = Action<WaitJobTimer>(client);
    // Selects which wait applies; Acceptance goes with the acceptanceBaseTime set above.
    timer->jobType = eJobType::Acceptance;
    timer->OnWaitFinishedEvent.BindName("WAIT_FINISHED");
    // The start time is taken here, so the clock has to show 2358 before this call and may change
    // only afterwards.
    timer->OnEnter();
    clock->gameTime = 3;  // five minutes later, over midnight
    timer->OnUpdate();
    EXPECT_NE(clienttest::RootState(*client), "Finished");
    clock->gameTime = 4;
    timer->OnUpdate();
    EXPECT_EQ(clienttest::RootState(*client), "Finished");
    // The timer leaves through its event, so the action itself is never marked finished.
    EXPECT_FALSE(timer->IsFinished());
}

// The chair number is the priority plus one: priority 0 goes to chair 1 and priority 2 to chair 3.
TEST_F(ClientServiceActionsTest, EachEmployeeSeatsItsClientsAtTheChairNumberedAfterItsPriority) {
    Chair("B_CHAIR_CUT_1", eWorkAreaType::ZezuvIder);
    Chair("B_CHAIR_CUT_2", eWorkAreaType::ZezuvIder);
    Chair("B_CHAIR_CUT_3", eWorkAreaType::ZezuvIder);
    struct Case {
        unsigned priority;
        std::string chair;
    };
    // Priority 5 would need a sixth chair, which does not exist, so that client keeps the
    // reception as its zone.
    for (const auto& c : std::vector<Case>{{0, "B_CHAIR_CUT_1"}, {2, "B_CHAIR_CUT_3"}, {5, "reception"}}) {
        SCOPED_TRACE(c.priority);
        const auto employee = Staff();
        employee->EmployeeModel().Priority = c.priority;
        const auto client = Served(nullptr, employee);
        // Gives the client a known starting zone, so that staying put can be told from being
        // moved.
        client->ZoneAssociated()->AssociateZone(scene.reception);
        const auto action = Action<AssignCuttingChair>(client);
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
        EXPECT_EQ(ZoneId(*client), c.chair);
    }
}

TEST_F(ClientServiceActionsTest, AnEmployeeWithoutACuttingChairInItsAreaLeavesTheClientWhereItIs) {
    Chair("B_CHAIR_CUT_1", eWorkAreaType::ZezuvIder);
    const auto employee = Staff();
    // The only chair is in the other area, so its number alone must not be enough to match.
    employee->veskoModel().WorkArea = eWorkAreaType::CoffeeShop;
    const auto client = Served(nullptr, employee);
    client->ZoneAssociated()->AssociateZone(scene.reception);
    platform::LogCapture log;
    const auto action = Action<AssignCuttingChair>(client);
    action->OnEnter();
    // The action finishes without a chair too; the unchanged zone and the logged line are what
    // show the outcome.
    EXPECT_TRUE(action->IsFinished());
    EXPECT_EQ(ZoneId(*client), "reception");
    // The id is read from the client, so the expected line does not depend on how many persons
    // were made before.
    EXPECT_TRUE(log.Contains("#Clients# Action AssignCuttingChair: client " + std::to_string(client->Id()) +
                             " has no cutting chair in its employee's work area"));
}

TEST_F(ClientServiceActionsTest, TheWorkingEmployeeIsPinnedToItsPlaceAndAnyOtherIsAnError) {
    const auto chairView = scene.Object("B_CHAIR_CUT_1");
    const auto place = scene.Slot(chairView, "EmployeeHair", eSlotType::EmployeeHair);
    // A position away from the origin, so the later check shows that the employee was really moved
    // to the place.
    place->gameObject()->transform().SetPosition({4, 0, 2});
    scene.records->Add("B_CHAIR_CUT_1", "ChairCut", "Upgradeable");
    const auto chair = scene.Bind<UpgradeableZoneController>("B_CHAIR_CUT_1", "B_CHAIR_CUT_1",
                                                             chairView->AddComponent<VeskoZoneView>(), 1);
    const auto employee = Staff();
    employee->ZoneAssociated()->AssociateZone(chair);
    const auto client = Served(Style(eStyleType::Hair, 100), employee);
    // Frees the employee from the link Served made, while the client still names it as its
    // attendant. The check then starts with an idle employee and has to restore the link itself.
    employee->ClientsAttended()->UnassignClient();
    const auto check = Action<CheckEmployeeIsWorking>(client);
    check->employeeState = salon::game::people::fsm::eEmployeeState::Cutting;
    check->onErrorEvent.BindName("WAIT_TIMEOUT");

    // Not yet cutting: an error.
    check->OnUpdate();
    EXPECT_EQ(clienttest::RootState(*client), "TimedOut");

    // Cutting and free: the employee takes the client, holds its hair place and stands there.
    const auto fresh = Served(Style(eStyleType::Hair, 100), employee);
    employee->ClientsAttended()->UnassignClient();
    // Has to come before OnUpdate, which compares the employee's sub-state with the expected one
    // on each call.
    EnterSubState(*employee, "Cutting");
    const auto working = Action<CheckEmployeeIsWorking>(fresh);
    working->employeeState = salon::game::people::fsm::eEmployeeState::Cutting;
    working->onErrorEvent.BindName("WAIT_TIMEOUT");
    working->OnUpdate();
    EXPECT_NE(clienttest::RootState(*fresh), "TimedOut");
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), fresh);
    const auto held = employee->Slot()->CurrentLockedSlot();
    // Stops before the slot is dereferenced if the employee got no place.
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->IsPersonInSlot());
    EXPECT_EQ(employee->View()->Position(), (platform::Vector3{4, 0, 2}));
    // A passed check does not finish the action, so it can be repeated on every update while the
    // employee works.
    EXPECT_FALSE(working->IsFinished());

    // Serving another client now: an error for this one.
    check->OnUpdate();
    EXPECT_EQ(clienttest::RootState(*client), "TimedOut");
}

TEST_F(ClientServiceActionsTest, TheEventGoesToTheEmployeeThenToTheClientAndACutIsHeardOf) {
    auto gameplay = std::make_shared<Gameplay>();
    // The listener has to be bound before the action is made, as it is handed over by injection.
    container->Bind<IGameplayEventsListener>().FromInstance(
        std::shared_ptr<IGameplayEventsListener>(gameplay));
    const auto employee = Staff();
    scene.StaffDesk(0);
    // Gives the employee a place to lose, so the release asked for below can be seen.
    employee->Slot()->LockSlot(scene.ReceptionSlot(0));
    const auto client = Served(Style(eStyleType::Hair, 100), employee);
    const auto send = Action<SendEventToAttendingEmployee>(client);
    // One event goes to both machines, so employee and client both end in Finished.
    send->eventToSend.BindName("WAIT_FINISHED");
    // Asks for the employee's slot to be released once the event is sent; the null slot checked
    // below is the result.
    send->freeEmployeeSlotOnEventSent.BindConstant(true);
    send->OnEnter();
    EXPECT_EQ(RootStateOf(*employee), "Finished");
    EXPECT_EQ(clienttest::RootState(*client), "Finished");
    EXPECT_EQ(employee->Slot()->CurrentLockedSlot(), nullptr);
    EXPECT_EQ(gameplay->cuts, 1);
    EXPECT_FALSE(send->IsFinished());

    // Nobody serves the client: its error event only.
    const auto alone = Served(nullptr, nullptr);
    const auto lost = Action<SendEventToAttendingEmployee>(alone);
    lost->eventToSend.BindName("WAIT_FINISHED");
    // Both events are bound to different names: ending in TimedOut, not Finished, shows that only
    // the error event was sent.
    lost->onErrorEvent.BindName("WAIT_TIMEOUT");
    lost->OnEnter();
    EXPECT_EQ(clienttest::RootState(*alone), "TimedOut");
    // The count stays at the one cut of the served client; a failed send reports none.
    EXPECT_EQ(gameplay->cuts, 1);
}

// Level, work area and a free client place all have to fit before a chair is chosen.
TEST_F(ClientServiceActionsTest, TheShampooChairIsTheFirstBuiltOneOfTheAreaWithAFreeClientPlace) {
    scene.records->Add("B_SHAMPOO", "ShampooChair", "Upgradeable");
    // All these chairs share one record, so they differ only in id, level, area and whether the
    // place is taken.
    const auto chair = [this](const std::string& id, int level, eWorkAreaType area, bool taken) {
        const auto object = scene.Object(id);
        scene.Slot(object, "Client", eSlotType::Client);
        auto zone = scene.Bind<UpgradeableZoneController>(id, "B_SHAMPOO",
                                                          object->AddComponent<VeskoZoneView>(), level);
        zone->veskoModel()->WorkArea = area;
        // Puts a person id on the chair's only place to make it occupied; 77 belongs to nobody in
        // the test.
        if (taken) zone->Slots()->FindSlot(0)->Associate(77);
        return zone;
    };
    // Each of the first three chairs fails exactly one condition: level, area, then place. The
    // fitting chair comes last, so leaving out any one condition would pick an earlier chair.
    chair("unbuilt", 0, eWorkAreaType::ZezuvIder, false);
    chair("coffee", 1, eWorkAreaType::CoffeeShop, false);
    chair("taken", 1, eWorkAreaType::ZezuvIder, true);
    chair("free", 1, eWorkAreaType::ZezuvIder, false);

    const auto client = Served(Style(eStyleType::Beard, 50), Staff());
    client->ZoneAssociated()->AssociateZone(scene.reception);
    Action<AssignShampooChair>(client)->OnEnter();
    EXPECT_EQ(ZoneId(*client), "free");

    // The cutting place follows the request's kind, in the zone itself.
    scene.records->Add("B_CHAIR_CUT_1", "ChairCut", "Upgradeable");
    const auto object = scene.Object("Chair");
    // Slots are numbered in the order they are added, so hair is 0 and beard is 1. The request is
    // for a beard, hence slot 1 below.
    scene.Slot(object, "Hair", eSlotType::ClientHair);
    scene.Slot(object, "Beard", eSlotType::ClientBeard);
    const auto cutting = scene.Bind<UpgradeableZoneController>("B_CHAIR_CUT_1", "B_CHAIR_CUT_1",
                                                               object->AddComponent<VeskoZoneView>(), 1);
    // FindClientCuttingSlot looks in the zone the client is associated with, so the cutting chair
    // has to replace the shampoo chair first.
    client->ZoneAssociated()->AssociateZone(cutting);
    Action<FindClientCuttingSlot>(client)->OnEnter();
    EXPECT_EQ(LockedSlot(*client), 1) << "the beard place";

    // Without an attending employee the client keeps its zone.
    const auto alone = Served(Style(eStyleType::Hair, 50), nullptr);
    // The shampoo action gave the first client the zone but locked no place in it, so the free
    // chair is still available. Only the missing employee keeps this client at the reception.
    alone->ZoneAssociated()->AssociateZone(scene.reception);
    Action<AssignShampooChair>(alone)->OnEnter();
    EXPECT_EQ(ZoneId(*alone), "reception");
}

}  // namespace
}  // namespace clientactionstest
