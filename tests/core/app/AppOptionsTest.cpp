/*
 * Checks command line parsing, the usage text and the choice of the default data folder, mostly
 * with tables of cases run in a loop. ParseOptions returns the options, or nothing together with a
 * message in its error argument, so a row is checked either for its values or for part of that
 * message. The folder test changes environment variables through ScopedEnv, which puts them back
 * after each row.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/app/AppOptions.h"

namespace core::app {
namespace {

TEST(AppOptionsTest, ReadsEveryOptionAndRefusesBadCommandLines) {
    // The last three fields have defaults, so most rows leave them out. In a refused row only
    // args, accepted and error are compared; the other values are fillers.
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        std::optional<double> seconds;
        std::string dataDir;  // empty: the default folder
        bool taskLogs;
        bool help;
        std::string error;  // part of the message when refused
        std::optional<std::string> server = std::nullopt;
        bool autoEnter = true;
        platform::FrontEndMode frontEnd = platform::FrontEndMode::Auto;
    };
    // Rules the rows pin: zero seconds is accepted, while negative, partly numeric, infinite and
    // NaN values are refused. Of two opposite switches the later one wins, so "--headless
    // --window" gives Window. A server address without a final slash gains one, an address that
    // has it stays as it is, and one without a scheme or without a host is refused.
    const std::vector<Case> cases = {
        {{}, true, std::nullopt, "", false, false, ""},
        {{"--seconds", "2.5", "--task-logs"}, true, 2.5, "", true, false, ""},
        {{"--seconds", "0"}, true, 0.0, "", false, false, ""},
        {{"--data-dir", "/tmp/salon-x", "--help"}, true, std::nullopt, "/tmp/salon-x", false, true, ""},
        {{"-h"}, true, std::nullopt, "", false, true, ""},
        {{"--no-auto-enter"}, true, std::nullopt, "", false, false, "", std::nullopt, false},
        {{"--no-auto-enter", "--auto-enter"}, true, std::nullopt, "", false, false, "", std::nullopt, true},
        {{"--seconds"}, false, std::nullopt, "", false, false, "--seconds needs a number of seconds"},
        {{"--seconds", "-1"}, false, std::nullopt, "", false, false, "non-negative number, not \"-1\""},
        {{"--seconds", "1x"}, false, std::nullopt, "", false, false, "not \"1x\""},
        {{"--seconds", "inf"}, false, std::nullopt, "", false, false, "not \"inf\""},
        {{"--seconds", "nan"}, false, std::nullopt, "", false, false, "not \"nan\""},
        {{"--data-dir"}, false, std::nullopt, "", false, false, "--data-dir needs a folder"},
        {{"--data-dir", ""}, false, std::nullopt, "", false, false, "--data-dir needs a folder"},
        {{"--fast"}, false, std::nullopt, "", false, false, "unknown option \"--fast\""},
        {{"--server", "http://127.0.0.1:8080"},
         true,
         std::nullopt,
         "",
         false,
         false,
         "",
         "http://127.0.0.1:8080/"},
        {{"--server", "https://game.example/salon/"},
         true,
         std::nullopt,
         "",
         false,
         false,
         "",
         "https://game.example/salon/"},
        {{"--headless"},
         true,
         std::nullopt,
         "",
         false,
         false,
         "",
         std::nullopt,
         true,
         platform::FrontEndMode::Headless},
        {{"--headless", "--window"},
         true,
         std::nullopt,
         "",
         false,
         false,
         "",
         std::nullopt,
         true,
         platform::FrontEndMode::Window},
        {{"--server"}, false, std::nullopt, "", false, false, "--server needs an http:// or https://"},
        {{"--server", "127.0.0.1:8080"}, false, std::nullopt, "", false, false, "not \"127.0.0.1:8080\""},
        {{"--server", "http://"}, false, std::nullopt, "", false, false, "not \"http://\""},
    };
    for (const auto& row : cases) {
        std::string joined;
        for (const auto& arg : row.args) joined += arg + " ";
        SCOPED_TRACE(joined);
        std::string error;
        const auto options = ParseOptions(row.args, error);
        // Must be an ASSERT, because the code below reads through options when a row is marked as
        // accepted. A mismatch ends the whole test, so the later rows do not run.
        ASSERT_EQ(options.has_value(), row.accepted);
        if (!options) {
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(options->seconds, row.seconds);
        // The default is computed here under the same environment that ParseOptions saw, so the
        // result does not depend on the machine.
        EXPECT_EQ(options->dataDir,
                  row.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(row.dataDir));
        EXPECT_EQ(options->taskLogs, row.taskLogs);
        EXPECT_EQ(options->help, row.help);
        EXPECT_EQ(options->server, row.server);
        EXPECT_EQ(options->autoEnter, row.autoEnter);
        EXPECT_EQ(options->frontEnd, row.frontEnd);
    }
}

// Sets (or clears, for null) an environment variable while alive.
class ScopedEnv {
  public:
    // The old value has to be read before the change and is copied into a string, since the
    // pointer from getenv may not survive setenv. The final 1 passed to setenv overwrites an
    // existing value.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left behind as an empty
    // one.
    ~ScopedEnv() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    // No value means the variable was not set, which differs from set but empty.
    std::optional<std::string> previous_;
};

TEST(AppOptionsTest, TheDemoOptionNamesOneOfTheTwoDemosAndTheHelpListsThem) {
    struct Case {
        std::vector<std::string> args;
        const char* demo;   // none: refused
        const char* error;  // part of the refusal
    };
    const std::vector<Case> cases = {
        {{"--demo", "fsm"}, "fsm", ""},
        {{"--headless", "--demo", "walk", "--seconds", "2"}, "walk", ""},
        {{"--demo", "boot"}, nullptr, "--demo needs fsm or walk, not \"boot\""},
        {{"--demo"}, nullptr, "--demo needs fsm or walk"},
    };
    for (const auto& row : cases) {
        // Calling back() needs at least one argument in each row, which holds for this table.
        SCOPED_TRACE(row.args.back());
        std::string error;
        const auto options = ParseOptions(row.args, error);
        ASSERT_EQ(options.has_value(), row.demo != nullptr) << error;
        if (options)
            EXPECT_EQ(options->demo, row.demo);
        else
            EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ParseOptions({}, error)->demo) << "no demo: the game";
    const std::string usage = Usage();
    EXPECT_NE(usage.find("--demo fsm"), std::string::npos);
    EXPECT_NE(usage.find("--demo walk"), std::string::npos);
}

TEST(AppOptionsTest, DefaultDataFolderFollowsXdgThenHomeThenTheWorkingFolder) {
    // A null xdg or home means the variable is unset for that row.
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // The XDG folder gets "salon" appended, the home folder ".local/share/salon". An empty HOME
    // counts the same as none, and both then lead to "salon-data" in the working folder.
    const std::vector<Case> cases = {
        {"/xdg", "/home/p", "/xdg/salon"},
        {"relative", "/home/p", "/home/p/.local/share/salon"},  // a relative XDG folder does not count
        {nullptr, "/home/p", "/home/p/.local/share/salon"},
        {nullptr, nullptr, std::filesystem::current_path() / "salon-data"},
        {nullptr, "", std::filesystem::current_path() / "salon-data"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected.string());
        // Both guards live for one pass of the loop, so each row starts from the original
        // environment.
        const ScopedEnv xdg("XDG_DATA_HOME", row.xdg);
        const ScopedEnv home("HOME", row.home);
        EXPECT_EQ(DefaultDataDir(), row.expected);
    }
}

}  // namespace
}  // namespace core::app
