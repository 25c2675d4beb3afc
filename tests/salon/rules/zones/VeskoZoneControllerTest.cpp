/*
 * Drives a salon zone through its parts (slots, styles, assigned people, flash offer) and then the
 * service that maps levels to visual levels. The zone tests take a SalonRig, make zones from
 * static records and bind fake views to them. They then act on one part and read the effect from
 * return values, the view or the log that the rig's views share. The offer test also swaps in its
 * own views pool and a fixed clock, so that each bubble the zone asks for can be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SalonZoneFakes.h"
#include "modules/statistics/StatisticsSystem.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/VeskoZoneVisualLevelOverrideService.h"

namespace salontest {
namespace {

// A parent zone with one child, both at level 1. Members initialise in declaration order, so rig
// has to stay first: the zones are made from it and the views are bound through it.
struct Hierarchy {
    SalonRig rig;
    std::shared_ptr<VeskoZoneController> parent = rig.Make("area", SalonRig::Record("B_WAITING_AREA"));
    std::shared_ptr<VeskoZoneController> child = rig.Make("chair", SalonRig::Record("B_CHAIR_CUT_1"));
    // The numbers are slot counts: two for the parent and one for the child, which makes the three
    // slots the search test expects.
    std::shared_ptr<FakeVeskoZoneView> parentView = rig.Bind(parent, 2);
    std::shared_ptr<FakeVeskoZoneView> childView = rig.Bind(child, 1);

    Hierarchy() {
        parent->Hierarchy()->Add(child);
        parent->model()->level = 1;
        child->model()->level = 1;
        parent->Slots()->RefreshSlots();
        child->Slots()->RefreshSlots();
    }
};

TEST(VeskoZoneControllerTest, SlotSearchesGoThroughTheChildZones) {
    Hierarchy zones;
    const auto childSlot = zones.child->Slots()->FindSlot(0);
    // The predicate compares addresses, so a match proves that the search reached the child's own
    // slot object and not merely one that looks the same.
    const auto found = zones.parent->FindSlotInHierarchy(
        [&](const modules::zones::SlotController& slot) { return &slot == childSlot.get(); });
    EXPECT_EQ(found, childSlot);

    // A null predicate accepts every slot. The order of the result is fixed as well: the parent's
    // slots by index, then those of the child.
    const auto all = zones.parent->FindSlotsInHierarchy(nullptr);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], zones.parent->Slots()->FindSlot(0));
    EXPECT_EQ(all[1], zones.parent->Slots()->FindSlot(1));
    EXPECT_EQ(all[2], childSlot);
    EXPECT_EQ(zones.parent->FindSlotInHierarchy([](const auto&) { return false; }), nullptr);
}

TEST(VeskoZoneControllerTest, ChildrenRedrawOnlyWhenTheVisualLevelChangesOrARedrawIsForced) {
    Hierarchy zones;
    zones.parent->ShowViewCurrentLevel();
    // The first draw settles the visual level at 1. Clearing the log after it leaves only the
    // repeated draw to compare, and that one must stop at the parent.
    zones.rig.log->clear();
    zones.parent->ShowViewCurrentLevel();  // same visual level
    EXPECT_EQ(*zones.rig.log, (Lines{"area: ShowLevel 1 Initial"}));

    zones.rig.log->clear();
    zones.parent->Style()->ForceZoneStyle("Gold");
    // Forcing a style redraws the child although the level has not moved, but the style itself is
    // not handed down: the chair still draws "Initial".
    EXPECT_EQ(*zones.rig.log, (Lines{"area: ShowLevel 1 Gold", "chair: ShowLevel 1 Initial"}));
    EXPECT_EQ(zones.parent->veskoModel()->CurrentStyle, -1) << "forcing a look chooses nothing";
    // The force flag must be down again once the call returns.
    EXPECT_FALSE(zones.parentView->force);
}

TEST(VeskoZoneControllerTest, AssignedPeopleAreDistinctAndGatheredThroughTheHierarchy) {
    Hierarchy zones;
    zones.parent->AssignedPeople()->AssignPeople(4);
    zones.parent->AssignedPeople()->AssignPeople(4);
    zones.parent->AssignedPeople()->AssignPeople(9);
    zones.child->AssignedPeople()->AssignPeople(2);
    // Person 4 was assigned twice but counts once, 9 is added and taken away again, and 77 was
    // never assigned, so removing it has no effect. That leaves one person in the parent. The
    // total covers the parent alone, while the hierarchy list puts the child's person 2 after the
    // parent's own.
    zones.parent->AssignedPeople()->UnassignPeople(9);
    zones.parent->AssignedPeople()->UnassignPeople(77);
    EXPECT_EQ(zones.parent->AssignedPeople()->TotalPeopleAssigned(), 1);
    EXPECT_EQ(zones.parent->AssignedPeople()->GetPeopleInHierarchy(), (std::vector<int>{4, 2}));
}

TEST(VeskoZoneControllerTest, StylesUnlockTheZoneAndOnlyValidOnesAreBought) {
    SalonRig rig;
    auto record = SalonRig::Record("B_CHAIR_CUT_1", 5, 3);
    record->styleNames = {"Wood", "Gold", "Wood"};
    record->premiumStyleName = "Gold";
    record->minLevelForSelect = 2;
    auto zone = rig.Make("chair", record);
    auto view = rig.Bind(zone);
    zone->model()->level = 2;
    // The level already equals minLevelForSelect, so what keeps the zone from being selected is
    // that it is still locked.
    EXPECT_FALSE(zone->IsSelectable());

    zone->Style()->SetZoneStyle(9, false);  // out of range: default look, not bought, but unlocked
    EXPECT_EQ(view->styleName, "Initial");
    EXPECT_TRUE(zone->Style()->PurchasedStyles().empty());
    EXPECT_TRUE(zone->IsSelectable());

    // "Wood" stands at index 0 and at index 2, and the lookup gives the last match. A name that is
    // not in the list gives -1.
    EXPECT_EQ(zone->Style()->GetIndexForStyleName("Wood"), 2);
    EXPECT_EQ(zone->Style()->GetIndexForStyleName("Silver"), -1);
    // Being premium and being bought are separate facts: index 1 is "Gold", the record's premium
    // name, but it counts as purchased only after SetZoneStyle(1) below.
    EXPECT_TRUE(zone->Style()->IsPremiumStyle(1));
    EXPECT_FALSE(zone->Style()->HasPurchasedPremiumStyle());
    zone->Style()->SetZoneStyle(1, false);
    EXPECT_TRUE(zone->Style()->HasPurchasedPremiumStyle());

    // Hiding a preview returns to the chosen style: index 0 is previewed, yet the view ends on
    // "Gold", which was set just before.
    zone->Style()->PreviewStyle(0);
    zone->Style()->HidePreviewStyle();
    EXPECT_EQ(view->styleName, "Gold");
    EXPECT_EQ(rig.log->back(), "chair: HidePreview");
}

// The smallest offer that can be built: it can always become available and its hooks do nothing,
// so the test depends only on the state kept by the base class and the offer's model.
struct PremiumOffer : FlashOfferController {
    using FlashOfferController::FlashOfferController;
    bool CanBecomeAvailableInternal() const override { return true; }
    void ActivateInternal() override {}
    void DeactivateInternal() override {}
    std::shared_ptr<FlashOfferPersistentModel> GeneratePersistentModel() const override { return nullptr; }
    void LoadPersistentModel(const FlashOfferPersistentModel&) override {}
};

// Real time stands still at 1000, so the offer's duration of 60 never runs out during the test.
// Register does nothing, so this clock ticks no one.
struct Clock : modules::time::Primary::ITimeService {
    int now = 1000;
    int RealTime() const override { return now; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return ""; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

// Counts the calls instead of drawing, and keeps the position so that it can be compared with the
// view's offer point.
struct Bubble : Secondary::IZoneFlashOfferView {
    platform::Vector3 position;
    int shown = 0, hidden = 0, refreshed = 0;
    platform::Vector3 Position() const override { return position; }
    void SetPosition(const platform::Vector3& p) override { position = p; }
    void Show(const std::shared_ptr<FlashOfferController>&,
              const std::shared_ptr<Secondary::IZoneFlashOfferViewsPool>&) override {
        ++shown;
    }
    void Hide() override { ++hidden; }
    void Refresh() override { ++refreshed; }
};

// Makes a new bubble for each Spawn and keeps hold of it. Nothing is reused, so the size of
// spawned is the number of requests, and a bubble can still be inspected after the zone has
// dropped it.
struct Bubbles : Secondary::IZoneFlashOfferViewsPool {
    std::vector<std::shared_ptr<Bubble>> spawned;
    int despawned = 0;
    std::shared_ptr<Secondary::IZoneFlashOfferView> Spawn() override {
        spawned.push_back(std::make_shared<Bubble>());
        return spawned.back();
    }
    void Despawn(const std::shared_ptr<Secondary::IZoneFlashOfferView>&) override { ++despawned; }
};

TEST(VeskoZoneControllerTest, TheOfferBubbleShowsWhileTheOfferIsActiveUnopenedAndUnbought) {
    SalonRig rig;
    auto pool = std::make_shared<Bubbles>();
    rig.services->flashOfferViewsPool = pool;
    auto record = SalonRig::Record("B_CHAIR_CUT_1", 5, 2);
    // Generated style names count from 0, so "Style1" is index 1, the style bought at the end of
    // the test.
    record->premiumStyleName = "Style1";
    record->premiumStyleIngame = "premium_chair";
    auto zone = rig.Make("chair", record);
    auto view = rig.Bind(zone);
    view->offerPoint = platform::Vector3{1, 2, 3};

    auto offerRecord = std::make_shared<FlashOfferStaticModel>();
    offerRecord->availabilityDuration = 60;
    auto clock = std::make_shared<Clock>();
    auto offer = std::make_shared<PremiumOffer>(std::make_shared<FlashOfferModel>(offerRecord), clock,
                                                nullptr, nullptr);
    // The offer is active before the zone receives it, so SetFlashOffer shows the bubble at once,
    // with no RefreshView in between.
    offer->Activate();
    zone->FlashOffer()->SetFlashOffer(offer);
    EXPECT_EQ(zone->FlashOffer()->InGameID, "premium_chair");
    ASSERT_EQ(pool->spawned.size(), 1u);
    EXPECT_EQ(pool->spawned[0]->shown, 1);
    EXPECT_EQ(pool->spawned[0]->position, (platform::Vector3{1, 2, 3}));
    zone->Tick(0.1f);
    EXPECT_EQ(pool->spawned[0]->refreshed, 1);

    offer->Model()->HasBeenOpened = true;  // opened: hidden while still active
    zone->FlashOffer()->RefreshView();
    EXPECT_EQ(pool->spawned[0]->hidden, 1);
    // The zone lets go of the hidden bubble, which is why showing the offer again takes a second
    // one from the pool.
    EXPECT_EQ(zone->FlashOffer()->OfferView, nullptr);

    offer->Model()->HasBeenOpened = false;
    zone->FlashOffer()->RefreshView();
    ASSERT_EQ(pool->spawned.size(), 2u);
    zone->Style()->SetZoneStyle(1, false);  // the premium style bought: no offer
    EXPECT_FALSE(zone->FlashOffer()->IsFlashOfferAvailable());
    zone->Dispose();
    EXPECT_EQ(pool->despawned, 1);
}

// Each entry of the override is the first level of a band, and the visual level is the index of
// that band. Past the last entry the count goes on by one per level. With {0, 3, 6}, level 5 lies
// in the band from 3 and gives 1, while level 10 is 4 above the last entry and gives 2 + 4 = 6.
TEST(VeskoZoneVisualLevelOverrideServiceTest, LevelsMapToTheVisualLevelOfTheirBand) {
    VeskoZoneVisualLevelOverrideService service;
    // Without an override a level is its own visual level.
    EXPECT_EQ(service.FindFinalVisualLevel(6), 6);
    service.SetLevelsOverride({0, 3, 6});
    const std::pair<int, int> rows[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {7, 3}, {10, 6}};
    for (const auto& [level, visual] : rows) EXPECT_EQ(service.FindFinalVisualLevel(level), visual) << level;
    service.Clear();
    service.SetLevelsOverride({1, 4, 8});
    // Level 0 lies below the first entry, 1, and is held to visual level 0 instead of going
    // negative. Level 9 is one past the entry 8, so it gives 2 + 1 = 3.
    const std::pair<int, int> others[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {9, 3}};
    for (const auto& [level, visual] : others)
        EXPECT_EQ(service.FindFinalVisualLevel(level), visual) << level;
}

}  // namespace
}  // namespace salontest
