// The salon's reminders on leaving the game: which are scheduled against the paid time away, and the
// estimate of when the reputation reaches the next chapter or style.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "modules/away/Primary/IAwayService.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/ScheduleModel.h"
#include "modules/time/TimeService.h"
#include "platform/log/LogCapture.h"
#include "salon/game/notifications/INotificationsHelper.h"
#include "salon/game/notifications/VeskoNotificationGenerator.h"
#include "salon/game/notifications/VeskoNotificationsHelper.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/FinancialSummaryService.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleModel.h"
#include "salon/rules/styles/StyleStaticModel.h"
#include "services/notifications/LocalPushNotificationApi.h"
#include "services/notifications/NotificationsRig.h"

namespace salon::game::notifications {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Knows one schedule, "open", and returns null for other types. It also returns null for "open"
// until SetOpen has been called.
class NoticeFakeSchedule : public modules::schedule::Primary::IScheduleService {
  public:
    std::shared_ptr<modules::schedule::ScheduleModel> open;
    // Replaces the whole model with one that has a single window. The helper holds the schedule
    // service and not the model, so this may be called after the helper is built.
    void SetOpen(int start, int end) {
        auto record = std::make_shared<modules::schedule::ScheduleStaticModel>();
        record->id = "open";
        open = std::make_shared<modules::schedule::ScheduleModel>(
            record, std::vector<modules::schedule::ScheduleTime>{{start, end}});
    }
    void Initialize(const std::vector<int>&) override {}
    void Dispose() override {}
    void OnGameMinuteElapsed(int) override {}
    void OnGameHourElapsed(int) override {}
    void OnGameDayElapsed(int) override {}
    bool IsScheduleEventActive(const std::string&, int) const override { return true; }
    bool IsScheduleEventActive(const std::string&, int, int, int) const override { return true; }
    std::shared_ptr<modules::schedule::ScheduleModel> GetScheduleModel(
        const std::string& type) const override {
        return type == "open" ? open : nullptr;
    }
    const Entries& ScheduleEntries() const override { return entries; }
    Entries entries;
};

// Only `reputation` can be set. Adding and spending do nothing, so the amount a test sets stays as
// it is throughout the estimate.
class NoticeFakeCurrencies : public rules::ICurrencyService {
  public:
    int reputation = 0;
    double MoneyAmount() const override { return 0; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return reputation; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double, const std::string&, rules::eCurrencyConcept) override {}
    void SpendMoney(double, const std::string&, rules::eCurrencyConcept) override {}
    bool CanAffordMoneyPrice(double) const override { return true; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return true; }
    void AddReputation(int, const std::string&, rules::eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return true; }
    void Save() override {}
    void Load() override {}
};

// Both Find methods come back empty, so the styles a test adds can be seen only through Styles().
class NoticeFakeStyles : public rules::IStylesSystem {
  public:
    const StyleMap& Styles() const override { return styles; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<rules::StyleController> Find(rules::eStyleType, const std::string&) const override {
        return nullptr;
    }
    StyleList Find(rules::eStyleType, const Filter&) const override { return {}; }
    void TrySendNewStyleAvailableEvent() override {}
    void SetStyleChecked(const rules::StyleController&, bool) override {}
    bool IsStyleChecked(const rules::StyleController&) const override { return false; }
    // A style at `level` whose levels need `needed` reputation each, from level 0.
    void Add(rules::eStyleType type, const std::string& id, int level, std::vector<int> needed) {
        auto record = std::make_shared<rules::StyleStaticModel>();
        record->id = id;
        // The size has to be read before the next line moves the vector away; after the move it
        // could no longer be relied on.
        record->maxLevel = static_cast<int>(needed.size());
        record->neededReputation = std::move(needed);
        auto model = std::make_shared<rules::StyleModel>(record);
        // The tests pass -1 for a style still locked and 0 or more for one already unlocked.
        model->SetLevel(level);
        styles[type].push_back(
            std::make_shared<rules::StyleController>(nullptr, nullptr, nullptr, nullptr, model));
    }
    StyleMap styles;
};

// The game clock with its default settings: 15 real seconds a game hour.
std::shared_ptr<modules::time::TimeService> DefaultClock() {
    modules::time::TimeService::Ports ports;
    ports.settings = std::make_shared<modules::time::TimeServiceSettings>();
    return std::make_shared<modules::time::TimeService>(std::move(ports));
}

// The estimate's services: the default clock (15 real seconds a game hour), a 12-hour "open" window and a
// best day earning `bestReputation`.
struct HelperRig {
    std::shared_ptr<rules::FinancialSummaryService> summary =
        std::make_shared<rules::FinancialSummaryService>();
    std::shared_ptr<NoticeFakeCurrencies> currencies = std::make_shared<NoticeFakeCurrencies>();
    std::shared_ptr<NoticeFakeStyles> styles = std::make_shared<NoticeFakeStyles>();
    std::shared_ptr<NoticeFakeSchedule> schedule = std::make_shared<NoticeFakeSchedule>();
    std::shared_ptr<modules::time::TimeService> clock = DefaultClock();
    // Declared last because members are initialized in order of declaration, and this initializer
    // copies the pointers above. The helper shares those objects with the rig, so changing the
    // reputation or adding styles later still affects its answers.
    VeskoNotificationsHelper helper{VeskoNotificationsHelper::Ports{.financialSummaryService = summary,
                                                                    .currencyService = currencies,
                                                                    .storySystem = nullptr,
                                                                    .stylesSystem = styles,
                                                                    .timeService = clock,
                                                                    .scheduleService = schedule}};

