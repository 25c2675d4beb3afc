/*
 * Ticks build jobs by hand and checks their clock, their speed table and the exact lines a
 * listener hears. A job is made from a factor table and a duration in seconds, optionally with a
 * listener and a bonus provider, and needs StartJob or Load before Tick moves it. Elapsed time
 * counts work, so one second of Tick adds the current factor, while Duration and RemainingDuration
 * give real seconds at that factor. The listener turns callbacks into short texts, so content and
 * order are compared together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/zones/BuildJobController.h"

namespace modules::zones {
namespace {

using Lines = std::vector<std::string>;

// The test shares ownership of this listener with the job, so the lines stay readable after the
// job lets go of it at the finish.
struct RecordingListener : Secondary::IBuildJobListener {
    void OnBuildJobStarted() override { heard.push_back("started"); }
    void OnBuildJobUpdated(float progress) override {
        // std::to_string prints six decimals, so four characters leave two of them, cut off and
        // not rounded: 0.756 would read 0.75.
        heard.push_back("updated " + std::to_string(progress).substr(0, 4));
    }
    void OnBuildJobSpeedChanged(int level) override { heard.push_back("speed " + std::to_string(level)); }
    void OnBuildJobFinished() override { heard.push_back("finished"); }
    Lines heard;
};

// The job multiplies this value into the table's factor: factor 2 with bonus 0.5 runs at 1.
struct FixedBonus : Secondary::IBuildJobBonusProvider {
    explicit FixedBonus(float b) : bonus(b) {}
    float Bonus() const override { return bonus; }
    float bonus;
};

TEST(BuildJobControllerTest, SpeedLevelsScaleTheRealDuration) {
    auto listener = std::make_shared<RecordingListener>();
    // Levels 0, 1 and 2 index the table, so two speed-ups reach factor 4 and 60 s of work take 60
    // / 4 = 15 real seconds.
    BuildJobController job({1, 2, 4}, 60, listener);
    job.StartJob();
    job.SpeedUp();
    job.SpeedUp();
    EXPECT_EQ(job.SpeedLevel(), 2);
    EXPECT_FLOAT_EQ(job.Duration(), 15);
    // Five seconds at factor 4 do 20 s of work; the 40 s left take 10 real seconds.
    for (int i = 0; i < 5; ++i) job.Tick(1.0f);
    EXPECT_FLOAT_EQ(job.TimeElapsed(), 20);
    EXPECT_FLOAT_EQ(job.RemainingDuration(), 10);
    EXPECT_FLOAT_EQ(job.OriginalDuration(), 60);
    // The first three lines are picked out one by one because the ticks above have already added
    // progress lines behind them.
    EXPECT_EQ(listener->heard[0], "started");
    EXPECT_EQ(listener->heard[1], "speed 1");
    EXPECT_EQ(listener->heard[2], "speed 2");
}

TEST(BuildJobControllerTest, SpeedLevelIsHeldToTheTableAndReportedEvenWhenUnchanged) {
    auto listener = std::make_shared<RecordingListener>();
    BuildJobController job({1, 2}, 10, listener);
    // Down from level 0 stays at 0, 5 is cut to the last index 1, and up from there stays at 1:
    // three calls, three reports.
    job.SpeedDown();  // not running: the level still changes and is reported
    job.SetSpeedLevel(5);
    job.SpeedUp();
    EXPECT_EQ(listener->heard, (Lines{"speed 0", "speed 1", "speed 1"}));
    job.SetSpeedLevelSilently(7);  // unchecked: reads as the nearest entry
    EXPECT_FLOAT_EQ(job.SpeedFactor(), 2);
}

TEST(BuildJobControllerTest, TheTickThatReachesTheDurationFinishesWithoutAnUpdate) {
    auto listener = std::make_shared<RecordingListener>();
    BuildJobController job({1}, 2, listener);
    job.StartJob();
    // 1.5 of 2 s reports 0.75. The next tick brings the total to 2.5, past the duration, and
    // reports the finish in place of an update.
    job.Tick(1.5f);
    job.Tick(1.0f);
    job.Tick(1.0f);  // no longer working
    EXPECT_EQ(listener->heard, (Lines{"started", "updated 0.75", "finished"}));
    EXPECT_FALSE(job.IsWorking());
    EXPECT_EQ(job.SpeedLevel(), 0);
    job.SpeedUp();  // the listener was dropped at the finish
    EXPECT_EQ(listener->heard.size(), 3u);
}

TEST(BuildJobControllerTest, FactorsBonusAndDegenerateTables) {
    struct Row {
        const char* name;
        std::vector<float> factors;
        float bonus;  // 0: no provider
        float expectedFactor;
        float expectedDuration;  // of a 10 s job
    };
    // One second of ticking does as much work as the factor, so expectedFactor also serves as the
    // elapsed time. At factor 0 no finite real duration exists, so Duration gives the plain 10 s
    // and the tick adds nothing. Factor 4 gives 10 / 4 = 2.5.
    const Row rows[] = {
        {"bonus halves factor 2", {2}, 0.5f, 1, 10},
        {"factor 0 keeps the work duration", {0, 1}, 0, 0, 10},
        {"no provider", {4}, 0, 4, 2.5f},
        {"empty table runs at normal speed", {}, 0, 1, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BuildJobController job(row.factors, 10, {},
                               row.bonus > 0 ? std::make_shared<FixedBonus>(row.bonus) : nullptr);
        job.StartJob();
        EXPECT_FLOAT_EQ(job.SpeedFactor(), row.expectedFactor);
        EXPECT_FLOAT_EQ(job.Duration(), row.expectedDuration);
        job.Tick(1.0f);
        EXPECT_FLOAT_EQ(job.TimeElapsed(), row.expectedFactor);
    }
}

// The factor of the speed level is read when the level changes: every way of changing it sets the work of
// the next tick.
TEST(BuildJobControllerTest, EveryWayOfSettingTheSpeedLevelSetsTheWorkOfTheNextTick) {
    struct Row {
        const char* name;
        std::function<void(BuildJobController&)> change;
        float expectedWork;  // of one second, factors {1, 2, 4}
    };
    const Row rows[] = {
        {"two speed-ups", [](auto& job) { job.SpeedUp(), job.SpeedUp(); }, 4},
        {"up, up, down", [](auto& job) { job.SpeedUp(), job.SpeedUp(), job.SpeedDown(); }, 2},
        {"set level 1", [](auto& job) { job.SetSpeedLevel(1); }, 2},
        {"silent level past the table", [](auto& job) { job.SetSpeedLevelSilently(9); }, 4},
        {"silent level below the table", [](auto& job) { job.SetSpeedLevelSilently(-3); }, 1},
        {"loaded level 2",
         [](auto& job) {
             // Nothing is done yet in this record; its level 2 picks factor 4 without a speed-up
             // call.
             job.Load(BuildJobSaveModel{60, 0, 2});
         },
         4},
        {"restart after a speed-up", [](auto& job) { job.SpeedUp(), job.StartJob(); }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto listener = std::make_shared<RecordingListener>();
        BuildJobController job({1, 2, 4}, 60, listener);
        job.StartJob();
        row.change(job);
        // Measured as a difference, so a row doesn't depend on where its change left the clock.
        const double before = job.TimeElapsed();
        job.Tick(1.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(job.TimeElapsed() - before), row.expectedWork);
        EXPECT_FLOAT_EQ(job.Duration(), 60 / row.expectedWork);
    }
}

TEST(BuildJobControllerTest, LoadResumesWithTimeLeftAndReportsACompleteRecordAsFinishedOnly) {
    auto listener = std::make_shared<RecordingListener>();
    BuildJobController resumed({1, 2}, 10, listener);
    resumed.Load(BuildJobSaveModel{99, 4, 9});  // saved duration ignored, speed level held to the table
    // Load itself reports the restored progress, 4 of 10, before any tick.
    EXPECT_EQ(listener->heard, (Lines{"started", "updated 0.40"}));
    EXPECT_TRUE(resumed.IsWorking());
    EXPECT_EQ(resumed.SpeedLevel(), 1);
    EXPECT_FLOAT_EQ(resumed.OriginalDuration(), 10);
    // Saving writes the values in force, not the loaded ones: duration 10 instead of 99, level 1
    // instead of 9.
    const auto saved = resumed.Save();
    EXPECT_FLOAT_EQ(saved.duration, 10);
    EXPECT_FLOAT_EQ(saved.timeElapsed, 4);
    EXPECT_EQ(saved.speedLevel, 1);

    auto other = std::make_shared<RecordingListener>();
    BuildJobController complete({1}, 10, other);
    // Elapsed equals duration, so the job is over on arrival and no start is reported.
    complete.Load(BuildJobSaveModel{10, 10, 0});
    EXPECT_EQ(other->heard, (Lines{"finished"}));
    EXPECT_FALSE(complete.IsWorking());
}

// Long builds keep advancing at real time whatever the frame rate; the save keeps its float form.
TEST(BuildJobControllerTest, LongBuildsAdvanceAtRealTimeToTheirEnd) {
    struct Row {
        float duration;
        float savedElapsed;  // ten seconds of work before the end
        float factor;
        float frame;
    };
    // The durations are chosen for the spacing of floats. Near 700000 neighbours lie 0.0625 apart,
    // so adding 1/60 (0.0167) to a float total would change nothing and the job would hang; at
    // factor 2 the step 0.0333 would round up to 0.0625 and run too fast. Near 140000 the spacing
    // is 0.0156: 1/144 would be lost and 1/60 would run about 6% slow.
    const Row rows[] = {
        {700000, 699990, 1, 1.0f / 60},
        {140000, 139990, 1, 1.0f / 144},
        {140000, 139990, 1, 1.0f / 60},
        {700000, 699990, 2, 1.0f / 60},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.duration << " s at factor " << row.factor << ", "
                                          << 1 / row.frame << " frames a second");
        auto listener = std::make_shared<RecordingListener>();
        BuildJobController job({row.factor}, row.duration, listener);
        job.Load(BuildJobSaveModel{row.duration, row.savedElapsed, 0});
        // Ten seconds of work take 600 frames of 1/60 s, 1440 of 1/144 s, or 300 of 1/60 s at
        // factor 2.
        const int expected = static_cast<int>(std::ceil(10 / row.factor / row.frame));
        int ticks = 0;
        // The cap ends the loop for a job that stands still; the IsWorking check below then fails.
        while (job.IsWorking() && ticks < 2 * expected) {
            if (ticks == expected / 2) {
                const BuildJobSaveModel saved = job.Save();
                // Half the frames do 5 of the 10 s at either factor. The tolerance covers the
                // 0.0625 spacing of the saved float.
                EXPECT_NEAR(saved.timeElapsed, row.savedElapsed + 5, 0.1);
            }
            job.Tick(row.frame);
            ++ticks;
        }
        EXPECT_FALSE(job.IsWorking());
        EXPECT_EQ(listener->heard.back(), "finished");
        // Summed frame times and the rounding up in expected can shift the end by one tick.
        EXPECT_NEAR(ticks, expected, 1);
    }
}

}  // namespace
}  // namespace modules::zones
