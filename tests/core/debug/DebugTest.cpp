/*
 * Checks that the public logging calls stay silent, that the internal ones reach the engine log at
 * their own level, and that text is chopped into pieces correctly. A LogCapture gathers lines from
 * its creation onwards, so each logging test creates it before the calls it inspects. The on/off
 * switch is reached through static calls and is shared by whatever logs afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/debug/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

TEST(DebugTest, ChopSplitsIntoPiecesWithTheShortOneLast) {
    struct Row {
        std::u16string text;
        int length;
        std::vector<std::u16string> pieces;
    };
    // Length 4 cuts ten characters into 4, 4 and 2. A length equal to or above the text's gives
    // one piece, while empty text or a length of zero or less gives none.
    const std::vector<Row> rows = {
        {u"abcdefghij", 4, {u"abcd", u"efgh", u"ij"}},
        {u"abcdefghij", 10, {u"abcdefghij"}},
        {u"abcdefghij", 25, {u"abcdefghij"}},
        {u"", 4, {}},
        {u"abc", 0, {}},
        {u"abc", -2, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Debug::Chop(row.text, row.length), row.pieces) << "length " << row.length;
    }
}

TEST(DebugTest, PublicOperationsWriteNothing) {
    platform::LogCapture capture;
    Debug::Log("a");
    Debug::LogWarning(std::string("b"), nullptr);
    Debug::LogError(42);
    Debug::LogException(std::runtime_error("c"));
    Debug::Assert("d");
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(DebugTest, InternalFamilyReachesTheEngineLogAtItsLevel) {
    platform::LogCapture capture;
    Debug::InternalLog("info");
    Debug::InternalLogWarning("warn");
    Debug::InternalLogError("err");
    Debug::InternalLogException(std::runtime_error("boom"));
    // Doubled braces print as single ones. No sender is passed, so {0} is filled with Null.
    Debug::InternalLogFormat("{{x}} sender {0}");
    ASSERT_EQ(capture.Entries().size(), 5u);
    EXPECT_EQ(capture.Entries()[0].type, platform::LogType::Info);
    EXPECT_EQ(capture.Entries()[1].type, platform::LogType::Warning);
    EXPECT_EQ(capture.Entries()[2].type, platform::LogType::Error);
    EXPECT_EQ(capture.Entries()[3].type, platform::LogType::Exception);
    EXPECT_EQ(capture.Entries()[3].message, "boom");
    EXPECT_EQ(capture.Entries()[4].message, "{x} sender Null");
}

TEST(DebugTest, FormattedLinesNameTheSender) {
    platform::Engine engine;
    const auto object = engine.world().CreateGameObject("Reception");
    const auto component = object->AddComponent<platform::Component>();
    // Created after the objects are set up, so that nothing logged during setup can enter the
    // exact comparison below.
    platform::LogCapture capture;
    // Whether a component or its game object is passed, {0} becomes the game object's name.
    Debug::InternalLogWarningFormat("{0} is full", component.Get());
    Debug::InternalLogErrorFormat("{0} is closed", object.Get());
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"Reception is full", "Reception is closed"}));
}

TEST(DebugTest, DisableLogsSilencesTheEngineLog) {
    platform::LogCapture capture;
    Debug::DisableLogs();
    Debug::InternalLog("hidden");
    // Logging has to be switched on again, or later tests that expect lines would find none. The
    // hidden line is dropped, not held back until now.
    Debug::EnableLogs();
    Debug::InternalLog("shown");
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"shown"});
}

TEST(DebugTest, IsDebugBuildFollowsTheEngineFlag) {
    platform::Engine engine;
    engine.application().build().isDevelopmentBuild = false;
    EXPECT_FALSE(Debug::isDebugBuild(engine.application()));
    // The flag is read at each call, so the same application object gives a different answer after
    // the change.
    engine.application().build().isDevelopmentBuild = true;
    EXPECT_TRUE(Debug::isDebugBuild(engine.application()));
}

}  // namespace
}  // namespace core
