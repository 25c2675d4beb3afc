/*
 * Checks the int, double and float tables of StatisticsSystem, the notifications their writes
 * send, and how they are saved and restored. Writes go straight to the live tables and the
 * listener; Save hands a record to the persistence port, and Initialize replaces the tables with
 * whatever that port holds. The in-memory port makes both directions visible to the tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/statistics/StatisticsSystem.h"

namespace modules::statistics {
namespace {

struct RecordingListener : Secondary::IStatisticsEventsListener {
    void OnStatisticIntValueChanged(const std::string& id, int value) override {
        heard.push_back("int " + id + "=" + std::to_string(value));
    }
    void OnStatisticDoubleValueChanged(const std::string& id, double value) override {
        heard.push_back("double " + id + "=" + std::to_string(value));
    }
    void OnStatisticFloatValueChanged(const std::string& id, float value) override {
        heard.push_back("float " + id + "=" + std::to_string(value));
    }
    std::vector<std::string> heard;
};

// Holds a single record in memory. Setting `stored` directly plays the part of an earlier
// session's save, and null means that nothing was saved.
struct MemoryPersistence : Secondary::IStatisticsPersistentDataService {
    std::shared_ptr<const StatisticsSaveModel> LoadStatisticsPersistenceData() override { return stored; }
    void SaveStatisticsPersistentData(std::shared_ptr<StatisticsSaveModel> saveModel) override {
        stored = std::move(saveModel);
    }
    std::shared_ptr<const StatisticsSaveModel> stored;
};

// The two ports are declared before `system`, whose initialiser copies their pointers.
struct Store {
    std::shared_ptr<MemoryPersistence> persistence = std::make_shared<MemoryPersistence>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    StatisticsSystem system{persistence, listener};
};

TEST(StatisticsSystemTest, AddCreatesThenSumsAndTheListenerHearsEachStoredValue) {
    Store s;
    s.system.AddInt("A", 3);
    s.system.AddInt("A", 4);
    s.system.SetInt("B", 5);
    s.system.SetInt("B", 5);  // unchanged values are reported too
    EXPECT_EQ(s.system.GetInt("A"), 7);
    // The listener gets the resulting total and not the amount added: 3 and then 4 give 3 and 7.
    EXPECT_EQ(s.listener->heard, (std::vector<std::string>{"int A=3", "int A=7", "int B=5", "int B=5"}));
}

TEST(StatisticsSystemTest, EachTypeIsItsOwnTableAndAbsentIdsReadZero) {
    Store s;
    s.system.SetDouble("A", 1.5);
    s.system.SetInt("A", 2);
    s.system.AddFloat("F", 0.25f);
    // The id "A" is held as a double and as an int at once, and neither write touches the other.
    EXPECT_EQ(s.system.GetDouble("A"), 1.5);
    EXPECT_EQ(s.system.GetInt("A"), 2);
    // "A" exists in two other tables, yet the float table has no such id and gives zero.
    EXPECT_EQ(s.system.GetFloat("A"), 0.0f);
    EXPECT_EQ(s.system.GetInt("F"), 0);
    EXPECT_EQ(s.system.GetFloat("F"), 0.25f);
}

TEST(StatisticsSystemTest, IntegerSumsHoldAtTheIntLimits) {
    Store s;
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    s.system.SetInt("up", kMax - 1);
    // Four past the limit: the sum stops at the largest int, where plain int addition would be
    // undefined behaviour. The negative case below stops at the smallest in the same way.
    s.system.AddInt("up", 5);
    s.system.SetInt("down", kMin + 1);
    s.system.AddInt("down", -5);
    EXPECT_EQ(s.system.GetInt("up"), kMax);
    EXPECT_EQ(s.system.GetInt("down"), kMin);
}

TEST(StatisticsSystemTest, SavedRecordIsACopyThatLaterWritesLeaveAlone) {
    Store s;
    s.system.AddInt("A", 1);
    s.system.Save();
    s.system.AddInt("A", 1);
    ASSERT_TRUE(s.persistence->stored);
    // The live value moved on to 2 after the save. If the record shared its tables with the
    // system, this would read 2 as well.
    EXPECT_EQ(s.persistence->stored->intValues.at("A"), 1);
    EXPECT_EQ(s.system.GetInt("A"), 2);
}

TEST(StatisticsSystemTest, InitializeDiscardsChangesAndRestoresTheSaveSilently) {
    Store s;
    auto saved = std::make_shared<StatisticsSaveModel>();
    saved->intValues["clients"] = 9;
    saved->doubleValues["money"] = 12.5;
    s.persistence->stored = saved;
    s.system.SetInt("clients", 1);
    s.system.SetInt("other", 1);
    // Forgets the two writes above, so that the check below sees only what Initialize sends.
    s.listener->heard.clear();

    s.system.Initialize();
    EXPECT_EQ(s.system.GetInt("clients"), 9);
    // "other" is not in the save, so it is gone: restoring replaces the tables and does not merge
    // into them.
    EXPECT_EQ(s.system.GetInt("other"), 0);
    EXPECT_EQ(s.system.GetDouble("money"), 12.5);
    EXPECT_TRUE(s.listener->heard.empty());

    s.persistence->stored = nullptr;  // a save without statistics
    s.system.Initialize();
    EXPECT_EQ(s.system.GetInt("clients"), 0);
}

TEST(StatisticsSystemTest, SaveRecordKeepsTablesTypesAndOrderThroughJson) {
    Store s;
    s.system.AddInt("zeta", 2);
    s.system.AddInt("alpha", 1);
    // Large with a half at the end: a double holds it exactly, while passing through a float would
    // lose the half.
    s.system.SetDouble("money", 1e12 + 0.5);
    s.system.SetFloat("ratio", 0.1f);
    core::json::JsonSystem json(nullptr);
    const auto text = json.SerializeObject(*s.system.GetSaveModel());
    ASSERT_TRUE(text);
    // "zeta" was added first and must be written first; a table sorted by key would put "alpha" in
    // front. The 35 characters end just inside the next member's name, which shows that the int
    // table comes first.
    EXPECT_EQ(text->substr(0, 35), R"({"intValues":{"zeta":2,"alpha":1},")");

    auto read = json.DeserializeObject<StatisticsSaveModel>(*text);
    ASSERT_TRUE(read);
    s.persistence->stored = read;
    s.system.Initialize();
    EXPECT_EQ(s.system.GetInt("zeta"), 2);
    EXPECT_EQ(s.system.GetDouble("money"), 1e12 + 0.5);
    EXPECT_EQ(s.system.GetFloat("ratio"), 0.1f);
    EXPECT_EQ(read->intValues.begin()->first, "zeta");

    // A record without tables reads as empty tables.
    auto empty = json.DeserializeObject<StatisticsSaveModel>("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->intValues.empty());
}

}  // namespace
}  // namespace modules::statistics
