/*
 * Exercises the flash offer for a zone's premium style: picking an eligible zone, showing and
 * hiding its bubble and badge, saving and restoring it, and refusing unsuitable records and types.
 * OfferRig connects the real factories, system and controller to fakes through one container. The
 * fake screens and bubbles write to one shared list of lines, so the tests compare the order of
 * events as well as the events. A lone controller is enough for the eligibility tests, while the
 * system adds refreshing, ticking and persistence. Time stands still until a test moves the fake
 * clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/json/Json.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "salon/game/offers/FlashOfferControllerFactory.h"
#include "salon/game/offers/FlashOfferEventsListener.h"
#include "salon/game/offers/FlashOfferModelFactory.h"
#include "salon/game/offers/ZonePremiumStyleFlashOfferController.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/rules/offers/FlashOfferSystem.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace salon::game::offers {
namespace {

using Lines = std::vector<std::string>;

// Only RealTime() carries a value, and a test moves it by changing `now`. The start is far above
// the offsets used, so a timestamp such as `now - 4000` stays positive.
struct Clock : modules::time::Primary::ITimeService {
    int now = 1'000'000;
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

// The zones in registration order.
struct ZoneList : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<modules::zones::ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    std::shared_ptr<modules::zones::ZoneController> Find(const std::string& id) const override {
        for (const auto& zone : zones)
            if (zone->model()->id == id) return zone;
        return nullptr;
    }
    // The predicate is ignored and all the zones come back, so a caller cannot leave the
    // eligibility check to this search. FindFirst, in turn, finds nothing.
    std::vector<std::shared_ptr<modules::zones::ZoneController>> Find(const Predicate&) const override {
        return zones;
    }
    std::shared_ptr<modules::zones::ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    const std::vector<std::shared_ptr<modules::zones::ZoneController>>& Zones() const override {
        return zones;
    }
    std::vector<std::shared_ptr<modules::zones::ZoneController>> zones;
};

// Turns each call into a line of text. `menuVisible` is set by the test and is not changed by
// ShowFurnitureStyleMenu, so a test decides by itself whether the menu counts as open.
struct Screens : IFurnitureStyleScreens {
    explicit Screens(std::shared_ptr<Lines> heard_) : heard(std::move(heard_)) {}
    void ShowFurnitureStyleMenu(rules::VeskoZoneController& zone, FurnitureStyleMenuOptions) override {
        heard->push_back("menu " + zone.model()->id);
    }
    bool IsFurnitureStyleMenuVisible() const override { return menuVisible; }
    void RefreshFurnitureStyleMenu(bool banner) override {
        heard->push_back(std::string("refresh menu ") + (banner ? "with banner" : "without banner"));
    }
    void ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> offer) override {
        // A missing offer is written as "none", so a badge shown without an offer appears in the
        // comparison and does not crash the test.
        heard->push_back("show badge " + (offer ? offer->Model()->StaticModel->id : std::string("none")));
    }
    void HidePremiumOffer() override { heard->push_back("hide badge"); }
    std::shared_ptr<Lines> heard;
    bool menuVisible = false;
};

// Records only Show and Hide. Position and refresh calls leave no line, so they can change without
// affecting the expected lists.
struct Bubble : rules::Secondary::IZoneFlashOfferView {
    explicit Bubble(std::shared_ptr<Lines> heard_) : heard(std::move(heard_)) {}
    platform::Vector3 Position() const override { return {}; }
    void SetPosition(const platform::Vector3&) override {}
    void Show(const std::shared_ptr<rules::FlashOfferController>&,
              const std::shared_ptr<rules::Secondary::IZoneFlashOfferViewsPool>&) override {
        heard->push_back("bubble shown");
    }
    void Hide() override { heard->push_back("bubble hidden"); }
    void Refresh() override {}
    std::shared_ptr<Lines> heard;
};

// Makes a new bubble for each request and keeps none. All of them write to the same list as the
// screens, which puts bubble and badge events in one sequence.
struct Bubbles : rules::Secondary::IZoneFlashOfferViewsPool {
    explicit Bubbles(std::shared_ptr<Lines> heard_) : heard(std::move(heard_)) {}
    std::shared_ptr<rules::Secondary::IZoneFlashOfferView> Spawn() override {
        return std::make_shared<Bubble>(heard);
    }
    void Despawn(const std::shared_ptr<rules::Secondary::IZoneFlashOfferView>&) override {}
    std::shared_ptr<Lines> heard;
};

// The offer's services in a container, as the game's installer binds them, over a few salon zones.
struct OfferRig {
    OfferRig() {
        // Set before any zone exists, because Zone() makes its zones through this `salon`.
        salon.services->flashOfferViewsPool = std::make_shared<Bubbles>(heard);
        container->Bind<modules::time::Primary::ITimeService>().FromInstance(clock);
        container->Bind<modules::zones::Primary::IZonesSystem>().FromInstance(zones);
        // The fixed seed makes the picks the same on every run. There is one generator per
        // container, so successive offers in a rig draw successive numbers from it.
        container->Bind<platform::Random>().FromInstance(std::make_shared<platform::Random>(7));
        // The listener receives a function that returns the screens. The lambda holds its own
        // shared pointer, so the screens live as long as the listener can ask for them.
        container->Bind<rules::Secondary::IFlashOfferEventsListener>().FromInstance(
            std::make_shared<FlashOfferEventsListener>([screens = screens] { return screens; }));
        container->Finalize();
        record->id = "ZONE_PREMIUM_STYLE_OFFER";
        record->type = "ZonePremiumStyle";
        // Both are in seconds of the fake clock. An offer taken up at 1,000,000 runs out at
        // 1,003,600, and the cooldown then lasts another 600 s.
        record->availabilityDuration = 3600;
        record->availaibilityCooldown = 600;
    }

    // Built, selectable, with a premium style "Style2" unless told otherwise.
    std::shared_ptr<rules::VeskoZoneController> Zone(const std::string& id, int level = 1,
                                                     bool premium = true) {
        auto data = salontest::SalonRig::Record(id, 10, 3);
        data->unlockedByDefault = true;
        data->minLevelForSelect = 1;
        // Without these two names the zone has nothing to offer, which is how a test makes a zone
        // that is built but not eligible.
        if (premium) {
            data->premiumStyleName = "Style2";
            data->premiumStyleIngame = "gold_" + id;
        }
        auto zone = salon.Make(id, data);
        // Level 0 stands for a zone not yet built, level 1 or more for a built one.
        zone->model()->level = level;
        auto view = salon.Bind(zone);
        view->offerPoint = platform::Vector3{0, 2, 0};
        views.push_back(view);
        zones->zones.push_back(zone);
        return zone;
    }

    // Builds a controller through both real factories but does not activate it. The result is null
    // if the factories refuse the record or make another kind of offer.
    std::shared_ptr<ZonePremiumStyleFlashOfferController> Offer() {
        FlashOfferModelFactory models;
        FlashOfferControllerFactory controllers(container->handle());
        return std::dynamic_pointer_cast<ZonePremiumStyleFlashOfferController>(
            controllers.Create(models.Create(record)));
    }

    // Returns an initialized system with this one offer in its table. No offer is active yet: the
    // caller either calls Refresh() or loads saved data.
    std::shared_ptr<rules::FlashOfferSystem> System() {
        struct Records : rules::Secondary::IFlashOfferStaticModelsService {
            const StaticModels& flashOffers() const override { return table; }
            StaticModels table;
        };
        auto records = std::make_shared<Records>();
        records->table[record->id] = record;
        auto system = std::make_shared<rules::FlashOfferSystem>(
            records, std::make_shared<FlashOfferModelFactory>(),
            std::make_shared<FlashOfferControllerFactory>(container->handle()));
        system->Initialize();
        return system;
    }

    static rules::ZoneFlashOfferSubController& BubbleOf(
        const std::shared_ptr<rules::VeskoZoneController>& zone) {
        return *zone->FlashOffer();
    }

    salontest::SalonRig salon;
    std::vector<std::shared_ptr<salontest::FakeVeskoZoneView>> views;  // the zones hold them weakly
    // Has to stay above `screens`, whose initializer copies this pointer. In the opposite order
    // the screens would be given one that is not yet constructed.
    std::shared_ptr<Lines> heard = std::make_shared<Lines>();
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<ZoneList> zones = std::make_shared<ZoneList>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>(heard);
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<rules::FlashOfferStaticModel> record = std::make_shared<rules::FlashOfferStaticModel>();
};

TEST(ZonePremiumStyleFlashOfferTest, OnlyABuiltSelectableZoneWithAnUnboughtPremiumStyleIsEligible) {
    OfferRig rig;
    // Three zones, each failing for a different reason: not built, no premium style, or the
    // premium style already bought. Together they must still leave the offer unavailable.
    rig.Zone("unbuilt", 0);
    rig.Zone("plain", 1, false);
    auto bought = rig.Zone("bought");
    bought->Style()->SetZoneStyle(2, true);
    auto offer = rig.Offer();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->CanBecomeAvailable());

    // Added after the offer was made, so the offer must look through the zones each time it is
    // asked and not keep a list from its creation.
    auto eligible = rig.Zone("eligible");
    ASSERT_TRUE(offer->CanBecomeAvailable());
    offer->Activate();
    EXPECT_EQ(offer->ZonePremiumStyleOfferModel()->ZoneId, "eligible");
    EXPECT_EQ(OfferRig::BubbleOf(eligible).FlashOffer, offer);
    EXPECT_TRUE(OfferRig::BubbleOf(eligible).IsFlashOfferAvailable());
    EXPECT_FALSE(OfferRig::BubbleOf(bought).FlashOffer);
    // The bubble comes before the badge, and the single pair of lines shows that no other zone got
    // a bubble.
    EXPECT_EQ(*rig.heard, (Lines{"bubble shown", "show badge ZONE_PREMIUM_STYLE_OFFER"}));
}

TEST(ZonePremiumStyleFlashOfferTest, ExpiryAndClaimDetachTheBubbleAndHideTheBadge) {
    OfferRig rig;
    auto zone = rig.Zone("chair_1");
    auto system = rig.System();
    // Refresh activates the offer here. The lines from that are cleared below, so the next
    // comparison holds only the expiry.
    system->Refresh();
    auto offer = std::dynamic_pointer_cast<ZonePremiumStyleFlashOfferController>(
        system->Find("ZONE_PREMIUM_STYLE_OFFER"));
    ASSERT_TRUE(offer && offer->IsActive());
    rig.heard->clear();

    rig.screens->menuVisible = true;
    // Exactly the availability of 3600 s, so the offer counts as expired at the limit itself and
    // not one second later.
    rig.clock->now += 3600;
    system->Tick(0.1f);
    EXPECT_FALSE(OfferRig::BubbleOf(zone).FlashOffer);
    EXPECT_TRUE(offer->ZonePremiumStyleOfferModel()->ZoneId.empty());
    // The menu is refreshed, without its banner, because it was marked visible above.
    EXPECT_EQ(*rig.heard, (Lines{"bubble hidden", "refresh menu without banner", "hide badge"}));

    // One second more than the cooldown of 600 s, counted from the expiry, so the same offer can
    // become active again.
    rig.clock->now += 601;
    system->Refresh();
    ASSERT_TRUE(offer->IsActive());
    rig.heard->clear();
    rig.screens->menuVisible = false;
    offer->Claim();
    EXPECT_FALSE(OfferRig::BubbleOf(zone).FlashOffer);
    // Claiming hides the badge both before and after the bubble goes. There is no menu line this
    // time because the menu is not visible.
    EXPECT_EQ(*rig.heard, (Lines{"hide badge", "bubble hidden", "hide badge"}));
}

TEST(ZonePremiumStyleFlashOfferTest, TheRandomPickCoversEveryEligibleZone) {
    OfferRig rig;
    rig.Zone("a");
    rig.Zone("b");
    rig.Zone("c");
    std::vector<std::string> picked;
    // With an even pick among three zones, the chance that 40 draws miss one is about 3 in 10
    // million, and the fixed seed makes the outcome the same each time.
    for (int i = 0; i < 40; ++i) {
        auto offer = rig.Offer();
        offer->Activate();
        const auto& id = offer->ZonePremiumStyleOfferModel()->ZoneId;
        if (std::ranges::find(picked, id) == picked.end()) picked.push_back(id);
        // Ends this pass's offer before the next controller is made, so no two offers are active
        // at once.
        offer->Deactivate();
    }
    std::ranges::sort(picked);
    EXPECT_EQ(picked, (std::vector<std::string>{"a", "b", "c"}));
}

// Written to the save document and read back into a new game: the same zone shows the offer again.
TEST(ZonePremiumStyleFlashOfferTest, AnActiveOfferSurvivesASaveAndReloadOnItsZone) {
    // Declared outside the block so that only the document survives the first game. Its rig, zones
    // and system are gone before the second game is built.
    core::json::Json saved;
    {
        OfferRig rig;
        rig.Zone("a");
        rig.Zone("b");
        auto system = rig.System();
        system->Refresh();
        auto offer = std::dynamic_pointer_cast<ZonePremiumStyleFlashOfferController>(
            system->Find("ZONE_PREMIUM_STYLE_OFFER"));
        // Set before saving, since it decides what the restored offer shows: the badge but no
        // bubble.
        offer->Model()->HasBeenOpened = true;
        saved = rules::FlashOfferSystemPersistentModel::Write(
            rules::FlashOfferPersistenceService(system).GeneratePersistentData());
    }
    rules::FlashOfferSystemPersistentModel read;
    rules::FlashOfferSystemPersistentModel::Read(saved, read);
    // The cast checks that reading chose the record type that carries a zone id. The pointer
    // refers into `read`, which must stay alive and unchanged for the rest of the test.
    const auto* record = dynamic_cast<const rules::ZonePremiumStyleFlashOfferPersistentModel*>(
        read.flashOffers.at("ZONE_PREMIUM_STYLE_OFFER").get());
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->zoneId.empty());

    OfferRig rig;
    auto a = rig.Zone("a");
    auto b = rig.Zone("b");
    // The new rig's clock starts at the same 1,000,000 at which the first game activated the
    // offer. After 100 s, 3600 - 100 = 3500 s remain.
    rig.clock->now += 100;
    auto system = rig.System();
    // Refresh() is not called in this game, so an active offer can only come from the saved data
    // and not from a new pick.
    rules::FlashOfferPersistenceService(system).LoadPersistentData(&read);
    auto offer = std::dynamic_pointer_cast<ZonePremiumStyleFlashOfferController>(
        system->Find("ZONE_PREMIUM_STYLE_OFFER"));
    EXPECT_EQ(offer->ZonePremiumStyleOfferModel()->ZoneId, record->zoneId);
    EXPECT_EQ(offer->Model()->LastActivationTimestamp, record->lastActivationTimestamp);
    EXPECT_TRUE(offer->Model()->HasBeenOpened);
    EXPECT_EQ(offer->RemainingTime(), 3500);
    // The zone was picked at random in the first game, so the test takes its name from the record
    // and checks that the other zone has no offer.
    const auto& holder = record->zoneId == "a" ? a : b;
    const auto& other = record->zoneId == "a" ? b : a;
    EXPECT_EQ(OfferRig::BubbleOf(holder).FlashOffer, offer);
    EXPECT_FALSE(OfferRig::BubbleOf(other).FlashOffer);
    // Opened before the save: the badge shows, the bubble does not.
    EXPECT_EQ(*rig.heard, (Lines{"show badge ZONE_PREMIUM_STYLE_OFFER"}));
    // Saving again must give the same document, which shows that loading kept everything the
    // document holds.
    EXPECT_EQ(rules::FlashOfferSystemPersistentModel::Write(
                  rules::FlashOfferPersistenceService(system).GeneratePersistentData()),
              saved);
}

TEST(ZonePremiumStyleFlashOfferTest, ASavedOfferIsNotReattachedToAZoneWhosePremiumStyleWasBought) {
    OfferRig rig;
    auto zone = rig.Zone("a");
    zone->Style()->SetZoneStyle(2, true);
    auto offer = rig.Offer();
    rules::ZonePremiumStyleFlashOfferPersistentModel record;
    record.id = "ZONE_PREMIUM_STYLE_OFFER";
    // Ten seconds old, well within the 3600 s, so the bought style is the only reason left to turn
    // this record down.
    record.lastActivationTimestamp = rig.clock->now - 10;
    record.zoneId = "a";
    offer->LoadPersistentModel(record);
    EXPECT_FALSE(OfferRig::BubbleOf(zone).FlashOffer);
    EXPECT_TRUE(rig.heard->empty());

    // Nor is a record of another offer, a plain record or an expired one.
    auto fresh = rig.Zone("b");
    // The zone is now eligible and the timestamp still valid, so only the foreign id can cause the
    // refusal.
    record.zoneId = "b";
    record.id = "OTHER";
    offer->LoadPersistentModel(record);
    // The base record has the right id and a current timestamp but no zone id, so there is no zone
    // to attach the offer to.
    rules::FlashOfferPersistentModel plain;
    plain.id = "ZONE_PREMIUM_STYLE_OFFER";
    plain.lastActivationTimestamp = rig.clock->now;
    offer->LoadPersistentModel(plain);
    // The right id is put back so that age is the only thing wrong: 4000 s is 400 s past the
    // availability of 3600.
    record.id = "ZONE_PREMIUM_STYLE_OFFER";
    record.lastActivationTimestamp = rig.clock->now - 4000;
    offer->LoadPersistentModel(record);
    EXPECT_FALSE(OfferRig::BubbleOf(fresh).FlashOffer);
    EXPECT_TRUE(rig.heard->empty());
}

TEST(FlashOfferFactoriesTest, UnknownTypesAndNullModelsMakeNoOffer) {
    platform::LogCapture log;
    OfferRig rig;
    FlashOfferModelFactory models;
    FlashOfferControllerFactory controllers(rig.container->handle());
    // The record is shared, so this also changes the type seen through the model built from it
    // below.
    rig.record->type = "PremiumStyle";
    EXPECT_EQ(models.Create(rig.record), nullptr);
    EXPECT_EQ(controllers.Create(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("#FlashOffer# Null model received for controller factory."));
    // Builds the model directly, since the model factory refuses this type. That is the only way
    // here to bring the unknown type to the controller factory.
    EXPECT_EQ(controllers.Create(std::make_shared<rules::FlashOfferModel>(rig.record)), nullptr);
    EXPECT_TRUE(
        log.Contains("#FlashOffer# No offer type recognized for offer ZONE_PREMIUM_STYLE_OFFER with type "
                     "PremiumStyle"));
}

}  // namespace
}  // namespace salon::game::offers
