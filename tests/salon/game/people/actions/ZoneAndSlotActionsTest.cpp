// The shared actions that choose and leave zones and slots, walk to slots and wait for them.
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/LogCapture.h"
#include "salon/game/people/actions/PersonActionsRig.h"

namespace personfsmtest {
namespace {

using Zone = std::shared_ptr<VeskoZoneController>;

// Three chairs on a line from the client (at the origin): "nearest" at 1 under an area not built,
// "near" at 5 and "far" at 9, both built, a QuarterArea zone that is not built, and an upgradeable waiting
// zone "tavern" beside the scene's plain one.
struct ZonesScene : PersonActionsRig {
    Zone area, nearest, near, far, quarter, tavern;

    ZonesScene() {
        scene.records->Add("B_AREA", "WaitingArea");
        scene.records->Add("B_CHAIR", "ChairCut");
        scene.records->Add("B_QUARTER", "QuarterArea");
        area = Bind("area", "B_AREA", 0, 0);
        // The farthest chair is bound first, so a search that merely took the first chair bound
        // would answer "far" and fail the case that expects "near".
        far = Bind("far", "B_CHAIR", 9, 1);
        nearest = Bind("nearest", "B_CHAIR", 1, 1);
        near = Bind("near", "B_CHAIR", 5, 1);
        quarter = Bind("quarter", "B_QUARTER", 20, 0);
        // The chair "nearest" has level 1 itself; what rules it out is this parent at level 0.
        area->Hierarchy()->Add(nearest);
        // The extra "Upgradeable" sets this record apart from the scene's plain waiting zone,
        // which is of the same type and must not be picked for the work area.
        scene.records->Add("B_TAVERN_COUNTER", "WaitingArea", "Upgradeable");
        tavern = Bind("tavern", "B_TAVERN_COUNTER", 30, 1);
    }

