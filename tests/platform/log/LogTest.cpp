#include <gtest/gtest.h>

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
    Log::SetEnabled(true);
    Log::Exception("c");
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[1].type, LogType::Warning);
    EXPECT_FALSE(capture.Contains("hidden"));
    EXPECT_EQ(capture.Count(LogType::Exception), 1);
}

TEST(TextForm, FloatsAreShortestRoundTripAndBoolsCapitalised) {
    EXPECT_EQ(ToText(0.016f), "0.016");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.0f), "2");
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
}
