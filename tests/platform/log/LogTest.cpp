/*
 * Checks the log's levels, its global switch, delivery from several threads at once, and the text
 * form of numbers and bools. LogCapture stands in as the sink whose contents are compared.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"
#include "platform/log/TextForm.h"

using namespace platform;

TEST(Log, CaptureSeesLinesWithLevelsAndTheSwitchSilencesThem) {
    LogCapture capture;
    Log::Info("a");
    Log::Warning("b");
    Log::SetEnabled(false);
    Log::Error("hidden");
    // The switch is shared by the whole process, so leaving it off would silence later tests too.
    Log::SetEnabled(true);
    Log::Exception("c");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[1].type, LogType::Warning);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_EQ(capture.Count(LogType::Exception), 1);
}

TEST(Log, LinesFromManyThreadsAllReachTheSinksAndAnEndedSinkHearsNoMore) {
    constexpr int kThreads = 4;
    constexpr int kLines = 2000;
    LogCapture capture;
    std::atomic<bool> ended = false;
    std::atomic<int> heardAfterEnd = 0;
    Subscription sink = Log::Subscribe([&](LogType, const std::string&) {
        if (ended) ++heardAfterEnd;
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Log::Info("line " + std::to_string(t) + "." + std::to_string(i));
        });
    }
    // Ends the sink while the writers may still be logging. The flag is raised after this returns,
    // so a call still running or made later would be counted in heardAfterEnd.
    sink.Unsubscribe();
    ended = true;
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(capture.Count(LogType::Info), kThreads * kLines);
    EXPECT_TRUE(capture.Contains("line 3.1999"));
    EXPECT_EQ(heardAfterEnd, 0);
}

TEST(TextForm, FloatsAreShortestRoundTripAndBoolsCapitalised) {
    // Widening to double first would show the float's error: 0.1f would read 0.10000000149011612.
    EXPECT_EQ(ToText(0.016f), "0.016");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.0f), "2");
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
}
