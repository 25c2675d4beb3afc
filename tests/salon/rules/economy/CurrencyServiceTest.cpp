/*
 * Runs a real CurrencyService over in-memory persistence and a recording listener, with a story
 * system that holds one side story and two main chapters. Reputation gains are clamped to the
 * figure of the next main chapter still unplayed, while money has no such cap here and refuses
 * spending beyond the balance. Results are read back through the balances, the recorded event
 * lines and the saved records. The rig initializes the stories first and then builds the service
 * over them.
 */
#include <gtest/gtest.h>

#include "modules/currency/CurrencyModelConversor.h"
#include "salon/rules/economy/CurrencyService.h"
#include "salon/rules/stories/StoryFakes.h"

namespace storytest {
namespace {

// Save keeps the very pointer it is handed and Load returns that same object, so a test can edit
// record between the two calls and the service will read the edit. Until the first Save, Load
// returns null.
template <class SAVE>
struct Slot : modules::currency::Secondary::ICurrencyPersistenceService<SAVE> {
    std::shared_ptr<SAVE> record;
    std::shared_ptr<const SAVE> Load() override { return record; }
    void Save(std::shared_ptr<SAVE> saved) override { record = std::move(saved); }
};

struct Heard : modules::currency::Secondary::ICurrencyEventListener {
    std::vector<std::string> lines;
    void OnAmountAdded(double delta, double total, const std::string& type, const std::string& tag) override {
        // The casts drop the fraction, so 12.9 would be written as 12; these lines can prove whole
        // amounts only.
        lines.push_back(type + " +" + std::to_string(static_cast<int>(delta)) + " = " +
                        std::to_string(static_cast<int>(total)) + " [" + tag + "]");
    }
    void OnAmountSpent(double delta, double total, const std::string& type, const std::string& tag) override {
        lines.push_back(type + " -" + std::to_string(static_cast<int>(delta)) + " = " +
                        std::to_string(static_cast<int>(total)) + " [" + tag + "]");
    }
};

struct Rig {
    // The initializer of stories reads records, so records must stay declared above it: members
    // are built in declaration order.
    std::shared_ptr<StoryRecords> records = std::make_shared<StoryRecords>();
    std::shared_ptr<StorySystem> stories = std::make_shared<StorySystem>(
        std::make_shared<StoryControllerFactory>(nullptr, nullptr, nullptr), records);
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::shared_ptr<Slot<modules::currency::CurrencySaveModel>> money =
        std::make_shared<Slot<modules::currency::CurrencySaveModel>>();
    std::shared_ptr<Slot<ReputationSaveModel>> reputation = std::make_shared<Slot<ReputationSaveModel>>();
    std::unique_ptr<CurrencyService> service;

    Rig() {
        // The side story sits at 0, below both chapters. If side stories counted, the cap would be
        // 0 rather than the 500 the tests expect.
        records->Add("SIDE_1", "Side", 0);
        records->Add("MAIN_CHAPTER_1", "Main", 500);
        records->Add("MAIN_CHAPTER_2", "Main", 1200);
        stories->Initialize();
        CurrencyServicePorts ports;
        ports.listener = heard;
        ports.moneyPersistence = money;
        ports.moneyConversor = std::make_shared<modules::currency::CurrencyModelConversor>();
        ports.reputationPersistence = reputation;
        ports.reputationConversor = std::make_shared<ReputationModelConversor>();
        service = std::make_unique<CurrencyService>(ports, stories);
        service->Initialize();
    }
};

TEST(CurrencyServiceTest, ReputationStopsAtTheNextUnplayedMainChapter) {
    struct Step {
        int gain;
        int balance;
        // Expected answer of MaxReputationReached after this step, not before it.
        bool capped;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // Steps in a row add up on one rig. In the first row 490 + 25 would be 515 and is cut to 500,
    // which sets the flag; the next 5 changes nothing. In the last row -30 is ignored, so 100
    // stays.
    const Row rows[] = {
        {"reaches the cap", {{490, 490, false}, {25, 500, true}, {5, 500, true}}},
        {"one short of it", {{499, 499, false}, {10, 500, true}}},
        {"nothing gained", {{100, 100, false}, {0, 100, false}}},
        {"a loss is no gain", {{100, 100, false}, {-30, 100, false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rig rig;
        for (const auto& step : row.steps) {
            rig.service->AddReputation(step.gain, "ClientAttended", eCurrencyConcept::Client);
            EXPECT_EQ(rig.service->ReputationAmount(), step.balance) << step.gain;
            EXPECT_EQ(rig.service->MaxReputationReached(), step.capped) << step.gain;
        }
    }
}

TEST(CurrencyServiceTest, PlayingTheCapChapterMovesTheCapToTheNextMainChapter) {
    Rig rig;
    rig.service->AddReputation(800, "ClientAttended", eCurrencyConcept::Client);
    EXPECT_EQ(rig.service->ReputationAmount(), 500);
    rig.stories->Find("MAIN_CHAPTER_1")->Finish();
    // With the first chapter finished the cap is 1200, so 500 + 800 = 1300 is cut to 1200.
    rig.service->AddReputation(800, "ClientAttended", eCurrencyConcept::Client);
    EXPECT_EQ(rig.service->ReputationAmount(), 1200);
    rig.stories->Find("MAIN_CHAPTER_2")->Finish();
    rig.service->AddReputation(800, "ClientAttended", eCurrencyConcept::Client);
    EXPECT_EQ(rig.service->ReputationAmount(), 1200) << "every main chapter played: no more gains";
    EXPECT_TRUE(rig.service->MaxReputationReached()) << "kept from the last gain that counted";
}

TEST(CurrencyServiceTest, ChangesCarryTheConceptTagAndBalancesSurviveASave) {
    Rig rig;
    rig.service->AddMoney(300, "ClientAttended", eCurrencyConcept::Client);
    rig.service->SpendMoney(100, "Upgrade", eCurrencyConcept::Unknown);
    // A refused spend must leave no event line as well as no change in the balance, which is why
    // the list below goes from the 100 spent straight to the reputation gain.
    rig.service->SpendMoney(5000, "Upgrade", eCurrencyConcept::Unknown);  // refused
    rig.service->AddReputation(20, "Campaign", eCurrencyConcept::Campaign);
    EXPECT_EQ(rig.heard->lines, (std::vector<std::string>{"Money +300 = 300 [Client]", "Money -100 = 200 []",
                                                          "Reputation +20 = 20 [Campaign]"}));
    EXPECT_TRUE(rig.service->CanAffordMoneyPrice(200));
    EXPECT_FALSE(rig.service->CanAffordMoneyPrice(201));
    EXPECT_TRUE(rig.service->CanAffordReputationPrice(20));

    rig.service->Save();
    ASSERT_TRUE(rig.reputation->record);
    EXPECT_EQ(rig.reputation->record->currencyType, "Reputation");
    // Edits the stored object directly to put a fractional balance in the save. Load then has to
    // give 12, showing that reputation is truncated and not rounded, while the untouched money
    // record still gives 200.
    rig.reputation->record->amount = 12.9;
    rig.service->Load();
    EXPECT_DOUBLE_EQ(rig.service->MoneyAmount(), 200);
    EXPECT_EQ(rig.service->ReputationAmount(), 12);
    EXPECT_EQ(GetConceptTag(eCurrencyConcept::VIP), "VIP");
    EXPECT_EQ(ReputationSaveModel().currencyType, "Reputation");
}

}  // namespace
}  // namespace storytest
