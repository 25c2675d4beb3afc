/*
 * Checks a spawned client's controller through its parts: thinking, zone association, queue
 * behaviour and slot locking. Each test spawns a person in the shared world, drives one
 * sub-controller directly, then compares the model, the zone or slot on the other side, and the
 * person's state machine. Zones come from a separate rig and are joined to the person only by the
 * calls under test. A second fixture adds a reception zone with many slots, so that slot ids,
 * takeovers and dependencies can be checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "modules/queue/QueueController.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/people/PeopleEmoteSubController.h"
#include "salon/rules/people/PeopleQueueSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/VeskoZoneConstants.h"

namespace peopletest {
namespace {

// The world is a base class and the zones rig a member, so the world is complete before the rig is
// built and outlives it on teardown.
struct VeskoPeopleControllerTest : ::testing::Test, SalonPeopleWorld {
    salontest::SalonRig zones;

    // The record's type text must match an enum name exactly, since it selects the pool that Build
    // creates for Client.
    VeskoPeopleControllerTest() {
        records->Add("VESKO_CLIENT", "Client");
        Build();
    }

    // The caller has to keep the returned pointer for as long as the zone is needed, because a
    // person's association does not keep a zone alive. The work area is set on the model after
    // creation, and a person copies it when associated.
    std::shared_ptr<VeskoZoneController> Zone(const std::string& id, const std::string& templateId,
                                              eWorkAreaType area = eWorkAreaType::ZezuvIder) {
        auto record = salontest::SalonRig::Record(templateId);
        auto zone = zones.Make(id, record);
        zone->veskoModel()->WorkArea = area;
        return zone;
    }
};

TEST_F(VeskoPeopleControllerTest, APersonFromItsPoolShowsItsDrawnVisualWithItsIdAndNoZone) {
    const auto person = Spawn(3, "VESKO_CLIENT");
    ASSERT_TRUE(person);
    auto* view = person->View().Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->parent()->name(), "Client_Pool");
    EXPECT_EQ(view->type, eVeskoPeopleType::Client);
    // Compares the whole list, so a second draw for the same spawn would fail as well.
    ASSERT_EQ(visuals->draws, std::vector<eVeskoPeopleType>{eVeskoPeopleType::Client});
    ASSERT_TRUE(view->InstanceInScene().Get());
    // The draw of 7 becomes the suffix "07", which names the file and the loaded object.
    EXPECT_EQ(view->InstanceInScene()->name(), "Client_07");
    EXPECT_TRUE(view->IsShowing());
    EXPECT_NE(view->Animator(), nullptr);
    EXPECT_TRUE(view->PeopleFX().Get());
    // Every object under the view takes the view's layer.
    EXPECT_EQ(view->InstanceInScene()->layer(), 5);
    EXPECT_EQ(view->Fsm()->GetInt("PeopleId"), 3);
    EXPECT_EQ(view->Fsm()->GetString("AssociatedZoneId"), "");
    EXPECT_TRUE(view->Fsm()->IsEnabled());
    // The queue talks to the person through this listener, which has to be the queue
    // sub-controller itself and not another object.
    EXPECT_EQ(person->QueueListener(), person->Queue());
    EXPECT_EQ(person->Slot()->LastSlotAssociated, "");
}

TEST_F(VeskoPeopleControllerTest, ThinkingStopsAndStartsTheMachine) {
    const auto person = Spawn(1, "VESKO_CLIENT");
    person->StopThinking();
    EXPECT_FALSE(person->Fsm()->IsEnabled());
    person->RestartThinking();
    EXPECT_TRUE(person->Fsm()->IsEnabled());
}

TEST_F(VeskoPeopleControllerTest, TheVisualSuffixHasTwoDigitsAtLeast) {
    // The pairs deduce const char* for the name, which the pointer arithmetic below depends on.
    for (const auto& [drawn, name] : {std::pair{7, "Client_07"}, std::pair{12, "Client_12"}}) {
        // Skips the seven characters of "Client_", so "Client_12" + 7 is "12". The file must
        // exist, and next must be set, before Spawn draws the visual.
        WriteVisual("Client", name + 7);
        visuals->next = drawn;
        const auto person = Spawn(drawn, "VESKO_CLIENT");
        EXPECT_EQ(person->View()->InstanceInScene()->name(), name);
    }
}

TEST_F(VeskoPeopleControllerTest, ZoneAssociationFollowsTheModelTheZoneAndTheMachine) {
    const auto person = Spawn(4, "VESKO_CLIENT");
    const auto reception = Zone("B_RECEPTION_AREA", "B_RECEPTION_AREA", eWorkAreaType::CoffeeShop);
    const auto waiting = Zone("B_WAITING_AREA", "B_WAITING_AREA");
    auto& associated = *person->ZoneAssociated();

    // One call has to update four places: the zone's list of people, the person's work area, the
    // current zone id and the machine's AssociatedZoneId variable.
    associated.AssociateZone(reception);
    EXPECT_EQ(reception->AssignedPeople()->PeopleAssigned(), std::vector<int>{4});
    EXPECT_EQ(person->veskoModel().WorkArea, eWorkAreaType::CoffeeShop);
    EXPECT_EQ(associated.CurrentAssociatedZoneId(), "B_RECEPTION_AREA");
    EXPECT_EQ(person->Fsm()->GetString("AssociatedZoneId"), "B_RECEPTION_AREA");

    // Another zone frees the first.
    associated.AssociateZone(waiting);
    EXPECT_TRUE(reception->AssignedPeople()->PeopleAssigned().empty());
    EXPECT_EQ(waiting->AssignedPeople()->PeopleAssigned(), std::vector<int>{4});
    EXPECT_EQ(person->veskoModel().WorkArea, eWorkAreaType::ZezuvIder);

    associated.FreeZone();
    EXPECT_TRUE(waiting->AssignedPeople()->PeopleAssigned().empty());
    EXPECT_EQ(associated.CurrentAssociatedZoneId(), "");
    // Freeing clears the current id but leaves the last one, so the person's previous zone can
    // still be looked up.
    EXPECT_EQ(associated.LastAssociatedZoneId(), "B_WAITING_AREA");
    EXPECT_EQ(person->Fsm()->GetString("AssociatedZoneId"), "");
    EXPECT_EQ(associated.AssociatedZone(), nullptr);

    // Disposing the person frees its zone.
    associated.AssociateZone(reception);
    people->Despawn(4);
    EXPECT_TRUE(reception->AssignedPeople()->PeopleAssigned().empty());
}

TEST_F(VeskoPeopleControllerTest, AZoneDestroyedWhileAssociatedIsForgottenWithoutHarm) {
    const auto person = Spawn(4, "VESKO_CLIENT");
    auto zone = Zone("B_RECEPTION_AREA", "B_RECEPTION_AREA");
    person->ZoneAssociated()->AssociateZone(zone);
    // Drops the last strong pointer while the person is still associated, so the person must
    // notice that the zone is gone.
    zone.reset();
    EXPECT_EQ(person->ZoneAssociated()->AssociatedZone(), nullptr);
    // Even with no zone left to notify, the ids still move on: the current one is emptied and the
    // last one names the destroyed zone.
    person->ZoneAssociated()->FreeZone();
    EXPECT_EQ(person->veskoModel().associatedZoneId, "");
    EXPECT_EQ(person->veskoModel().lastAssociatedZoneId, "B_RECEPTION_AREA");
}

TEST_F(VeskoPeopleControllerTest, TheTimeOutFactorIsReplacedNotAddedUp) {
    const auto person = Spawn(1, "VESKO_CLIENT");
    auto& queue = *person->Queue();
    timers->waitBaseTime = 10;
    // A factor of exactly 1 with no area bonus counts as no custom time-out.
    EXPECT_FALSE(queue.HasCustomTimeOut());
    queue.AddBonusTimeOut(0.5f);
    // Each call sets the factor to 1 plus its argument. After 0.5 and then 0.2 it is 1.2, not 1.7,
    // and the base of 10 gives 12.
    queue.AddBonusTimeOut(0.2f);
    EXPECT_FLOAT_EQ(queue.bonusTimeOut, 1.2f);
    EXPECT_TRUE(queue.HasCustomTimeOut());
    EXPECT_FLOAT_EQ(queue.GetCustomTimeOut(), 12.0f);
    queue.ResetBonusTimeOut();
    EXPECT_FLOAT_EQ(queue.bonusTimeOut, 1.0f);
    EXPECT_FALSE(queue.HasCustomTimeOut());
}

TEST_F(VeskoPeopleControllerTest, AWaitingRoomKeepsItsSeatAndStretchesTheTimeOutByItsAreaBonus) {
    const auto person = Spawn(1, "VESKO_CLIENT");
    auto& queue = *person->Queue();
    timers->waitBaseTime = 10;
    bonuses->waitingArea[eWorkAreaType::CoffeeShop] = 0.5f;
    // The zone's own id and its template id differ on purpose of the case: the template id is the
    // one taken from the waiting-area list.
    const auto counter = Zone("B_TAVERN_COUNTER_1", std::string(VeskoZoneConstants::WAITING_AREAS_IDS[1]),
                              eWorkAreaType::CoffeeShop);
    person->ZoneAssociated()->AssociateZone(counter);
    EXPECT_TRUE(queue.IsInWaitingRoom());
    // The area bonus alone is enough for a custom time-out, with the person's own factor still at
    // 1.
    EXPECT_TRUE(queue.HasCustomTimeOut());
    queue.AddBonusTimeOut(1.0f);
    // The two bonuses multiply: 10 * (1 + 1.0) * (1 + 0.5) = 30. Adding them would give 25.
    EXPECT_FLOAT_EQ(queue.GetCustomTimeOut(), 30.0f);

    const auto before = person->View()->Position();
    // In a waiting room the position is ignored: no event reaches the machine and no walk begins.
    // The 20 frames cover 2 seconds, enough for 4 units at normal speed, so a wrongly started walk
    // would show.
    queue.OnAssignQueuePosition({10, 0, 0});
    Frames(20, 0.1f);
    EXPECT_EQ(StateOf(*person), "Idle");
    EXPECT_EQ(person->View()->Position(), before);
}

TEST_F(VeskoPeopleControllerTest, QueueEventsReachTheMachineAndEndTheStay) {
    const auto person = Spawn(1, "VESKO_CLIENT");
    auto& queue = *person->Queue();
    auto line = std::make_shared<modules::queue::QueueController>(modules::queue::QueueModel{4}, nullptr);
    queue.AssignQueue(line);
    EXPECT_TRUE(queue.IsInQueue());
    EXPECT_EQ(queue.CurrentQueue(), line);

    queue.OnAssignQueuePosition({10, 0, 0});
    EXPECT_EQ(StateOf(*person), "Queued");
    // The 10 units need 5 seconds at speed 2, and 80 frames give 8, which leaves room for the path
    // request and the frame delay of the walk jobs.
    Frames(80, 0.1f);
    EXPECT_NEAR(person->View()->Position().x, 10.0f, 1e-3f);  // walked there at 2 units/s

    // Sent from "Queued", which accepts QUEUE_FINISH. Leaving the queue also resets the time spent
    // in it.
    queue.OnFinishQueue();
    EXPECT_EQ(StateOf(*person), "Finished");
    EXPECT_FALSE(queue.IsInQueue());
    EXPECT_EQ(queue.CurrentQueue(), nullptr);
    EXPECT_FLOAT_EQ(queue.TimeInQueue(), 0.0f);
}

TEST_F(VeskoPeopleControllerTest, QueueEndingsEachSendTheirEvent) {
    struct Case {
        // A pointer to member lets both endings run through the same steps and checks.
        void (PeopleQueueSubController::*end)();
        const char* state;
    };
    int id = 10;
    for (const Case& c : {Case{&PeopleQueueSubController::OnCloseQueue, "Closed"},
                          Case{&PeopleQueueSubController::OnQueueWaitTimeOut, "TimedOut"}}) {
        // Each case needs a fresh person, because "Closed" and "TimedOut" have no transitions out
        // and a used machine would stay there.
        const auto person = Spawn(id++, "VESKO_CLIENT");
        auto line = std::make_shared<modules::queue::QueueController>(modules::queue::QueueModel{4}, nullptr);
        person->Queue()->AssignQueue(line);
        ((*person->Queue()).*c.end)();
        EXPECT_EQ(StateOf(*person), c.state);
        EXPECT_FALSE(person->Queue()->IsInQueue());
    }
}

// The reception initialiser calls Zone, which works because the base fixture and its rig are
// already constructed at that point.
struct SlotsTest : VeskoPeopleControllerTest {
    std::shared_ptr<VeskoZoneController> reception = Zone("B_RECEPTION_AREA", "B_RECEPTION_AREA");
    std::shared_ptr<salontest::FakeVeskoZoneView> view;
    std::vector<std::shared_ptr<zonetest::FakeSlotView>> slotViews;  // the views the zone's slots read

    SlotsTest() {
        view = zones.Bind(reception, 0);
        // Makes slots 0 to 100. Indices 0 to 5 are ClientPaying and the rest ClientAttending, so
        // slot 5 is the last paying one and slot 100 the first with a three-digit index.
        for (int i = 0; i < 101; ++i) {
            const auto type = i < 6 ? eSlotType::ClientPaying : eSlotType::ClientAttending;
            // The same view object goes into both lists, so a dependency set later through
            // slotViews is seen by the zone's slot.
            slotViews.push_back(std::make_shared<zonetest::FakeSlotView>(static_cast<int>(type)));
            view->slots.push_back(slotViews.back());
        }
        // Must follow the loop, since the slots are made from the views present at the time of the
        // call.
        reception->Slots()->RefreshSlots();
    }
    std::shared_ptr<modules::zones::SlotController> SlotAt(int index) {
        return reception->Slots()->FindSlot(index);
    }
};

TEST_F(SlotsTest, LockingASlotRecordsItsCustomIdAndFreesTheSlotHeldBefore) {
    const auto person = Spawn(2, "VESKO_CLIENT");
    auto& slots = *person->Slot();
    slots.LockSlot(SlotAt(5));
    // The id joins zone id, slot type and index, with the index padded to two digits: 5 becomes
    // "05", while 100 stays as it is.
    EXPECT_EQ(slots.LastSlotAssociated, "B_RECEPTION_AREA_ClientPaying_05");
    EXPECT_EQ(slots.GetCurrentSlotCustomID(), "B_RECEPTION_AREA_ClientPaying_05");
    EXPECT_EQ(SlotAt(5)->PersonId(), 2);

    // Locking a new slot releases the old one without a separate call, so a person holds one slot
    // at a time.
    slots.LockSlot(SlotAt(100));
    EXPECT_EQ(slots.LastSlotAssociated, "B_RECEPTION_AREA_ClientAttending_100");
    EXPECT_TRUE(SlotAt(5)->IsFree());
    EXPECT_EQ(SlotAt(100)->PersonId(), 2);

    people->Despawn(2);
    EXPECT_TRUE(SlotAt(100)->IsFree());
}

TEST_F(SlotsTest, TryFreeSlotForgetsASlotTakenByAnotherWithoutFreeingIt) {
    const auto person = Spawn(2, "VESKO_CLIENT");
    auto& slots = *person->Slot();
    slots.LockSlot(SlotAt(1));
    // Person 9 takes the slot directly, without the holder being told, so person 2 still believes
    // it holds slot 1.
    SlotAt(1)->Associate(9);
    // The person drops its own reference, but the slot keeps occupant 9 because the ids no longer
    // match. Slot 2 below shows the other case, where the occupant is still the person and the
    // slot is freed.
    slots.TryFreeSlot(SlotAt(1));
    EXPECT_EQ(slots.CurrentLockedSlot(), nullptr);
    EXPECT_EQ(SlotAt(1)->PersonId(), 9);

    slots.LockSlot(SlotAt(2));
    slots.TryFreeSlot(SlotAt(2));
    EXPECT_TRUE(SlotAt(2)->IsFree());
}

TEST_F(SlotsTest, TheDependencyOccupantIsFoundThroughTheSlotView) {
    const auto person = Spawn(2, "VESKO_CLIENT");
    // Slot 3's view points at slot 4's view, and the search goes from the held slot through that
    // link to the occupant, person 8.
    slotViews[3]->dependency = slotViews[4];
    SlotAt(4)->Associate(8);
    person->Slot()->LockSlot(SlotAt(3));
    EXPECT_EQ(person->Slot()->FindCurrentSlotDependencyPeople(), 8);
}

TEST_F(SlotsTest, WithoutAHeldSlotTheSlotQueriesAnswerEmptyWithOneLogLine) {
    const auto person = Spawn(2, "VESKO_CLIENT");
    {
        // Each capture lives in its own block, so a count covers just the query made inside it.
        platform::LogCapture log;
        EXPECT_EQ(person->Slot()->GetCurrentSlotCustomID(), "");
        EXPECT_EQ(static_cast<int>(log.Messages().size()), 1);
    }
    {
        platform::LogCapture log;
        EXPECT_EQ(person->Slot()->FindCurrentSlotDependencyPeople(), PeopleSlotSubController::NO_PERSON_ID);
        EXPECT_EQ(static_cast<int>(log.Messages().size()), 1);
    }
    {
        // Locked before the capture starts, so that anything logged while locking is not counted.
        // The slot is held here, and it is the absent dependency that leads to NO_PERSON_ID.
        person->Slot()->LockSlot(SlotAt(0));  // no dependency
        platform::LogCapture log;
        EXPECT_EQ(person->Slot()->FindCurrentSlotDependencyPeople(), PeopleSlotSubController::NO_PERSON_ID);
        EXPECT_EQ(static_cast<int>(log.Messages().size()), 1);
    }
}

}  // namespace
}  // namespace peopletest
