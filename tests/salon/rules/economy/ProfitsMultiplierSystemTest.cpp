/*
 * Exercises multipliers that run for a limited time and raise the profit of a named resource. A
 * controller counts steps from its activation time, up to a cap; the system adds the controllers
 * it has noticed as running and stops them on the tick after their end. Persistence stores the
 * activation time and step count of running multipliers and matches them by id on load. Time comes
 * from a settable clock, and a listener records activations and deactivations in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFakes.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierSystem.h"

namespace salon::rules {
namespace {

struct Heard : Secondary::IProfitsMultiplierEventsListener {
    std::vector<std::string> lines;
    void OnProfitsMultiplierActivated(ProfitsMultiplierController& c) override {
        lines.push_back("on " + c.Model()->StaticModel->id);
    }
    void OnProfitsMultiplierDeactivated(ProfitsMultiplierController& c) override {
        lines.push_back("off " + c.Model()->StaticModel->id);
    }
};

struct Records : Secondary::IProfitsMultiplierStaticModelsService {
    StaticModels table;
    const StaticModels& ProfitsMultipliers() const override { return table; }
    void Add(const std::string& id, const std::string& resource, float multiplier, int step = 600,
             int cap = 1800) {
        table[id] = std::make_shared<ProfitsMultiplierStaticModel>(
            ProfitsMultiplierStaticModel{id, resource, multiplier, cap, step});
    }
};

struct MultiplierRig {
    MultiplierRig() {
        records->Add(ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER, "Reputation", 2);
        records->Add("MONEY_X3", "Money", 3);
        records->Add("MONEY_HALF", "Money", 0.5f);
        system.Initialize();
    }
    // Dereferences the lookup directly, so the id must be one that the constructor added.
    ProfitsMultiplierController& Get(const std::string& id) { return *system.Find(id); }

    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    // Declared after records, clock and heard because its initializer copies those pointers;
    // moving it up would hand over members not yet built.
    ProfitsMultiplierSystem system{records,
                                   std::make_shared<ProfitsMultiplierController::Factory>(clock, heard)};
};

TEST(ProfitsMultiplierController, StepsLengthenARunUpToTheCapCountedFromActivation) {
    MultiplierRig rig;
    auto& multiplier = rig.Get("MONEY_X3");
    const int start = rig.clock->now;
    // Four steps would give 2400, above the cap of 1800, so the last one adds nothing.
    for (int i = 0; i < 4; ++i) multiplier.AddStepDuration();
    EXPECT_EQ(multiplier.Model()->EndMultiplierTimestamp(), start + 1800)
        << "four steps of 600 capped at 1800";
    EXPECT_EQ(rig.heard->lines, std::vector<std::string>{"on MONEY_X3"}) << "only the first step activates";

    MultiplierRig second;
    auto& run = second.Get("MONEY_X3");
    const int activation = second.clock->now;
    run.AddStepDuration();
    second.clock->now += 500;
    // The second step extends the run from its original activation: the end is 2 * 600 = 1200
    // after it, and 500 have passed, leaving 700. The activation time must not move.
    run.AddStepDuration();
    EXPECT_EQ(run.Model()->ActivationTimestamp, activation);
    EXPECT_FLOAT_EQ(run.Delay(), 700);
    second.clock->now += 700;
    // A multiplier is already inactive when its remaining time reaches 0.
    EXPECT_FALSE(run.IsActive());
    EXPECT_FLOAT_EQ(run.Delay(), 0);
}

TEST(ProfitsMultiplierSystem, TotalsCountRunningMultipliersFromTheTickThatNoticesThemUntilTheirEnd) {
    MultiplierRig rig;
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("Money"), 1) << "none running";
    rig.Get("MONEY_HALF").AddStepDuration();
    // The system counts a multiplier only after a tick has seen it running, so adding a step is
    // not enough to change the totals.
    rig.system.Tick(0.1f);
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("Money"), 1) << "a sum below 1 reads 1";

    rig.Get("MONEY_X3").AddStepDuration();
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("Money"), 1) << "not yet noticed";
    rig.system.Tick(0.1f);
    // Running multipliers are summed, not multiplied: 0.5 + 3 = 3.5.
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("Money"), 3.5f);
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("money"), 1) << "exact text only";

    rig.clock->now += 600;
    // The clock is past the end but the steps are still stored; cleanup and the event belong to
    // the system's tick.
    EXPECT_EQ(rig.Get("MONEY_X3").Model()->TotalActivatedSteps, 1) << "expiry waits for the tick";
    // Drops the activation lines so that the comparison below sees just the two endings.
    rig.heard->lines.clear();
    rig.system.Tick(0.1f);
    EXPECT_EQ(rig.heard->lines, (std::vector<std::string>{"off MONEY_HALF", "off MONEY_X3"}));
    EXPECT_EQ(rig.Get("MONEY_X3").Model()->TotalActivatedSteps, 0);
    EXPECT_FLOAT_EQ(rig.system.GetTotalMultiplierForResource("Money"), 1);
}

TEST(ProfitsMultiplierPersistenceService, SavesRunningMultipliersAndLoadsOnlyKnownOnes) {
    MultiplierRig rig;
    ProfitsMultiplierPersistenceService persistence(
        std::shared_ptr<IProfitsMultiplierSystem>(&rig.system, [](auto*) {}));
    rig.Get("MONEY_X3").AddStepDuration();
    rig.Get("MONEY_X3").AddStepDuration();
    const auto saved = persistence.GeneratePersistentData();
    ASSERT_EQ(saved.profitsMultipliers.size(), 1u) << "stopped multipliers are not saved";
    EXPECT_EQ(saved.profitsMultipliers[0].id, "MONEY_X3");
    EXPECT_EQ(saved.profitsMultipliers[0].totalSteps, 2);

    MultiplierRig later;
    // Two steps end 1200 after activation. Loading 1000 after it leaves the 200 checked below.
    later.clock->now = rig.clock->now + 1000;
    ProfitsMultiplierPersistenceService loading(
        std::shared_ptr<IProfitsMultiplierSystem>(&later.system, [](auto*) {}));
    auto data = saved;
    data.profitsMultipliers.push_back({});
    // No static record has this id, so loading must skip it without an event.
    data.profitsMultipliers.back().id = "GONE";
    data.profitsMultipliers.back().activationTimeStamp = later.clock->now;
    data.profitsMultipliers.back().totalSteps = 1;
    data.profitsMultipliers.push_back({});
    data.profitsMultipliers.back().id = ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER;
    // One step lasts 600 and this activation is 5000 old, so the load finds it expired, sends the
    // off event and resets its steps.
    data.profitsMultipliers.back().activationTimeStamp = later.clock->now - 5000;
    data.profitsMultipliers.back().totalSteps = 1;
    loading.LoadPersistentData(data);
    EXPECT_EQ(later.heard->lines, (std::vector<std::string>{"on MONEY_X3", "off REPUTATION_MULTIPLIER"}));
    EXPECT_FLOAT_EQ(later.Get("MONEY_X3").Delay(), 200);
    EXPECT_EQ(later.Get(ProfitsMultiplierStaticModel::REPUTATION_MULTIPLIER).Model()->TotalActivatedSteps, 0);
    const auto resaved = loading.GeneratePersistentData();
    ASSERT_EQ(resaved.profitsMultipliers.size(), 1u) << "the unknown record is dropped";
    EXPECT_EQ(resaved.profitsMultipliers[0].id, "MONEY_X3");
}

}  // namespace
}  // namespace salon::rules
