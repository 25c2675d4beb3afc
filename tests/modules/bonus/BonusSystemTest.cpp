/*
 * Exercises bonus models, the system that lists them, its installer and the reading of a
 * definition from JSON. The system takes definitions, an applicator factory and an events
 * listener; the doubles for these write to a shared log and a list that the tests compare.
 * Creating a bonus only lists it, applying it reaches the applicator and then shows up at the
 * listener, and removing it reaches the applicator alone. The value of a bonus is worked out from
 * its table and the level its provider gives at that moment.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/bonus/BonusSystem.h"
#include "modules/wiring/BonusInstaller.h"
#include "platform/di/DiContainer.h"

namespace modules::bonus {
namespace {

// The level is a plain public field, so a test can change it after a model has taken the provider.
struct FixedLevel : Secondary::IBonusLevelProvider {
    explicit FixedLevel(int l) : level(l) {}
    int GetCurrentLevel() const override { return level; }
    int level;
};

struct Definitions : Secondary::IBonusStaticModelsService {
    std::vector<std::string> BonusStaticIds() const override {
        std::vector<std::string> ids;
        for (const auto& [id, model] : byId) ids.push_back(id);
        return ids;
    }
    // An unknown id gives null, which the system's Create is expected to pass on.
    std::shared_ptr<const BonusStaticModel> GetStaticModel(const std::string& id) const override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    // The id is copied into the model, not moved, because it is still needed as the key below.
    // Adding the same id again replaces the earlier definition.
    void Add(std::string id, int maxLevel, std::vector<float> table) {
        auto model = std::make_shared<BonusStaticModel>();
        model->id = id;
        model->maxLevel = maxLevel;
        model->bonus = std::move(table);
        byId[id] = model;
    }
    std::map<std::string, std::shared_ptr<const BonusStaticModel>> byId;
};

// One applicator per bonus; each entry of the shared log names the call and whether the bonus was still
// listed by the system at that moment.
struct Log {
    std::vector<std::string> lines;
    // Not owned. It stays null until Rig sets it, and Remove on the applicator dereferences it.
    BonusSystem* system = nullptr;
};

struct RecordingApplicator : Secondary::IBonusApplicator {
    RecordingApplicator(std::shared_ptr<Log> log_) : log(std::move(log_)) {}
    void Apply(const BonusModel& bonus) override {
        log->lines.push_back("apply " + bonus.Template().id + " " + std::to_string(bonus.CurrentBonus()));
    }
    // Looks for the bonus in the system's list by address, not by id, since several bonuses may
    // share one definition. The word at the end of the line therefore records whether this very
    // bonus was still listed when it was taken out of effect.
    void Remove(const BonusModel& bonus) override {
        std::size_t listed = 0;
        for (const auto& b : log->system->Bonuses()) listed += &b->Model() == &bonus ? 1 : 0;
        log->lines.push_back("remove " + bonus.Template().id + (listed ? " listed" : " unlisted"));
    }
    std::shared_ptr<Log> log;
};

// Each bonus gets its own applicator, but all of them write to one log, so the order of calls
// across bonuses is kept.
struct ApplicatorFactory : Secondary::IBonusApplicatorFactory {
    std::shared_ptr<Secondary::IBonusApplicator> Create(const BonusStaticModel&) override {
        return std::make_shared<RecordingApplicator>(log);
    }
    std::shared_ptr<Log> log = std::make_shared<Log>();
};

struct Dispatcher : Secondary::IBonusEventsListener {
    void OnBonusApplied(BonusController& bonus) override { applied.push_back(bonus.Model().Template().id); }
    std::vector<std::string> applied;
};

// The three doubles are declared before the system because members are initialised in that order
// and the system takes them. The log can be given the system's address only once it exists, hence
// the constructor body. A copied rig would share a log that still points at the first rig's
// system.
struct Rig {
    std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>();
    std::shared_ptr<ApplicatorFactory> applicators = std::make_shared<ApplicatorFactory>();
    std::shared_ptr<Dispatcher> dispatcher = std::make_shared<Dispatcher>();
    BonusSystem system{definitions, applicators, dispatcher};
    Rig() { applicators->log->system = &system; }
};

TEST(BonusModelTest, CurrentBonusReadsEntryLevelHeldToMaxLevelAndTable) {
    struct Row {
        std::vector<float> table;
        int maxLevel;
        int level;
        float expected;
    };
    // The level is held to maxLevel, then to the table. In the fifth row level 3 becomes 2, so
    // entry 2 (0.3) is read although entry 3 exists; in the sixth, level 1 is held to -1 and then
    // raised to entry 0. An empty table has no entry to read and answers -1.
    const Row rows[] = {
        {{0.1f, 0.2f, 0.3f}, 5, 0, 0.1f},        // level 0 reads entry 0
        {{0.1f, 0.2f, 0.3f}, 5, 1, 0.2f},        // level k reads entry k
        {{0.1f, 0.2f, 0.3f}, 5, 4, 0.3f},        // past the table: last entry
        {{0.1f, 0.2f, 0.3f}, 5, -2, 0.1f},       // negative: entry 0
        {{0.1f, 0.2f, 0.3f, 0.4f}, 2, 3, 0.3f},  // held to maxLevel first
        {{0.1f, 0.2f}, -1, 1, 0.1f},             // a negative maxLevel reads entry 0
        {{}, 5, 1, -1.0f},                       // empty table
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " max " + std::to_string(row.maxLevel));
        auto definition = std::make_shared<BonusStaticModel>();
        definition->maxLevel = row.maxLevel;
        definition->bonus = row.table;
        const BonusModel model(definition, std::make_shared<FixedLevel>(row.level));
        EXPECT_FLOAT_EQ(model.CurrentBonus(), row.expected);
    }
}

// The model must not remember the level: after the provider moves from 1 to 3, the same model
// reads entry 3, which is 4, instead of entry 1, which is 2.
TEST(BonusModelTest, LevelIsAskedOfTheProviderOnEveryRead) {
    auto definition = std::make_shared<BonusStaticModel>();
    definition->maxLevel = 3;
    definition->bonus = {1, 2, 3, 4};
    auto provider = std::make_shared<FixedLevel>(1);
    const BonusModel model(definition, provider);
    EXPECT_FLOAT_EQ(model.CurrentBonus(), 2);
    provider->level = 3;
    EXPECT_EQ(model.CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(model.CurrentBonus(), 4);
}

TEST(BonusSystemTest, CreateListsAnUnappliedBonusAndUnknownIdsGiveNull) {
    Rig rig;
    rig.definitions->Add("speed", 2, {0.5f, 1.0f, 1.5f});
    EXPECT_EQ(rig.system.Create("missing", std::make_shared<FixedLevel>(0)), nullptr);
    // Two bonuses from one definition are separate objects with their own providers, so levels 1
    // and 2 later yield 1.0 and 1.5. Both are listed at once, yet the log is still empty because
    // nothing has been applied.
    const auto first = rig.system.Create("speed", std::make_shared<FixedLevel>(1));
    const auto second = rig.system.Create("speed", std::make_shared<FixedLevel>(2));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(rig.system.Bonuses().size(), 2u);
    EXPECT_TRUE(rig.applicators->log->lines.empty());

    first->Apply();
    second->Apply();
    // std::to_string writes six decimals, which fixes the form of the numbers in the expected
    // lines.
    EXPECT_EQ(rig.applicators->log->lines,
              (std::vector<std::string>{"apply speed 1.000000", "apply speed 1.500000"}));
    EXPECT_EQ(rig.dispatcher->applied, (std::vector<std::string>{"speed", "speed"}));
}

TEST(BonusSystemTest, RemoveTakesEveryAcceptedBonusOutOfEffectBeforeAnyLeavesTheList) {
    Rig rig;
    rig.definitions->Add("a", 1, {1});
    rig.definitions->Add("b", 1, {1});
    // A null level provider is enough here, as neither Create nor Remove in this test reads the
    // current bonus.
    rig.system.Create("a", nullptr);
    rig.system.Create("b", nullptr);
    rig.system.Create("a", nullptr);

    // A predicate that accepts nothing must leave both the list and the applicators untouched.
    rig.system.Remove([](const BonusController&) { return false; });
    EXPECT_EQ(rig.system.Bonuses().size(), 3u);
    EXPECT_TRUE(rig.applicators->log->lines.empty());

    rig.system.Remove([](const BonusController& b) { return b.Model().Template().id == "a"; });
    // Both lines say "listed": erasing the first "a" before the second was handled would not show
    // here, but erasing either one before its own Remove call would turn its line to "unlisted".
    EXPECT_EQ(rig.applicators->log->lines, (std::vector<std::string>{"remove a listed", "remove a listed"}));
    ASSERT_EQ(rig.system.Bonuses().size(), 1u);
    EXPECT_EQ(rig.system.Bonuses()[0]->Model().Template().id, "b");
    EXPECT_TRUE(rig.dispatcher->applied.empty());  // removal is not reported

    rig.system.Dispose();
    EXPECT_TRUE(rig.system.Bonuses().empty());
}

TEST(BonusInstallerTest, BindsTheSystemOverTheGamesPorts) {
    auto definitions = std::make_shared<Definitions>();
    // With maxLevel 0 and a one-entry table the value is 2 at entry 0, even though the bonus is
    // created below without a level provider.
    definitions->Add("a", 0, {2});
    auto applicators = std::make_shared<ApplicatorFactory>();
    auto dispatcher = std::make_shared<Dispatcher>();
    platform::DiContainer container;
    container.Bind<Secondary::IBonusStaticModelsService>().FromInstance(definitions);
    container.Bind<Secondary::IBonusApplicatorFactory>().FromInstance(applicators);
    container.Bind<Secondary::IBonusEventsListener>().FromInstance(dispatcher);
    wiring::BonusInstaller installer;
    container.Install(installer);
    // The container is finalized after the last binding and before the first resolve.
    container.Finalize();
    const auto system = container.Resolve<Primary::IBonusSystem>();
    ASSERT_TRUE(system);
    system->Create("a", nullptr)->Apply();
    EXPECT_EQ(applicators->log->lines, (std::vector<std::string>{"apply a 2.000000"}));
    EXPECT_EQ(dispatcher->applied, (std::vector<std::string>{"a"}));
}

// The JSON key is "max_level" while the field is maxLevel, so the mapping of names is checked
// along with the values.
TEST(BonusStaticModelTest, ReadsItsGameDataKeys) {
    core::json::JsonSystem json(nullptr);
    const auto model = json.DeserializeObject<BonusStaticModel>(
        R"({"id":"b1","max_level":4,"bonus":[0.5,1.5],"type":"SPEED"})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->id, "b1");
    EXPECT_EQ(model->maxLevel, 4);
    EXPECT_EQ(model->bonus, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(model->type, "SPEED");
}

}  // namespace
}  // namespace modules::bonus
