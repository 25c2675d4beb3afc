/*
 * Runs zone actions one at a time in a small state machine built from JSON, then reads the outcome
 * from the state it ends in, its variables, the slots and the log. The fixture registers the
 * action types and binds the zone registry in a container; Run parses a machine, injects the
 * container into its actions and then starts it. Machines are separate, so what carries over from
 * one Run to the next is the state of the zones and slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZoneFakes.h"
#include "modules/wiring/ZoneComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/log/LogCapture.h"

namespace zonetest {
namespace {

using platform::fsm::Machine;

// A registry with room_1 (built) holding chair_1 (not built) and chair_2 (built); chair_2's slot 0 depends
// on its slot 1. Each machine runs one action in "Act" and leaves for "Yes" / "No" on YES / NO, or for
// "Done" once the action finishes.
struct ZoneActionsTest : ::testing::Test, platform::fsm::testing::FsmFixture {
    Rig rig;
    platform::DiContainer container;
    // Keeps the views alive for the whole test, since a zone doesn't own the view bound to it.
    std::vector<std::shared_ptr<FakeZoneView>> views;
    std::shared_ptr<ZoneController> room, chair1, chair2;

    ZoneActionsTest() {
        // The action names must be known before Run parses JSON that uses them.
        modules::wiring::RegisterZoneActions(library->Actions());
        // Bound under the interface, so injected actions work on the same registry the fixture
        // fills.
        container.Bind<Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<Primary::IZonesSystem>(rig.zones));
        rig.statics->Add("room", 3);
        rig.statics->Add("chair", 3);
        room = Add("room_1", "room", 1);
        chair1 = Add("chair_1", "chair", 0);
        chair2 = Add("chair_2", "chair", 1);
        room->Hierarchy()->Add(chair1);
        room->Hierarchy()->Add(chair2);
        // The last view added is chair_2's. The link can be set after Add has refreshed the zone
        // because it is read from the view when needed.
        std::static_pointer_cast<FakeSlotView>(views.back()->slots[0])->dependency = views.back()->slots[1];
    }

    // Writes the level straight to the model, so no build runs. The slot views must be there
    // before the refresh, which makes the slots from them.
    std::shared_ptr<ZoneController> Add(const std::string& id, const std::string& templateId, int level) {
        auto [zone, view] = rig.Zone(id, templateId);
        zone->model()->level = level;
        view->AddSlots(2);
        zone->RefreshZoneLogic();
        views.push_back(view);
        return zone;
    }

    // The action's JSON is spliced in as the sole action of Act. An action that neither sends an
    // event nor finishes leaves the machine there.
    std::unique_ptr<Machine> Run(const std::string& action) {
        auto machine =
            Make(R"({"variables": [{"name": "Found", "type": "string"}, {"name": "Number", "type": "int"}],
            "states": [{"name": "Act", "actions": [)" +
                 action + R"(], "transitions": {"YES": "Yes", "NO": "No", "FINISHED": "Done"}},
            {"name": "Yes"}, {"name": "No"}, {"name": "Done"}]})");
        // An ASSERT macro returns void and would not compile in a function with a result, so the
        // failure is recorded and null returned.
        EXPECT_NE(machine, nullptr) << action;
        if (!machine) return nullptr;
        // Injection has to come before Start, which enters Act and runs its action at once.
        for (const auto& state : machine->States()) {
            for (const auto& a : state->Actions()) container.Inject(a);
        }
        machine->Start();
        return machine;
    }
};

TEST_F(ZoneActionsTest, QueriesSendTheEventOfTheirOutcomeAndStoreWhatTheyFound) {
    // Both variables are compared in every case, so a query that stores nothing must leave them as
    // the machine declared them.
    struct Case {
        std::string action;
        std::string state;
        std::string found;
        int number;
    };
    // The random pick has a fixed answer because chair_2 is the one built child of room_1. Slot 0
    // of chair_2 links to slot 1, which gives Number 1; slot 1 links to nothing. ZoneCanUseSlot
    // refuses slot 1 although it has no dependency, because nobody stands in it.
    // ZoneGetSlotAnimation names no events, so its machine leaves by FINISHED.
    const std::vector<Case> cases = {
        // The first of the type in registry order, built or not.
        {R"({"type": "ZoneFindByType", "params": {"zoneType": "chair_type", "storeZoneId": {"var": "Found"},
            "onZoneFoundEvent": "YES", "onZoneNotFoundEvent": "NO"}})",
         "Yes", "chair_1", 0},
        {R"({"type": "ZoneFindByType", "params": {"zoneType": "sofa_type", "storeZoneId": {"var": "Found"},
            "onZoneFoundEvent": "YES", "onZoneNotFoundEvent": "NO"}})",
         "No", "", 0},
        // Only built children count.
        {R"({"type": "ZoneFindChidlByType", "params": {"parentZoneId": "room_1", "childZoneType": "chair_type",
            "selectRandom": true, "storeChildZoneId": {"var": "Found"}, "onChildFoundEvent": "YES",
            "onChildNotFoundEvent": "NO"}})",
         "Yes", "chair_2", 0},
        {R"({"type": "ZoneFindChidlByType", "params": {"parentZoneId": "ghost", "childZoneType": "chair_type",
            "onChildFoundEvent": "YES", "onChildNotFoundEvent": "NO"}})",
         "No", "", 0},
        {R"({"type": "ZoneGetLinkedSlotId", "params": {"zoneId": "chair_2", "slotId": 0,
            "storeLinkedSlotId": {"var": "Number"}, "onLinkedSlotEvent": "YES", "onNoLinkedSlotEvent": "NO"}})",
         "Yes", "", 1},
        {R"({"type": "ZoneGetLinkedSlotId", "params": {"zoneId": "chair_2", "slotId": 1,
            "storeLinkedSlotId": {"var": "Number"}, "onLinkedSlotEvent": "YES", "onNoLinkedSlotEvent": "NO"}})",
         "No", "", 0},
        {R"({"type": "ZoneGetSlotAssociatedId", "params": {"zoneId": "chair_2", "slotId": 0,
            "storeAssociatedId": {"var": "Number"}, "onAssociatedIdFoundEvent": "YES",
            "onNoAssociatedIdFoundEvent": "NO"}})",
         "No", "", 0},
        {R"({"type": "ZoneCanUseSlot", "params": {"zoneId": "chair_2", "slotId": 1, "yesEvent": "YES",
            "noEvent": "NO"}})",
         "No", "", 0},
        {R"({"type": "ZoneGetSlotAnimation", "params": {"zoneId": "chair_2", "slotId": 1,
            "storeAnimationName": {"var": "Found"}}})",
         "Done", "", 0},  // a fake marker is no BaseSlotView: nothing stored
    };
    for (const auto& c : cases) {
        const auto machine = Run(c.action);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->ActiveStateName(), c.state) << c.action;
        EXPECT_EQ(machine->GetVariables().Find<std::string>("Found")->value, c.found) << c.action;
        EXPECT_EQ(machine->GetVariables().Find<int>("Number")->value, c.number) << c.action;
    }
}

TEST_F(ZoneActionsTest, SlotActionsDriveTheSlotAndCanUseOnceTheChainStands) {
    const auto slot0 = chair2->Slots()->FindSlot(0);
    const auto slot1 = chair2->Slots()->FindSlot(1);
    Run(R"({"type": "ZoneAssignSlot", "params": {"zoneId": "chair_2", "slotId": 0, "idToAssign": 12}})");
    Run(R"({"type": "ZoneReachSlot", "params": {"zoneId": "chair_2", "slotId": 0}})");
    // Assigning and reaching are two actions: the first sets the id, the second marks the person
    // as present.
    EXPECT_EQ(slot0->PersonId(), 12);
    const auto canUse = R"({"type": "ZoneCanUseSlot", "params": {"zoneId": "chair_2", "slotId": 0,
        "yesEvent": "YES", "noEvent": "NO"}})";
    EXPECT_EQ(Run(canUse)->ActiveStateName(), "No");  // its dependency's person is not in place
    // Presence alone completes the chain; slot 1 has no person assigned.
    slot1->OnPersonReachesSlot();
    EXPECT_EQ(Run(canUse)->ActiveStateName(), "Yes");

    // Leaving keeps its state active until another event moves on.
    EXPECT_EQ(
        Run(R"({"type": "ZoneLeaveSlot", "params": {"zoneId": "chair_2", "slotId": 0}})")->ActiveStateName(),
        "Act");
    // Leaving clears presence; the assignment is ended by ZoneFreeSlot below. The listener hears
    // assigning and freeing, but no line for reaching, leaving or asking.
    EXPECT_FALSE(slot0->IsPersonInSlot());
    Run(R"({"type": "ZoneFreeSlot", "params": {"zoneId": "chair_2", "slotId": 0}})");
    EXPECT_TRUE(slot0->IsFree());
    EXPECT_EQ(rig.slotEvents->heard, (Lines{"assigned 0 to 12", "freed 0"}));
}

TEST_F(ZoneActionsTest, AMissingSlotIsLoggedAndAMissingZoneIsNot) {
    struct Case {
        const char* type;
        const char* line;
    };
    // chair_2 has slots 0 and 1, so 5 is past its list.
    const std::vector<Case> cases = {
        {"ZoneAssignSlot", "Unable to assign slot 5. No slot found with that id in zone chair_2"},
        {"ZoneFreeSlot", "Unable to free slot 5. No slot found with that id in zone chair_2"},
        {"ZoneLeaveSlot", "Unable to leave slot 5. No slot found with that id in zone chair_2"},
        {"ZoneReachSlot", "Unable to reach slot 5. No slot found with that id in zone chair_2"},
    };
    for (const auto& c : cases) {
        // A new capture for each case starts the error count at zero.
        platform::LogCapture log;
        const std::string type = c.type;
        const std::string extra = type == "ZoneAssignSlot" ? R"(, "idToAssign": 1)" : "";
        const auto machine =
            Run(R"({"type": ")" + type + R"(", "params": {"zoneId": "chair_2", "slotId": 5)" + extra + "}}");
        EXPECT_EQ(machine->ActiveStateName(), "Done") << type;  // a missing slot finishes the action
        EXPECT_TRUE(log.ContainsSubstring("Unable to find slot 5 from zone chair_2")) << type;
        EXPECT_TRUE(log.ContainsSubstring(c.line)) << type;
        // One error comes from the failed slot lookup and one from the action itself.
        EXPECT_EQ(log.Count(platform::LogType::Error), 2) << type;

        // For a zone that doesn't exist no slot list is searched, so the lookup's error is absent
        // and one error is left.
        platform::LogCapture quiet;
        Run(R"({"type": ")" + type + R"(", "params": {"zoneId": "ghost", "slotId": 0)" + extra + "}}");
        EXPECT_EQ(quiet.Count(platform::LogType::Error), 1) << type;  // only the action's own line
    }
}

}  // namespace
}  // namespace zonetest
