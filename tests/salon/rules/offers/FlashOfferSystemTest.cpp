/*
 * Checks the life of flash offers: unlocking by statistics, running for a set time, cooling down,
 * being claimed, and being saved and loaded. Rig supplies records, models and controllers together
 * with a clock set by hand, while Heard writes down every event in order. Records are added first,
 * then Offers::Start builds and initialises the system. In these tests Refresh makes offers
 * available and Tick ends them, so a test moves the clock and then calls the one it needs.
 */
#include <gtest/gtest.h>

#include "modules/statistics/StatisticsSystem.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/offers/FlashOfferSystem.h"
#include "salon/rules/offers/eFlashOfferType.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {
namespace {

struct Clock : modules::time::Primary::ITimeService {
    // Tests move time by writing this field; Tick leaves it alone, so the seconds passed to the
    // system's Tick do not advance the clock.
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

struct Heard : Secondary::IFlashOfferEventsListener {
    std::vector<std::string> lines;
    void OnFlashOfferAvailable(FlashOfferController& offer) override { Note("available", offer); }
    void OnFlashOfferExpired(FlashOfferController& offer) override { Note("expired", offer); }
    void OnFlashOfferClaimed(FlashOfferController& offer) override { Note("claimed", offer); }
    // Writes one line per event, such as "expired CHAIR_OFFER", so a single comparison checks
    // kind, offer, order and count.
    void Note(const char* what, FlashOfferController& offer) {
        lines.push_back(std::string(what) + " " + offer.Model()->StaticModel->id);
    }
};

// The game's offer: its record extends the base one with its zone.
struct ZoneOfferRecord : FlashOfferPersistentModel {
    using FlashOfferPersistentModel::FlashOfferPersistentModel;
    std::string zone;
};

struct ZoneOffer : FlashOfferController {
    using FlashOfferController::FlashOfferController;
    // With no limit of its own, the offer depends on its conditions and its cooldown alone.
    bool CanBecomeAvailableInternal() const override { return true; }
    void ActivateInternal() override {}
    void DeactivateInternal() override {}
    std::shared_ptr<FlashOfferPersistentModel> GeneratePersistentModel() const override {
        // The inherited constructor takes the controller and fills the base fields; the zone is
        // then added on top.
        auto record = std::make_shared<ZoneOfferRecord>(this);
        record->zone = "chair_1";
        return record;
    }
    // Takes the base type and restores the two fields found there, so a plain base record without
    // a zone can be loaded too.
    void LoadPersistentModel(const FlashOfferPersistentModel& record) override {
        model_->LastActivationTimestamp = record.lastActivationTimestamp;
        model_->HasBeenOpened = record.hasBeenOpened;
    }
};

// One object plays the record source and both factories. The two Create overloads differ by
// parameter: a record gives a model, and a model gives a controller.
struct Rig : Secondary::IFlashOfferStaticModelsService,
             Secondary::IFlashOfferModelFactory,
             Secondary::IFlashOfferControllerFactory,
             std::enable_shared_from_this<Rig> {
    StaticModels records;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statistics =
        std::make_shared<modules::statistics::StatisticsSystem>();

    const StaticModels& flashOffers() const override { return records; }
    std::shared_ptr<FlashOfferModel> Create(
        const std::shared_ptr<const FlashOfferStaticModel>& record) override {
        return std::make_shared<FlashOfferModel>(record);
    }
    std::shared_ptr<FlashOfferController> Create(const std::shared_ptr<FlashOfferModel>& model) override {
        // A type other than ZonePremiumStyle gets no controller, and the system then leaves that
        // record out of its offers.
        if (StringExtensions::ToEnumType<eFlashOfferType>(model->StaticModel->type) !=
            eFlashOfferType::ZonePremiumStyle)
            return nullptr;
        // Offers share the rig's clock, listener and statistics, so a change a test makes there
        // reaches all of them.
        return std::make_shared<ZoneOffer>(model, clock, heard, statistics);
    }
    void Add(std::string id, std::vector<std::string> conditions = {}, std::vector<int> values = {},
             std::string type = "ZonePremiumStyle") {
        auto record = std::make_shared<FlashOfferStaticModel>();
        record->id = id;
        record->type = std::move(type);
        // An offer added without conditions keeps the record's default for this field instead of
        // getting an empty list assigned.
        if (!conditions.empty()) record->unlockingConditions = std::move(conditions);
        record->unlocking_values = std::move(values);
        // Both times are in seconds: one hour of availability, then one day of cooldown.
        record->availabilityDuration = 3600;
        record->availaibilityCooldown = 86400;
        records[id] = record;
    }
};

struct Offers {
    std::shared_ptr<Rig> rig = std::make_shared<Rig>();
    std::shared_ptr<FlashOfferSystem> system;
    // Kept apart from construction so that a test can add its records and set statistics first.
    void Start() {
        // The same rig is passed three times, once for each interface it implements.
        system = std::make_shared<FlashOfferSystem>(rig, rig, rig);
        system->Initialize();
    }
};

TEST(FlashOfferSystemTest, AnOfferLastsItsDurationThenCoolsDownStrictly) {
    Offers offers;
    offers.rig->Add("CHAIR_OFFER");
    offers.rig->Add("OTHER", {}, {}, "Unhandled");
    offers.Start();
    // The record with the unhandled type is not among the offers.
    ASSERT_EQ(offers.system->Offers().size(), 1u);
    const int start = offers.rig->clock->now;
    offers.system->Refresh();  // never activated, no conditions: activated
    auto offer = offers.system->Find("CHAIR_OFFER");
    EXPECT_TRUE(offer->IsActive());
    EXPECT_EQ(offer->EndTimestamp(), start + 3600);

    // One second before the end the offer is still on; at exactly start + 3600 it is over, so the
    // end itself is outside the active time.
    offers.rig->clock->now = start + 3599;
    offers.system->Tick(1);
    EXPECT_TRUE(offer->IsActive());
    offers.rig->clock->now = start + 3600;
    offers.system->Tick(1);
    // The second tick must not report the expiry again, which the event list at the end confirms.
    offers.system->Tick(1);
    EXPECT_FALSE(offer->IsActive());

    // 3600 of availability plus 86400 of cooldown make 90000. At that second the offer is still
    // cooling down, and one second later it may return.
    offers.rig->clock->now = start + 90000;  // exactly end + cooldown
    offers.system->Refresh();
    EXPECT_FALSE(offer->IsActive());
    offers.rig->clock->now = start + 90001;
    offers.system->Refresh();
    EXPECT_TRUE(offer->IsActive());
    EXPECT_EQ(
        offers.rig->heard->lines,
        (std::vector<std::string>{"available CHAIR_OFFER", "expired CHAIR_OFFER", "available CHAIR_OFFER"}));
}

TEST(FlashOfferSystemTest, EveryConditionMustReachItsValue) {
    struct Row {
        int first, second;
        bool available;
    };
    // The first row misses its second value by one and the second row meets both exactly, so
    // reaching a value is enough. In the last row a surplus of 99 does not make up for 4 against
    // 5.
    const Row rows[] = {{5, 9, false}, {5, 10, true}, {4, 99, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.first) + "," + std::to_string(row.second));
        Offers offers;
        offers.rig->Add("CHAIR_OFFER", {"CLIENTS_SERVED", "LEVEL_UPS"}, {5, 10});
        offers.rig->statistics->SetInt("CLIENTS_SERVED", row.first);
        offers.rig->statistics->SetInt("LEVEL_UPS", row.second);
        offers.Start();
        offers.system->Refresh();
        EXPECT_EQ(offers.system->Find("CHAIR_OFFER")->IsActive(), row.available);
    }
}

TEST(FlashOfferSystemTest, ConditionsWithoutAValueAreNeverMet) {
    // Created before the system so that messages logged during its start are caught as well.
    platform::LogCapture capture;
    Offers offers;
    // The single value belongs to the first condition, and LEVEL_UPS has none. Both statistics are
    // at 50, so too low a number cannot be what blocks the offer.
    offers.rig->Add("CHAIR_OFFER", {"CLIENTS_SERVED", "LEVEL_UPS"}, {5});
    offers.rig->statistics->SetInt("CLIENTS_SERVED", 50);
    offers.rig->statistics->SetInt("LEVEL_UPS", 50);
    offers.Start();
    offers.system->Refresh();
    // Refreshing twice shows that the message is logged once and not on every check.
    offers.system->Refresh();
    EXPECT_FALSE(offers.system->Find("CHAIR_OFFER")->IsActive());
    EXPECT_EQ(capture.Count("#FlashOffers# Offer CHAIR_OFFER has 2 unlocking conditions but 1 values; the "
                            "conditions without a value are never met."),
              1);
}

TEST(FlashOfferSystemTest, AClaimSendsClaimedThenExpiredAndTheEndExpiresItAgain) {
    Offers offers;
    offers.rig->Add("CHAIR_OFFER");
    offers.Start();
    offers.system->Refresh();
    auto offer = offers.system->Find("CHAIR_OFFER");
    // Drops the "available" line so that the list below starts with the claim.
    offers.rig->heard->lines.clear();
    offer->Claim();
    EXPECT_TRUE(offer->IsActive()) << "the stamp stays";
    // Moves to the exact end of the availability. The claim left the activation time in place, so
    // this tick still finds an active offer to end and adds the second "expired" line.
    offers.rig->clock->now += 3600;
    offers.system->Tick(1);
    EXPECT_EQ(
        offers.rig->heard->lines,
        (std::vector<std::string>{"claimed CHAIR_OFFER", "expired CHAIR_OFFER", "expired CHAIR_OFFER"}));
}

TEST(FlashOfferSystemTest, SavedEntriesOfUnknownOffersAreDroppedAndLoadingRefreshes) {
    Offers offers;
    offers.rig->Add("CHAIR_OFFER");
    offers.Start();
    FlashOfferPersistenceService persistence(offers.system);
    // Null data neither restores nor refreshes: an offer without conditions would have become
    // active on a refresh.
    persistence.LoadPersistentData(nullptr);
    EXPECT_FALSE(offers.system->Find("CHAIR_OFFER")->IsActive());

    FlashOfferSystemPersistentModel saved;
    auto entry = std::make_shared<FlashOfferPersistentModel>();
    entry->id = "CHAIR_OFFER";
    entry->lastActivationTimestamp = offers.rig->clock->now - 100;  // still active: listed, not re-announced
    entry->hasBeenOpened = true;
    auto gone = std::make_shared<FlashOfferPersistentModel>();
    gone->id = "GONE";
    saved.flashOffers["CHAIR_OFFER"] = entry;
    // No record has this id, so the entry must be skipped without disturbing the valid one.
    saved.flashOffers["GONE"] = gone;
    persistence.LoadPersistentData(&saved);
    auto offer = offers.system->Find("CHAIR_OFFER");
    EXPECT_TRUE(offer->IsActive());
    EXPECT_TRUE(offer->Model()->HasBeenOpened);
    // The restored offer was already running, so players are not told about it a second time.
    EXPECT_TRUE(offers.rig->heard->lines.empty());

    const auto written = persistence.GeneratePersistentData();
    // The dropped entry does not come back when saving, so one of the two loaded entries is
    // written.
    ASSERT_EQ(written.flashOffers.size(), 1u);
    // The map holds base pointers; the cast succeeds only if the controller's own record type was
    // stored without being cut down to the base.
    const auto* record = dynamic_cast<const ZoneOfferRecord*>(written.flashOffers.at("CHAIR_OFFER").get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lastActivationTimestamp, entry->lastActivationTimestamp);
    EXPECT_EQ(record->zone, "chair_1");

    // The listed active offer expires through the tick.
    offers.rig->clock->now += 3600;
    // The offer was activated 100 s before the load, so the clock now stands 3700 s after
    // activation, 100 s past the end. The tick can expire it only if loading put it among the
    // active offers.
    offers.system->Tick(1);
    EXPECT_EQ(offers.rig->heard->lines, std::vector<std::string>{"expired CHAIR_OFFER"});
}

}  // namespace
}  // namespace salon::rules
