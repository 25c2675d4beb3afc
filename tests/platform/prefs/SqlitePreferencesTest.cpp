/*
 * Tests preferences kept in an SQLite file: what a reopened file holds, what a second connection
 * sees, what is left after a killed process, and what happens when the file cannot be used. Each
 * test works in its own temporary folder and usually writes through one object and reads through
 * another, so the answers come from the file and not from memory. A log capture shows whether the
 * store complained. The shared contract runs against the same class at the end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/PreferencesContract.h"
#include "platform/prefs/SqlitePreferences.h"

using namespace platform;

namespace {

// A fresh folder per test, removed afterwards.
struct PrefsFolder : platform::testing::TempFolder {
    PrefsFolder() : TempFolder("salon-prefs") {}
    std::filesystem::path File() const { return Path() / SqlitePreferences::kDefaultFileName; }
};

// Owns the folder as well, so each contract test gets its own file and the folder lasts as long as
// the store.
struct SqliteStore {
    std::unique_ptr<IPreferences> Make() { return std::make_unique<SqlitePreferences>(folder.File()); }
    PrefsFolder folder;
};

// Reads in binary so the contents compare byte for byte; a file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    PrefsFolder folder;
    LogCapture log;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveReopeningWithTheirTypes) {
    // The key contains a quote and SQL text. It must be stored and found as plain data, never as
    // part of a statement.
    const std::string hostileKey = "k'); DROP TABLE preferences; --";
    const std::string bigText(3 * 1024 * 1024, 'g');
    {
        // The inner scope closes this connection before the file is opened again.
        SqlitePreferences prefs(folder.File());
        ASSERT_TRUE(prefs.IsPersistent());
        prefs.SetString("gdf", bigText);
        prefs.SetInt("LAST_SERVER_SAVE_TIME", 1700000000);
        prefs.SetFloat("MusicVolume", 0.1f);
        prefs.SetFloat("whole", 2.0f);  // stays a float, not an integer
        prefs.SetString(hostileKey, "it's");
        prefs.SetInt("replaced", 1);
        prefs.SetString("replaced", "now text");
    }
    SqlitePreferences reopened(folder.File());
    const IPreferences& p = reopened;
    EXPECT_EQ(p.GetString("gdf"), bigText);
    EXPECT_EQ(p.GetInt("LAST_SERVER_SAVE_TIME"), 1700000000);
    EXPECT_EQ(p.GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(p.GetFloat("whole", -1.0f), 2.0f);
    // Had the type been lost on the way to the file, 2.0 could come back as an integer instead of
    // answering the default.
    EXPECT_EQ(p.GetInt("whole", -1), -1);
    EXPECT_EQ(p.GetString(hostileKey), "it's");
    EXPECT_EQ(p.GetString("replaced"), "now text");
    EXPECT_EQ(p.GetInt("replaced", 7), 7);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(SqlitePreferencesTest, WritesAndDeletesReachTheFileAtOnce) {
    SqlitePreferences writer(folder.File());
    writer.SetInt("a", 1);
    writer.SetInt("b", 2);
    writer.SetInt("c", 3);
    writer.DeleteKey("a");
    {
        // A second connection sees every write without any save step.
        SqlitePreferences reader(folder.File());
        EXPECT_FALSE(reader.HasKey("a"));
        EXPECT_EQ(static_cast<IPreferences&>(reader).GetInt("b"), 2);
    }
    // The writer is still open, so a new reader must see the deletion without the writer being
    // closed first.
    writer.DeleteAll();
    SqlitePreferences reader(folder.File());
    EXPECT_FALSE(reader.HasKey("b"));
    EXPECT_FALSE(reader.HasKey("c"));
}

TEST_F(SqlitePreferencesTest, AProcessKilledMidWritesLeavesEveryFinishedWriteAndNoHalfOne) {
    // Long enough to span several database pages, so a torn write would show.
    const auto textOf = [](int i) { return std::to_string(i) + std::string(10000, 'x') + std::to_string(i); };
    constexpr int kReportedWrites = 200;
    int ready[2];
    // Made before the fork so that both processes hold its ends.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Writes until killed; says so once the reported writes have returned.
        ::close(ready[0]);
        // Opened in the child itself, because an SQLite connection must not be carried across a
        // fork.
        SqlitePreferences prefs(folder.File());
        for (int i = 1;; ++i) {
            prefs.SetInt("count", i);
            prefs.SetString("text", textOf(i));
            if (i == kReportedWrites) {
                const char done = 1;
                // Leaves with _exit so the child does not run the test program's own cleanup.
                if (::write(ready[1], &done, 1) != 1) ::_exit(2);
            }
        }
    }
    ::close(ready[1]);
    char done = 0;
    // Waits until the child has finished 200 rounds. The parent has closed its own write end, so a
    // child that dies early ends the read with zero bytes instead of blocking it for good.
    const bool reported = ::read(ready[0], &done, 1) == 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(reported);
    // Confirms that a signal ended the child and that it did not leave by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferences reopened(folder.File());
    ASSERT_TRUE(reopened.IsPersistent());
    const IPreferences& p = reopened;
    const int count = p.GetInt("count");
    EXPECT_GE(count, kReportedWrites);
    const std::string text = p.GetString("text");
    // Each round writes the count before the text, so a kill between them leaves the text one
    // round behind: count 205 with the text of 204. Anything else would be a lost or torn write.
    EXPECT_TRUE(text == textOf(count) || text == textOf(count - 1))
        << "count " << count << ", text of " << text.size() << " characters";
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(SqlitePreferencesTest, UnusableFileFallsBackToMemoryWithAnErrorAndLeavesTheFileAlone) {
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string garbage;  // written to the path first, when not empty
    };
    const std::vector<Case> cases = {
        {"not a database", folder.Path() / "corrupt.db", std::string(4096, '\x5a')},
        {"damaged header", folder.Path() / "damaged.db",
         std::string("SQLite format 3") + std::string(200, '\x01')},
        {"a folder", folder.Path(), ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Clears the messages of the row before, so the warning found below belongs to this one.
        log.Clear();
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before it is opened as a database.
        if (!row.garbage.empty()) std::ofstream(row.path, std::ios::binary) << row.garbage;

        SqlitePreferences prefs(row.path);
        EXPECT_FALSE(prefs.IsPersistent());
        EXPECT_TRUE(log.ContainsSubstring("kept in memory for this run"));

        IPreferences& p = prefs;
        p.SetInt("k", 4);
        EXPECT_EQ(p.GetInt("k"), 4);
        p.DeleteAll();
        EXPECT_FALSE(p.HasKey("k"));
        if (!row.garbage.empty()) {
            // Even after a write and a DeleteAll the file must hold exactly what it held before.
            EXPECT_EQ(ReadFile(row.path), row.garbage);
        }
    }
}

TEST_F(SqlitePreferencesTest, MissingFolderIsCreated) {
    // Two missing levels, so creating only the last folder would not be enough.
    const auto file = folder.Path() / "nested" / "deeper" / SqlitePreferences::kDefaultFileName;
    {
        SqlitePreferences prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetString("lpid", "42");
    }
    EXPECT_EQ(static_cast<const IPreferences&>(SqlitePreferences(file)).GetString("lpid"), "42");
}

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sqlite, PreferencesContract, SqliteStore);