    // A zone whose view has an entry point at x, with one Client slot.
    Zone Bind(const std::string& id, const std::string& templateId, float x, int level) {
        auto object = scene.Object(id);
        scene.Slot(object, id + "Seat", eSlotType::Client);
        auto view = object->AddComponent<VeskoZoneView>();
        auto entry = scene.Object(id + "Entry", object);
        // Only the entry point is moved, not the zone's object, so x is how far a client at the
        // origin is from the entry.
        entry->transform().SetPosition({x, 0, 0});
        view->hasEntryPoint = true;
        view->entryPoint = entry;
        return scene.Bind<VeskoZoneController>(id, templateId, view, level);
    }
};

struct ZoneCase {
    const char* name;
    const char* action;
    // Runs once the client exists but before its first tick, so it can change both the scene and
    // the client ahead of the action.
    std::function<void(ZonesScene&, ClientController&)> arrange;
    const char* state;
    const char* zone;  // the client's zone afterwards, "" for none
};

TEST(ZoneActionsTest, ZonesAreChosenTestedAndLeftAsAsked) {
    const auto waiting = [](ZonesScene& s, ClientController& c) {
        PersonActionsRig::Associate(c, s.scene.waitingArea);
    };
    const auto none = [](ZonesScene&, ClientController&) {};
    // The chairs' entries lie at 1, 5 and 9. The one at 1 drops out because of its unbuilt parent,
    // so "near" at 5 wins over "far". Choosing the first zone of a type does not ask for a built
    // one, so "quarter" at level 0 is accepted. Moving the client to another work area leaves no
    // chair that matches.
    const std::vector<ZoneCase> cases = {
        {"the nearest usable chair; one under an area not built does not count",
         R"({"type": "AssignClosestZoneOfType", "params": {"zoneType": "ChairCut"}})", none, "Finished",
         "near"},
        {"no usable zone of the type leaves the client without one",
         R"({"type": "AssignClosestZoneOfType", "params": {"zoneType": "ShampooChair"}})", none, "Finished",
         ""},
        {"the first zone of the type, built or not",
         R"({"type": "AssignFirstZoneOfType", "params": {"zoneType": "QuarterArea"}})", none, "Finished",
         "quarter"},
        {"the first zone of the type in the client's work area",
         R"({"type": "AssignFirstZoneOfType", "params": {"zoneType": "ChairCut", "ShouldBeSameWorkArea": true}})",
         [](ZonesScene&, ClientController& c) { c.veskoModel().WorkArea = eWorkAreaType::CoffeeShop; },
         "Finished", ""},
        {"the built upgradeable waiting zone of the work area", R"({"type": "AssignWorkAreaWaitingZone"})",
         none, "Finished", "tavern"},
        {"leaving the zone", R"({"type": "FreeZone"})", waiting, "Finished", ""},
        {"zone of the type",
         R"({"type": "CheckAssignedZoneType", "params": {"zoneType": "WaitingArea", "YesEvent": "YES", "NoEvent": "NO"}})",
         waiting, "Yes", "waiting"},
        {"zone of another type",
         R"({"type": "CheckAssignedZoneType", "params": {"zoneType": "ChairCut", "YesEvent": "YES", "NoEvent": "NO"}})",
         waiting, "No", "waiting"},
        {"no zone", R"({"type": "HasZoneAssociated", "params": {"YesEvent": "YES", "NoEvent": "NO"}})", none,
         "No", ""},
        {"quarter area not built",
         R"({"type": "IsQuarterAreaBuilt", "params": {"YesEvent": "YES", "NoEvent": "NO"}})", none, "No", ""},
        {"quarter area built",
         R"({"type": "IsQuarterAreaBuilt", "params": {"YesEvent": "YES", "NoEvent": "NO"}})",
         [](ZonesScene& s, ClientController&) { s.quarter->model()->level = 1; }, "Yes", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, because some change it: the last one raises the quarter to
        // level 1.
        ZonesScene s;
        const auto client = s.ClientRunning(c.action);
        c.arrange(s, *client);
        platform::LogCapture log;
        EXPECT_EQ(s.Step(*client), c.state);
        const auto zone = PersonActionsRig::ZoneOf(*client);
        // Having no zone is compared as an empty id, so one check covers both outcomes.
        EXPECT_EQ(zone ? zone->model()->id : "", c.zone);
        // Finding no zone is a normal answer and must not be logged. The first message is read
        // only when the check fails, that is, when there is at least one.
        EXPECT_TRUE(log.Entries().empty()) << log.Messages().front();
    }
}

TEST(ZoneActionsTest, LeavingAZoneRemembersItAndClearsTheMachinesZoneId) {
    ZonesScene s;
    const auto client = s.ClientRunning(R"({"type": "FreeZone"})");
    PersonActionsRig::Associate(*client, s.scene.waitingArea);
    // Associating a zone already writes its id into the machine's variable. Checking that first
    // proves that the empty value below comes from the action.
    EXPECT_EQ(s.RootOf(*client)->GetString("AssociatedZoneId"), "waiting");
    s.Step(*client);
    // The id moves from the machine's variable to the client's memory of its last zone.
    EXPECT_EQ(client->ZoneAssociated()->LastAssociatedZoneId(), "waiting");
    EXPECT_EQ(s.RootOf(*client)->GetString("AssociatedZoneId"), "");
}

// The waiting area's two seats, a parent "area" without client seats whose child "corner" (not built) has
// one.
struct SlotsScene : PersonActionsRig {
    Zone area, corner;
    std::shared_ptr<modules::zones::SlotController> seat0, seat1;

    SlotsScene() {
        scene.records->Add("B_AREA", "WaitingArea");
        auto areaObject = scene.Object("Area");
        // An Idle slot gives the area a slot of the wrong type, so a search for Client slots must
        // pass over it and not merely find the area empty.
        scene.Slot(areaObject, "Stand", eSlotType::Idle);
        area =
            scene.Bind<VeskoZoneController>("area", "B_AREA", areaObject->AddComponent<VeskoZoneView>(), 1);
        auto cornerObject = scene.Object("Corner");
        scene.Slot(cornerObject, "Seat", eSlotType::Client);
        // Level 0, so the corner is not built, while its parent has level 1. This lets the cases
        // tell a child's own state from its parent's.
        corner = scene.Bind<VeskoZoneController>("corner", "B_AREA",
                                                 cornerObject->AddComponent<VeskoZoneView>(), 0);
        area->Hierarchy()->Add(corner);
        seat0 = scene.waitingArea->Slots()->FindSlot(0);
        seat1 = scene.waitingArea->Slots()->FindSlot(1);
    }
};

struct SlotCase {
    const char* name;
    const char* params;
    std::function<void(SlotsScene&, ClientController&)> arrange;
    // A function rather than a slot, because each case builds its own scene and the expected slot
    // exists only then.
    std::function<std::shared_ptr<modules::zones::SlotController>(SlotsScene&)> locked;
};

TEST(SlotActionsTest, SlotSearchKeepsToEveryTestAsked) {
    using S = SlotsScene;
    const auto inWaiting = [](S& s, ClientController& c) {
        PersonActionsRig::Associate(c, s.scene.waitingArea);
    };
    // Seat 0 is taken; the client held seat 1 last.
    const auto heldSeat1 = [](S& s, ClientController& c) {
        PersonActionsRig::Associate(c, s.scene.waitingArea);
        s.seat0->Associate(99);
        // Locking and then freeing leaves seat 1 free but remembered as the client's last slot.
        // With seat 0 taken, it is also the only free one.
        c.Slot()->LockSlot(s.seat1);
        c.Slot()->FreeCurrentSlot();
    };
    const auto inArea = [](S& s, ClientController& c) { PersonActionsRig::Associate(c, s.area); };
    // Each case names only the tests it is about. The first shows that a slot must be free unless
    // told otherwise: seat 0 is taken, and seat 1 is chosen without needToBeFree being given.
    const std::vector<SlotCase> cases = {
        {"a free seat of the zone", R"("typeToFind": "Client")",
         [](S& s, ClientController& c) {
             PersonActionsRig::Associate(c, s.scene.waitingArea);
             s.seat0->Associate(99);
         },
         [](S& s) { return s.seat1; }},
        {"a taken seat counts when it need not be free", R"("typeToFind": "Client", "needToBeFree": false)",
         [](S& s, ClientController& c) {
             PersonActionsRig::Associate(c, s.scene.waitingArea);
             // Retyping seat 0 takes it out of the search, so the taken seat 1 is the only Client
             // seat left and is found only if being taken is ignored.
             dynamic_cast<VeskoSlotView*>(s.seat0->View().Get())->type = eSlotType::Idle;
             s.seat1->Associate(99);
         },
         [](S& s) { return s.seat1; }},
        {"the last slot is refused even when it is the only free one",
         R"("typeToFind": "Client", "forbidSlotRepetition": true)", heldSeat1, [](S&) { return nullptr; }},
        {"without the repetition test the last slot is taken again", R"("typeToFind": "Client")", heldSeat1,
         [](S& s) { return s.seat1; }},
        {"the last zone is refused", R"("typeToFind": "Client", "forbidZoneRepetition": true)",
         [](S& s, ClientController& c) {
             PersonActionsRig::Associate(c, s.scene.waitingArea);
             PersonActionsRig::Associate(c, s.area);
             PersonActionsRig::Associate(c, s.scene.waitingArea);
             // Freeing makes the waiting area the last zone, and the next line makes it the
             // current one again. Last and current are then the same zone, which is what the
             // repetition test refuses.
             c.ZoneAssociated()->FreeZone();
             PersonActionsRig::Associate(c, s.scene.waitingArea);
         },
         [](S&) { return nullptr; }},
        {"only the zone's own slots", R"("typeToFind": "Client")", inArea, [](S&) { return nullptr; }},
        {"the child zones' slots when asked", R"("typeToFind": "Client", "findSlotInChildren": true)", inArea,
         [](S& s) { return s.corner->Slots()->FindSlot(0); }},
        {"a child zone that is not built, when the owner must be built",
         R"("typeToFind": "Client", "findSlotInChildren": true, "mustSlotOwnerZoneBeBuilt": true)", inArea,
         [](S&) { return nullptr; }},
        {"a seat that cannot start being used", R"("typeToFind": "Client", "needsToCanStartUsing": true)",
         inWaiting, [](S&) { return nullptr; }},
        {"no zone", R"("typeToFind": "Client")", [](S&, ClientController&) {}, [](S&) { return nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotsScene s;
        const auto client = s.ClientRunning(std::string(R"({"type": "FindSlotInAssignedZone", "params": {)") +
                                            c.params + "}}");
        c.arrange(s, *client);
        // The action finishes whether or not it found a slot, so only the slot the client holds
        // tells the outcomes apart.
        EXPECT_EQ(s.Step(*client), "Finished");
        EXPECT_EQ(PersonActionsRig::SlotOf(*client), c.locked(s));
    }
}

TEST(SlotActionsTest, ReachingAndUsingASlotPutTheClientAtItsPlace) {
    for (const char* action : {"ReachSlot", "UseAssignedSlot"}) {
        SCOPED_TRACE(action);
        SlotsScene s;
        const auto client = s.ClientRunning(std::string(R"({"type": ")") + action + R"("})");
        auto* marker = dynamic_cast<VeskoSlotView*>(s.seat1->View().Get());
        // The seat stands at (2, 0, 0) and its remote point at (7, 0, 3), so the final position
        // shows which of them was used.
        marker->gameObject()->transform().SetPosition({2, 0, 0});
        // A remote seat is served from its remote point.
        auto remote = s.scene.Object("Remote");
        remote->transform().SetPosition({7, 0, 3});
        marker->isRemote = true;
        marker->remotePoint = remote;
        client->Slot()->LockSlot(s.seat1);
        EXPECT_EQ(s.Step(*client), "Finished");
        EXPECT_EQ(PersonActionsRig::Position(*client), (platform::Vector3{7, 0, 3}));
        // Both actions move the client to the same place, but only ReachSlot marks the slot as
        // having its person there.
        EXPECT_EQ(s.seat1->IsPersonInSlot(), std::string(action) == "ReachSlot");
    }
}

TEST(SlotActionsTest, WalkingToTheSlotWithoutOneArrivesAtOnce) {
    SlotsScene s;
    const auto walker = s.ClientRunning(R"({"type": "GoToAssignedSlot"})");
    dynamic_cast<VeskoSlotView*>(s.seat1->View().Get())->gameObject()->transform().SetPosition({4, 0, 0});
    walker->Slot()->LockSlot(s.seat1);
    EXPECT_EQ(s.Step(*walker), "Act");  // walking; the navigation reports the arrival
    EXPECT_EQ(PersonActionsRig::Destination(*walker), (platform::Vector3{4, 0, 0}));

    // A second client with no slot locked: the action sends the arrival event itself in the same
    // tick, so a machine waiting for it does not hang.
    const auto lost = s.ClientRunning(R"({"type": "GoToAssignedSlot"})");
    EXPECT_EQ(s.Step(*lost), "Arrived");
}

TEST(SlotActionsTest, WaitingForASlotEndsOnceItsDependencyIsReady) {
    SlotsScene s;
    const auto client =
        s.ClientRunning(R"({"type": "WaitForSlotToBeUsable", "params": {"onUsableEvent": "USABLE"}})");
    const auto desk = s.scene.ReceptionSlot(1);  // behind the first receptionist's place
    client->Slot()->LockSlot(desk);
    // The client counts as having reached the slot, so the desk's missing receptionist is all it
    // still waits for.
    desk->OnPersonReachesSlot();
    EXPECT_EQ(s.Step(*client), "Act");
    // A second tick shows that the action goes on waiting and does not give up or finish after one
    // look.
    EXPECT_EQ(s.Step(*client), "Act");
    // Once the first desk is staffed, the next tick sees the change without any further call on
    // the slot.
    s.scene.StaffDesk(0);
    EXPECT_EQ(s.Step(*client), "Usable");
}

TEST(SlotActionsTest, SlotConditionsReadTheHeldSlot) {
    struct Case {
        const char* action;
        // Whether the client locks seat 0 before the tick. That seat is of type Client, so the
        // question for Client answers "Yes" and the one for Idle "No".
        bool holds;
        const char* state;
    };
    const Case cases[] = {
        {R"({"type": "HasSlotAssigned", "params": {"YesEvent": "YES", "NoEvent": "NO"}})", true, "Yes"},
        {R"({"type": "HasSlotAssigned", "params": {"YesEvent": "YES", "NoEvent": "NO"}})", false, "No"},
        {R"({"type": "CheckAssignedSlotType", "params": {"slotType": "Client", "YesEvent": "YES", "NoEvent": "NO"}})",
         true, "Yes"},
        {R"({"type": "CheckAssignedSlotType", "params": {"slotType": "Idle", "YesEvent": "YES", "NoEvent": "NO"}})",
         true, "No"},
        {R"({"type": "FreeSlot"})", true, "Finished"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        SlotsScene s;
        const auto client = s.ClientRunning(c.action);
        if (c.holds) client->Slot()->LockSlot(s.seat0);
        EXPECT_EQ(s.Step(*client), c.state);
    }
    // The FreeSlot case above looks only at the machine's state. Here both sides are checked: the
    // client holds no slot, and the seat is free for others.
    SlotsScene s;
    const auto client = s.ClientRunning(R"({"type": "FreeSlot"})");
    client->Slot()->LockSlot(s.seat0);
    s.Step(*client);
    EXPECT_EQ(PersonActionsRig::SlotOf(*client), nullptr);
    EXPECT_TRUE(s.seat0->IsFree());
}

}  // namespace
}  // namespace personfsmtest
