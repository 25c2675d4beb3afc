/*
 * Runs callables under Guarded and checks that whatever they throw ends as one Exception line in
 * the log and a false or empty answer, not as an escaping exception. A LogCapture subscribed
 * before the guarded call collects the line for the assertions. The last test makes the reporting
 * itself fail by adding sinks that throw, and reads standard error as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"

namespace platform {
namespace {

struct Custom {};

TEST(Guarded, AnythingThrownIsLoggedOnceWithItsTypeAndGoesNoFurther) {
    struct Case {
        const char* name;
        // Having no result, each row gets a plain success flag back from Guarded, hence the
        // EXPECT_FALSE below.
        std::function<void()> raise;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"standard", [] { throw std::out_of_range("index 3"); }, "Hook threw std::out_of_range: index 3"},
        {"int", [] { throw 42; }, "Hook threw int"},
        {"text", [] { throw "raw"; }, "Hook threw char const*"},
        {"own type", [] { throw Custom{}; }, "Hook threw platform::(anonymous namespace)::Custom"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Made afresh for each row, so the size check counts that row's lines alone.
        LogCapture log;
        EXPECT_FALSE(Guarded("Hook", row.raise));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
        EXPECT_EQ(log.Entries()[0].message, row.line);
    }
}

TEST(Guarded, AnswersTheResultAndBuildsTheTextOnlyOnFailure) {
    LogCapture log;
    int described = 0;
    // Passing the description as a callable lets described show when it is built: 0 after two
    // successes, 1 after the throw.
    const auto what = [&described] {
        ++described;
        return std::string("Lazy");
    };
    EXPECT_TRUE(Guarded(what, [] {}));
    EXPECT_EQ(Guarded(what, [] { return 7; }), 7);
    EXPECT_EQ(described, 0);
    EXPECT_EQ(Guarded(what, []() -> int { throw 1; }), std::nullopt);
    EXPECT_EQ(described, 1);
    EXPECT_TRUE(log.Contains("Lazy threw int"));
}

// A sink that throws must not turn a guarded failure into an escaping one: the guard's own report is
// written from inside its catch block.
TEST(Guarded, ASinkThatThrowsIsGuardedAndItsLineGoesToStandardErrorOnce) {
    LogCapture before;
    const Subscription throwing =
        Log::Subscribe([](LogType, const std::string&) { throw std::runtime_error("sink down"); });
    // An int is not a std::exception, so a handler for that type alone would let it through.
    const Subscription throwingToo = Log::Subscribe([](LogType, const std::string&) { throw 7; });
    // With captures subscribed on both sides of the throwing sinks, both fill only if a throw does
    // not stop delivery to the remaining sinks.
    LogCapture after;
    testing::internal::CaptureStderr();
    bool returned = true;
    EXPECT_NO_THROW(returned = Guarded("Hook", [] { throw std::logic_error("bad"); }));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(returned);
    for (const LogCapture* sink : {&before, &after})
        EXPECT_TRUE(sink->Contains("Hook threw std::logic_error: bad"));
    const std::string line = "Hook threw std::logic_error: bad";
    const auto first = errors.find(line);
    ASSERT_NE(first, std::string::npos) << errors;
    // The search resumes one character past the first hit, so a second copy of the line would be
    // found.
    EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << errors;
    EXPECT_NE(errors.find("sink down"), std::string::npos) << errors;
}

}  // namespace
}  // namespace platform