    explicit HelperRig(int bestReputation, bool hasBestDay = true) {
        // The window runs from 9:00 to 21:00, the twelve hours mentioned above. It is set after
        // the helper was built, which works because both hold the same schedule object.
        schedule->SetOpen(900, 2100);
        rules::FinancialSummaryPersistentModel saved;
        // Without a best day the record stays null, which is a different case from a best day that
        // earned 0. The table below tries both, and each gives an estimate of 0.
        if (hasBestDay) {
            saved.maxRecordDaySummary = std::make_shared<rules::DailySummary>();
            saved.maxRecordDaySummary->reputationWon = bestReputation;
        }
        summary->Load(saved);
    }
};

TEST(VeskoNotificationsHelperTest, TheEstimateToReachAGoal) {
    // Two results are easy to confuse. Zero means there is no estimate, because the goal is behind
    // or nothing is earned, while a real estimate below 300 s is raised to 300. With 100
    // reputation, goal 99 therefore gives 0 but goal 100 gives 300.
    const struct Case {
        const char* what;
        int bestReputation;
        bool hasBestDay;
        int reputation;
        int goal;
        int seconds;
    } cases[] = {
        {"a goal already passed", 120, true, 100, 99, 0},
        {"a goal just reached: the minimum", 120, true, 100, 100, 300},
        {"30 to go at 3 a slot: 150 s, raised to the minimum", 120, true, 100, 130, 300},
        {"300 to go at 3 a slot: 1500 s", 120, true, 100, 400, 1500},
        {"a fraction of a second rounds up: 121 / 6 x 15", 240, true, 0, 121, 303},
        {"nothing earned on the best day", 0, true, 0, 400, 0},
        {"no best day", 120, false, 0, 400, 0},
        {"a pace below one a slot: the minimum", 10, true, 0, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, since the best day is loaded in the constructor.
        HelperRig rig(c.bestReputation, c.hasBestDay);
        rig.currencies->reputation = c.reputation;
        // The fraction is kept until the end. A best day of 240 earns 6 a slot, so 121 to go take
        // 20.17 slots, which at 15 s each is 302.5 s, rounded up to 303. Rounding the slots first
        // would give 21 x 15 = 315.
        EXPECT_EQ(rig.helper.GetEstimateToReach(c.goal), c.seconds);
    }
}

TEST(VeskoNotificationsHelperTest, TheNextStyleIsTheCheapestStillLocked) {
    HelperRig rig(120);
    // The amount held does two jobs here. It drops the locked style needing only 80, and it is the
    // starting point of the time estimate: from 100 to 300 at 3 a slot is 66.67 slots, or 1000 s.
    // Counting whole slots would give 1005.
    rig.currencies->reputation = 100;
    rig.styles->Add(rules::eStyleType::Hair, "H_EXPENSIVE", -1, {500, 900});
    rig.styles->Add(rules::eStyleType::Hair, "H_UNLOCKED", 0, {50, 200});  // already unlocked
    // Added before H_CHEAP with the same need of 300, so the order expected below cannot come from
    // the order of adding.
    rig.styles->Add(rules::eStyleType::Beard, "B_CHEAP", -1, {300});
    rig.styles->Add(rules::eStyleType::Beard, "B_AFFORDED", -1, {80});  // its reputation is reached
    rig.styles->Add(rules::eStyleType::Hair, "H_CHEAP", -1, {300});
    // The list should leave out the unlocked style and the one already within reach, which leaves
    // three of the five added.
    const auto locked = rig.helper.LockedStyles();
    std::vector<std::string> order;
    for (const auto& entry : locked) order.push_back(entry.style->ID());
    EXPECT_EQ(order, (std::vector<std::string>{"H_CHEAP", "B_CHEAP", "H_EXPENSIVE"}))
        << "sorted by the reputation needed, hair first among equals";
    // Goal 300: 200 to go at 3 an hour-slot, 15 s a game hour.
    EXPECT_EQ(rig.helper.GetTimeForNewStyle(), 1000);
    EXPECT_EQ(rig.helper.GetTimeForNewChapter(), 0) << "without a story system there is no chapter";

    // The only style here is unlocked, so there is no goal to estimate and the answer is 0, not
    // the 300 s minimum.
    HelperRig none(120);
    none.styles->Add(rules::eStyleType::Hair, "H_UNLOCKED", 1, {50, 200});
    EXPECT_EQ(none.helper.GetTimeForNewStyle(), 0);
}

// Only the limit can be set, in seconds. The two methods that calculate time away return 0, so a
// reminder timed by them would be due at once and not at the hours expected below.
class NoticeFakeAway : public modules::away::Primary::IAwayService {
  public:
    int limit = 0;
    void Initialize() override {}
    void Dispose() override {}
    int CalculateRealTimeAway() override { return 0; }
    int CalculateLimitedTimeAway() override { return 0; }
    int CalculateTimeAwayLimit() override { return limit; }
    std::shared_ptr<modules::away::Secondary::IAwaySimulationResult> SimulateGame(int) override {
        return nullptr;
    }
};

// Gives the generator fixed estimates in seconds, so its choice of reminders is tested apart from
// the arithmetic of the real helper. An estimate left at 0 is expected to bring no reminder.
class NoticeFakeHelper : public INotificationsHelper {
  public:
    int chapter = 0;
    int style = 0;
    int GetTimeForNewChapter() override { return chapter; }
    int GetTimeForNewStyle() override { return style; }
};

// The notification component and the salon's generator in one scene, the device at 10:00 local time.
struct GeneratorRig : notificationstest::NotificationsRig {
    std::shared_ptr<NoticeFakeAway> away = std::make_shared<NoticeFakeAway>();
    std::shared_ptr<NoticeFakeHelper> estimates = std::make_shared<NoticeFakeHelper>();
    platform::DiContainer salon{&scene};
    platform::Ref<services::notifications::LocalPushNotificationApi> api =
        rig.engine.world()
            .CreateGameObject("Notifications")
            ->AddComponent<services::notifications::LocalPushNotificationApi>();
    platform::Ref<VeskoNotificationGenerator> generator =
        rig.engine.world().CreateGameObject("SalonNotifications")->AddComponent<VeskoNotificationGenerator>();

    GeneratorRig() {
        // The flag is static and outlives the rig, so it is cleared here and again in the
        // destructor. Otherwise a departure in one case could carry over into the next case or
        // another test.
        services::notifications::LocalPushNotificationApi::SetNotificationsSent(false);
        // With a zero offset and the clock fixed at 10:00, expected times are plain sums: a delay
        // of 4 x 3600 s is delivered at 14:00.
        clock->SetLocalUtcOffset(TimeSpan::FromHours(0));
        clock->SetLocalNow(DateTime(2024, 3, 10, 10, 0));
        // All bindings go in before Finalize, and only then are the two components injected, since
        // the generator needs the away service and the estimates bound above.
        api->InstallBindings(salon);
        salon.Bind<modules::away::Primary::IAwayService>().FromInstance(away);
        salon.Bind<INotificationsHelper>().FromInstance(estimates);
        salon.Finalize();
        salon.Inject(api);
        salon.Inject(generator);
        // Runs one frame with both components injected, before a test takes the focus away.
        rig.Frame();
    }
    ~GeneratorRig() { services::notifications::LocalPushNotificationApi::SetNotificationsSent(false); }

    // The generated notifications scheduled on leaving: tracking data, title and local delivery time.
    std::vector<std::string> LeaveAndRead() {
        // Losing the focus is how leaving the game is simulated. The notifications scheduled in
        // response are then read from the manager's pending list, in the order they stand there.
        rig.engine.application().SetFocus(false);
        std::vector<std::string> lines;
        for (const auto& n : manager().pending) {
            // Entries without tracking data are passed over, so the lines hold only notifications
            // that carry it.
            if (n.data.empty()) continue;
            // "14:00" and its terminator take 6 bytes, and snprintf cuts off anything beyond the
            // 16 given.
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d", n.deliveryTime.Hour(), n.deliveryTime.Minute());
            lines.push_back(n.data + " | " + n.title + " | " + time);
        }
        return lines;
    }
};

TEST(VeskoNotificationGeneratorTest, LeavingSchedulesTheRemindersDueBeforeTheShopCloses) {
    // The time limit decides which reminders survive. In the first case the chapter is due after 5
    // hours and the limit is 4, so only the closing reminder is left. In the second the style is
    // due after exactly 4 hours and is kept, so the limit itself still counts as in time.
    const struct Case {
        const char* what;
        int limit;
        int chapter;
        int style;
        std::vector<std::string> expected;
    } cases[] = {
        {"a chapter due after the shop closes",
         4 * 3600,
         5 * 3600,
         0,
         {"{\"TrackingType\":\"ZEZUVIDER_CLOSED\"} | Your salon has closed for the day | 14:00"}},
        {"both due before the shop closes",
         4 * 3600,
         3600,
         4 * 3600,
         {"{\"TrackingType\":\"ZEZUVIDER_CLOSED\"} | Your salon has closed for the day | 14:00",
          "{\"TrackingType\":\"ZEZUVIDER_CHAPTER\"} | A new chapter awaits | 11:00",
          "{\"TrackingType\":\"ZEZUVIDER_CUT\"} | A new style is ready | 14:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so notifications pending from the previous case cannot mix with
        // these.
        GeneratorRig r;
        r.away->limit = c.limit;
        r.estimates->chapter = c.chapter;
        r.estimates->style = c.style;
        // Leaving comes first because it makes the generator produce its list; the checks below
        // read that list afterwards.
        EXPECT_EQ(r.LeaveAndRead(), c.expected);
        // Calling front() on an empty vector is undefined, so an empty list has to stop the test
        // here.
        ASSERT_FALSE(r.generator->pendingNotifications().empty());
        EXPECT_EQ(r.generator->pendingNotifications().front().tickerText,
                  "Your stylists have stopped earning. Come back to collect and open again!");
        EXPECT_EQ(r.generator->pendingNotifications().front().dictionaryId, -1);
    }
}

TEST(VeskoNotificationGeneratorTest, WithoutTheSalonsServicesNothingIsGenerated) {
    // Created before the components so that it is already listening when the generator reports the
    // failure.
    platform::LogCapture log;
    notificationstest::NotificationsRig r;
    const auto generator = r.rig.engine.world()
                               .CreateGameObject("SalonNotifications")
                               ->AddComponent<VeskoNotificationGenerator>();
    // The scene is injected without the away service or the estimates that GeneratorRig binds. The
    // generator is expected to log the failed resolution and return an empty list, not to throw.
    r.scene.Inject(generator);
    EXPECT_TRUE(generator->GenerateNotifications().empty());
    EXPECT_TRUE(log.ContainsSubstring(
        "Aborting push notifications register. Error resolving dependencies for Notifications: "));
}

}  // namespace
}  // namespace salon::game::notifications
