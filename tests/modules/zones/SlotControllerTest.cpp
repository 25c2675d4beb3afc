/*
 * Checks how a slot tracks the person assigned to it, whether somebody stands in it, and whether
 * the slots it depends on are occupied. Tests add fake slot views to a zone's view and call
 * RefreshZoneLogic, which makes the slots from that list. Dependencies are set between views and
 * resolved through the owning zone, so a slot needs its zone to answer for them.
 */
#include <gtest/gtest.h>

#include "ZoneFakes.h"
#include "modules/zones/SlotController.h"
#include "platform/log/LogCapture.h"

namespace zonetest {
namespace {

// Slot(i) finds nothing until a test has added slot views and refreshed the zone.
struct SlotRig : Rig {
    std::shared_ptr<ZoneController> zone;
    std::shared_ptr<FakeZoneView> view;
    SlotRig() {
        statics->Add("desk", 1);
        std::tie(zone, view) = Zone("desk_1", "desk");
    }
    std::shared_ptr<FakeSlotView> SlotView(int i) const {
        // The cast is not checked at run time: i must be in range and the entry a FakeSlotView.
        return std::static_pointer_cast<FakeSlotView>(view->slots[i]);
    }
    std::shared_ptr<SlotController> Slot(int i) const { return zone->Slots()->FindSlot(i); }
};

TEST(SlotControllerTest, AssociateAndFreeNotifyAndOnlyFreeClearsTheInSlotFlag) {
    SlotRig rig;
    rig.view->AddSlots(1, 3);
    rig.zone->RefreshZoneLogic();
    const auto slot = rig.Slot(0);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->IsFree());
    // Presence and assignment are separate: a person can reach the slot before any id is set, and
    // associating leaves the flag alone.
    slot->OnPersonReachesSlot();
    slot->Associate(5);
    slot->Associate(6);  // overwrites without a test
    EXPECT_TRUE(slot->IsPersonInSlot());
    EXPECT_EQ(slot->PersonId(), 6);
    slot->Free();
    EXPECT_FALSE(slot->IsPersonInSlot());
    EXPECT_TRUE(slot->IsFree());
    // Replacing person 5 by 6 reports a second assignment with no freed line between.
    EXPECT_EQ(rig.slotEvents->heard, (Lines{"assigned 0 to 5", "assigned 0 to 6", "freed 0"}));
    EXPECT_EQ(slot->ZoneType(), "desk_type");

    EXPECT_EQ(slot->Type(), 3);
    slot->UnbindView();
    EXPECT_EQ(slot->Type(), 0);  // the view's type, not the model's
    EXPECT_EQ(slot->Model().type, 3);
}

TEST(SlotControllerTest, ADependencyChainIsReadyOnlyWhenEveryPersonAlongItStandsInItsSlot) {
    SlotRig rig;
    rig.view->AddSlots(3);  // A (0) depends on B (1), which depends on C (2)
    rig.SlotView(0)->dependency = rig.view->slots[1];
    rig.SlotView(1)->dependency = rig.view->slots[2];
    rig.zone->RefreshZoneLogic();
    const auto a = rig.Slot(0), b = rig.Slot(1), c = rig.Slot(2);

    a->OnPersonReachesSlot();
    b->Associate(2);  // associated but not yet standing there
    EXPECT_FALSE(a->CanStartUsing());
    b->OnPersonReachesSlot();
    EXPECT_FALSE(a->CanStartUsing());  // C is still empty
    EXPECT_FALSE(b->CanStartUsing());
    c->OnPersonReachesSlot();
    EXPECT_TRUE(a->CanStartUsing());
    EXPECT_TRUE(c->CanStartUsing());
    // The break is in the middle of the chain: A and C are still occupied.
    b->OnPersonLeavesSlot();
    EXPECT_FALSE(a->CanStartUsing());
}

TEST(SlotControllerTest, UnresolvableOrLoopingDependenciesAreNotReady) {
    SlotRig rig;
    rig.view->AddSlots(2);
    const auto stray = std::make_shared<FakeSlotView>();  // a view no slot is bound to
    rig.SlotView(0)->dependency = stray;
    rig.zone->RefreshZoneLogic();
    EXPECT_FALSE(rig.Slot(0)->HasDependenciesReady());
    EXPECT_TRUE(rig.Slot(1)->HasDependenciesReady());  // no dependency

    // No refresh follows this relinking: a dependency is read from the view when the slot is
    // asked.
    rig.SlotView(0)->dependency = rig.view->slots[1];
    rig.SlotView(1)->dependency = rig.view->slots[0];
    // Both slots are occupied, so the refusal comes from the loop and not from an empty slot.
    rig.Slot(0)->OnPersonReachesSlot();
    rig.Slot(1)->OnPersonReachesSlot();
    platform::LogCapture log;
    EXPECT_FALSE(rig.Slot(0)->CanStartUsing());
    EXPECT_TRUE(log.Contains("#Zones# Slot dependencies of zone desk_1 form a loop"));
}

TEST(SlotControllerTest, ASlotOutlivingItsZoneReadsAsDetached) {
    SlotRig rig;
    rig.view->AddSlots(1);
    const auto stray = std::make_shared<FakeSlotView>();
    // Gives the slot a dependency to resolve; without its zone it can't, which counts as not
    // ready.
    rig.SlotView(0)->dependency = stray;
    rig.zone->RefreshZoneLogic();
    const auto slot = rig.Slot(0);
    // The registry and the rig both own the zone, so both must let go before the slot sees it as
    // gone.
    rig.zones->Remove("desk_1");
    rig.zone.reset();
    EXPECT_EQ(slot->OwnerZone(), nullptr);
    EXPECT_EQ(slot->ZoneType(), "");
    EXPECT_FALSE(slot->HasDependenciesReady());
}

}  // namespace
}  // namespace zonetest
