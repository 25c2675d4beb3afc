/*
 * Drives ScheduleService through three in-memory ports: a type converter, a record store and a
 * listener that keeps what it is told. Times are plain numbers of the form hours times 100 plus
 * minutes, so 900 is nine o'clock and 2400 the end of the day. Records are filled in first,
 * Initialize turns them into entries keyed by type, and the minute, hour and day callbacks then
 * compare the given time with the windows and report changes. The last tests cover the model's
 * pairing of times, the dependency container and the packaged data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "modules/schedule/ScheduleService.h"
#include "modules/wiring/ScheduleInstaller.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace modules::schedule {
namespace {

using Events = std::vector<std::string>;

struct RecordingListener : Secondary::IScheduleEventsListener {
    void OnScheduleStarts(const std::string& type) override { heard.push_back("starts " + type); }
    void OnScheduleEnds(const std::string& type) override { heard.push_back("ends " + type); }
    Events heard;
};

// Type values: 0 none, 1 "open", 2 "closed", 3 "night".
struct NamedTypes : Secondary::IScheduleTypeConverter {
    // Inverts the other conversion by trying the values 1 to 3, so the two cannot drift apart. The
    // call is virtual, so a subclass that renames values changes this lookup as well.
    [[nodiscard]] int ConvertStringToScheduleType(const std::string& type) const override {
        for (int i = 1; i < 4; ++i)
            if (ConvertScheduleTypeToString(i) == type) return i;
        // Both an unmatched name and "unknown" itself end here, because the loop leaves out value
        // 0.
        return 0;
    }
    [[nodiscard]] std::string ConvertScheduleTypeToString(int value) const override {
        static const char* names[] = {"unknown", "open", "closed", "night"};
        // The range test guards the array index: -1 and 4 both give "unknown" instead of reading
        // outside the four names.
        return value >= 0 && value < 4 ? names[value] : "unknown";
    }
};

struct Records : Secondary::IScheduleStaticModelsService {
    // `times` is a flat list of starts and ends in turn: {600, 900, 1800, 2000} means 600 to 900
    // and 1800 to 2000. Nothing is checked here, so duplicate ids or types are stored as given.
    void Add(std::string id, std::string type, std::vector<int> times) {
        auto record = std::make_shared<ScheduleStaticModel>();
        record->id = std::move(id);
        record->type = std::move(type);
        record->scheduleTimes = std::move(times);
        records.push_back(record);
    }
    [[nodiscard]] std::vector<std::string> ScheduleIds() const override {
        std::vector<std::string> ids;
        for (const auto& r : records) ids.push_back(r->id);
        return ids;
    }
    [[nodiscard]] std::shared_ptr<const ScheduleStaticModel> FindScheduleStaticModel(
        const std::string& id) const override {
        for (const auto& r : records)
            if (r->id == id) return r;
        return nullptr;
    }
    // The earliest added record wins when several share a type; the later ones stay reachable by
    // id alone.
    [[nodiscard]] std::shared_ptr<const ScheduleStaticModel> FromType(
        const std::string& type) const override {
        for (const auto& r : records)
            if (r->type == type) return r;
        return nullptr;
    }
    std::vector<std::shared_ptr<ScheduleStaticModel>> records;
};

// The service is built over a store that is still empty. `fill` must therefore run before
// Initialize, which is where the entries are made.
struct Schedules {
    explicit Schedules(const std::function<void(Records&)>& fill) {
        fill(*records);
        service.Initialize({0, 1, 2, 3});
    }
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    // Declared last because members are initialised in declaration order, and this initialiser
    // reads `records` and `listener`.
    ScheduleService service{std::make_shared<NamedTypes>(), records, listener};
};

// Selects which of the service's three elapsed callbacks a step calls.
enum class Clock { Minute, Hour, Day };
struct Step {
    Clock event;
    int time;
    Events expected;
};

// Plays the steps in order on one service, so a window opened by one step is still open for the
// next. `name` only labels failures.
void Refresh(Schedules& s, const std::vector<Step>& steps, const std::string& name) {
    for (const Step& step : steps) {
        // Clearing per step makes `expected` the events of that step alone; an event reported
        // twice in a row would show up as an extra one.
        s.listener->heard.clear();
        switch (step.event) {
            case Clock::Minute:
                s.service.OnGameMinuteElapsed(step.time);
                break;
            case Clock::Hour:
                s.service.OnGameHourElapsed(step.time);
                break;
            case Clock::Day:
                s.service.OnGameDayElapsed(step.time);
                break;
        }
        EXPECT_EQ(s.listener->heard, step.expected) << name << " at " << step.time;
    }
}

TEST(ScheduleServiceTest, RefreshesReportEachWindowStartAndEndOnce) {
    struct Case {
        const char* name;
        std::vector<int> times;
        std::vector<Step> steps;
    };
    // Each case gets a fresh service. A start counts from its own time and an end too: 900 starts
    // and 2100 ends. Only the time given is looked at, so jumping from 800 to 2200 reports nothing
    // for a window of 900 to 2100. A day refresh forgets what was open, which is why two day
    // refreshes at 0 in a row both report a start for the window 0 to 600.
    const std::vector<Case> cases = {
        {"day window",
         {900, 2100},
         {{Clock::Minute, 859, {}},
          {Clock::Hour, 900, {"starts open"}},
          {Clock::Minute, 901, {}},
          {Clock::Minute, 2059, {}},
          {Clock::Hour, 2100, {"ends open"}},
          {Clock::Minute, 2101, {}}}},
        {"window ending at midnight",
         {2100, 2400},
         {{Clock::Hour, 2100, {"starts open"}},
          {Clock::Minute, 2359, {}},
          {Clock::Day, 0, {}},  // dropped without an end
          {Clock::Hour, 100, {}},
          {Clock::Hour, 2100, {"starts open"}}}},
        {"window from midnight",
         {0, 600},
         {{Clock::Day, 0, {"starts open"}},
          {Clock::Hour, 600, {"ends open"}},
          {Clock::Day, 0, {"starts open"}},
          {Clock::Day, 0, {"starts open"}}}},
        {"skipped window", {900, 2100}, {{Clock::Hour, 800, {}}, {Clock::Hour, 2200, {}}}},
        {"two windows",
         {600, 900, 1800, 2000},
         {{Clock::Hour, 700, {"starts open"}},
          {Clock::Hour, 1000, {"ends open"}},
          {Clock::Hour, 1900, {"starts open"}}}},
    };
    for (const Case& c : cases) {
        Schedules s([&](Records& r) { r.Add("open_hours", "open", c.times); });
        Refresh(s, c.steps, c.name);
    }
}

TEST(ScheduleServiceTest, EveryTypeIsRefreshedInMapOrder) {
    Schedules s([](Records& r) {
        r.Add("open", "open", {900, 2100});
        r.Add("closed", "closed", {0, 900, 2100, 2400});
    });
    // At 900 one window ends as another starts. "closed" is reported before "open" although "open"
    // was added and looked up first, so the order is that of the entry map's keys, whatever the
    // kind of change.
    Refresh(s,
            {{Clock::Day, 0, {"starts closed"}},
             {Clock::Hour, 900, {"ends closed", "starts open"}},
             {Clock::Hour, 2100, {"starts closed", "ends open"}}},
            "open and closed");
}

TEST(ScheduleServiceTest, MarginsWidenWindowsAsPlainNumbers) {
    Schedules s([](Records& r) { r.Add("open", "open", {900, 2100}); });
    struct Row {
        int time, pre, post;
        bool active;
    };
    // Margins are added to the numbers, not to clock time: 900 - 60 is 840, so 840 and 845 are
    // inside and 830 is not, although the clock stands at only 30 minutes before nine. The start
    // is included and the end is not: with a margin of 30 the end is 2130, so 2129 is inside and
    // 2130 outside.
    for (const Row& row : {Row{845, 60, 0, true}, Row{830, 60, 0, false}, Row{840, 60, 0, true},
                           Row{899, 0, 0, false}, Row{900, 0, 0, true}, Row{2059, 0, 0, true},
                           Row{2100, 0, 0, false}, Row{2129, 0, 30, true}, Row{2130, 0, 30, false}}) {
        EXPECT_EQ(s.service.IsScheduleEventActive("open", row.time, row.pre, row.post), row.active)
            << row.time << " -" << row.pre << " +" << row.post;
    }
    EXPECT_TRUE(s.service.IsScheduleEventActive("open", 1200));
    EXPECT_FALSE(s.service.IsScheduleEventActive("open", 2100));
    // A type without an entry is inactive however wide the margins are.
    EXPECT_FALSE(s.service.IsScheduleEventActive("closed", 1200, 2400, 2400));
}

TEST(ScheduleServiceTest, InitializeMakesOneEntryPerTypeThatHasARecord) {
    Schedules s([](Records& r) {
        r.Add("night_a", "night", {0, 500});
        r.Add("open", "open", {900, 2100});
        r.Add("unknown", "unknown", {0, 2400});  // value 0 is never looked up
    });
    // "closed" has no record; "night" is looked up twice, by value 3 and by the repeated value below.
    s.service.Initialize({0, 1, 2, 3, 3});
    // The fixture already called Initialize once, so a count of two also shows that a second call
    // does not pile up entries.
    const auto& entries = s.service.ScheduleEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("night")->id(), "night_a");
    EXPECT_EQ(entries.at("open")->scheduleTimes, (std::vector<ScheduleTime>{{900, 2100}}));

    // Must exist before the lookup, since the message is checked in what it captured.
    platform::LogCapture log;
    EXPECT_EQ(s.service.GetScheduleModel("closed"), nullptr);
    EXPECT_TRUE(log.Contains("#Schedule# Entry key closed was not found in Schedule dictionary"));
    EXPECT_NE(s.service.GetScheduleModel("open"), nullptr);

    // After Dispose a query simply answers false, just as for a type that never had a record.
    s.service.Dispose();
    EXPECT_TRUE(s.service.ScheduleEntries().empty());
    EXPECT_FALSE(s.service.IsScheduleEventActive("open", 1200));
}

TEST(ScheduleServiceTest, RecordsSharingATypeGiveTheFirstLookedUpRecord) {
    // The converter names values 1 and 3 alike here, so both find the "open" record of FromType.
    struct AliasTypes : NamedTypes {
        [[nodiscard]] std::string ConvertScheduleTypeToString(int value) const override {
            return value == 3 ? "open" : NamedTypes::ConvertScheduleTypeToString(value);
        }
    };
    auto records = std::make_shared<Records>();
    records->Add("open_a", "open", {900, 2100});
    records->Add("open_b", "open", {1000, 1100});
    ScheduleService service(std::make_shared<AliasTypes>(), records, nullptr);
    // Value 3 is looked up first, gets the name "open" and finds "open_a"; value 1 then leads to
    // the same key. "open_b" is never reached because FromType stops at the first match.
    service.Initialize({3, 1});
    ASSERT_EQ(service.ScheduleEntries().size(), 1u);
    EXPECT_EQ(service.ScheduleEntries().at("open")->id(), "open_a");
    service.OnGameHourElapsed(900);  // no listener: nothing to report to, nothing fails
}

TEST(ScheduleServiceTest, AnUnpairedLastTimeIsIgnoredWithOneLine) {
    auto record = std::make_shared<ScheduleStaticModel>();
    record->id = "odd";
    record->type = "open";
    record->scheduleTimes = {900, 1200, 1300};
    platform::LogCapture log;
    const ScheduleModel model(record);
    // 900 and 1200 form a window; 1300 has no partner and is dropped without losing the pair
    // before it. The error line carries the record's id so that the faulty data can be found.
    EXPECT_EQ(model.scheduleTimes, (std::vector<ScheduleTime>{{900, 1200}}));
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("odd"));

    // A single time leaves no window at all, which is an empty list and not a failure.
    record->scheduleTimes = {900};
    EXPECT_TRUE(ScheduleModel(record).scheduleTimes.empty());
}

TEST(ScheduleServiceTest, InstallerBindsOneServiceOverTheGamePorts) {
    platform::DiContainer container;
    auto records = std::make_shared<Records>();
    records->Add("open", "open", {900, 2100});
    auto listener = std::make_shared<RecordingListener>();
    container.Bind<Secondary::IScheduleTypeConverter>().FromInstance(std::make_shared<NamedTypes>());
    container.Bind<Secondary::IScheduleStaticModelsService>().FromInstance(records);
    container.Bind<Secondary::IScheduleEventsListener>().FromInstance(listener);
    wiring::ScheduleInstaller installer;
    installer.InstallBindings(container);

    const auto service = container.Resolve<Primary::IScheduleService>();
    ASSERT_NE(service, nullptr);
    // Resolving twice must give the same object; otherwise one user could initialise a service
    // that another never sees.
    EXPECT_EQ(container.Resolve<Primary::IScheduleService>(), service);
    service->Initialize({1});
    // The event reaching `listener` shows that the service was built with the bound instances.
    service->OnGameHourElapsed(900);
    EXPECT_EQ(listener->heard, Events{"starts open"});
}

TEST(ScheduleStaticModelTest, PackagedGameDataHoldsTheOpenAndClosedSchedules) {
    const auto text = platform::Resources::LoadText("gamedata/salon_gamedata_1.json");
    ASSERT_TRUE(text);
    // Copied by value on purpose: `at` returns a reference into the parsed document, which is a
    // temporary gone at the end of this statement.
    const auto table = nlohmann::ordered_json::parse(*text).at("gameData").at("schedules");
    core::json::JsonSystem json(nullptr);
    auto records = std::make_shared<Records>();
    for (const auto& [id, record] : table.items()) {
        // The record is turned back into text because the deserialiser takes a string.
        const auto model = json.DeserializeObject<ScheduleStaticModel>(record.dump());
        ASSERT_TRUE(model) << id;
        EXPECT_EQ(model->id, id);
        records->records.push_back(model);
    }
    ScheduleService service(std::make_shared<NamedTypes>(), records, nullptr);
    service.Initialize({0, 1, 2});
    ASSERT_EQ(service.ScheduleEntries().size(), 2u);
    // The two schedules must complement each other: at each sampled time exactly one is active.
    // The samples sit on both sides of the changes at 900 and 2100.
    for (const int t : {0, 859, 900, 2059, 2100, 2359}) {
        EXPECT_NE(service.IsScheduleEventActive("open", t), service.IsScheduleEventActive("closed", t)) << t;
    }
    // The loop would also pass with the two schedules swapped; this fixes which one is open.
    EXPECT_TRUE(service.IsScheduleEventActive("open", 900));
}

}  // namespace
}  // namespace modules::schedule
