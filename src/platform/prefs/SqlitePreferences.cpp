/*
 * Serves every read from an in-memory map and mirrors each change into an SQLite table.
 * Construction opens and checks the database, prepares the write statements and loads all rows
 * into the map. If any of that fails, the handle is closed, and a null db_ then makes later
 * changes stay in memory. Changes reach the map before the database, so a failed write is logged
 * while readers still see the new value. The prepared statements are reused between calls, which
 * is why Run resets them each time.
 */
#include "platform/prefs/SqlitePreferences.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/log/Log.h"

namespace platform {

namespace {

// The type column keeps a value's kind explicit, so a float that happens to be whole stays a float.
enum class StoredType : int { Text = 0, Integer = 1, Float = 2 };

// The value column has no declared type, so SQLite applies no conversion and keeps text, integer
// or real as it was bound.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

}  // namespace

// Finalizes the statement when its owner lets go, so the early returns in Open and Load leave none
// behind.
void SqlitePreferences::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& databaseFile)
    : path_(databaseFile.string()) {
    if (!Open()) {
        Close();
        // Load may have stopped halfway; dropping its rows starts the run empty rather than with
        // part of the preferences.
        values_.DeleteAll();
        Log::Error("Preferences: unable to use \"" + path_ +
                   "\"; preferences are kept in memory for this run");
    }
}

SqlitePreferences::~SqlitePreferences() { Close(); }

void SqlitePreferences::Close() {
    // Statements go first: sqlite3_close refuses with SQLITE_BUSY while any is unfinalized, and
    // the connection would stay open. Clearing db_ lets the destructor call this again after a
    // failed construction.
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferences::Open() {
    std::error_code error;
    const auto folder = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent folder to create. The error code is not examined, since a
    // folder that could not be made shows up as a failed open just below.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);

    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. It carries the message here
        // and still has to be closed, which the constructor does through Close.
        Log::Error(std::string("Preferences: cannot open database: ") +
                   (db_ ? sqlite3_errmsg(db_) : "out of memory"));
        return false;
    }
    // A file that is not a database, or a damaged one, fails here rather than on a later write.
    auto check = Prepare("PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW ||
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok") {
        Log::Error(std::string("Preferences: database check failed: ") + sqlite3_errmsg(db_));
        return false;
    }
    // The check has returned a row but not run to its end, so it still counts as active. SQLite
    // refuses to switch to write-ahead logging while another statement is active, so it must be
    // finalized first.
    check.reset();
    // Write-ahead log with synchronous=NORMAL: a write appends to the log and syncs only at checkpoints, so
    // a burst of Sets costs no fsync each. A killed process loses nothing committed; a power cut may lose the
    // last writes, but never leaves one half done.
    if (!UseWriteAheadLog() ||
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Preferences: cannot prepare database: ") + sqlite3_errmsg(db_));
        return false;
    }
    // The primary key on key is what makes this replace the old row instead of adding a second
    // one.
    upsert_ = Prepare("INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM preferences");
    // Loading comes last and only runs once all three statements exist.
    return upsert_ && delete_ && deleteAll_ && Load();
}

bool SqlitePreferences::UseWriteAheadLog() {
    // The pragma answers the mode in force: a file system without shared memory keeps the old journal.
    auto mode = Prepare("PRAGMA journal_mode=WAL");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!text || std::string_view(text) != "wal") {
        Log::Warning(std::string("Preferences: write-ahead log unavailable; journal mode stays ") +
                     (text ? text : "?"));
    }
    return true;
}

// Compiles one statement for the open connection. A null result means failure, already logged, so
// callers only need to test it.
SqlitePreferences::Statement SqlitePreferences::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Preferences: cannot prepare statement: ") + sqlite3_errmsg(db_));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// Copies every row into the map. An unreadable value is skipped with a warning and the rest still
// load, while an error from SQLite itself fails the whole load.
bool SqlitePreferences::Load() {
    auto select = Prepare("SELECT key, type, value FROM preferences");
    if (!select) return false;
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // The text is fetched before its byte count, so the count refers to the UTF-8 form.
        // Passing the length keeps any zero bytes inside the key.
        const std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.get(), 0));
        const int type = sqlite3_column_int(select.get(), 1);
        // The storage class is read before the value, because SQLite leaves it undefined after a
        // conversion. It must agree with the type column, except that a Float row may hold an
        // integer: type 2 with value 3 loads as 3.0f.
        const int valueType = sqlite3_column_type(select.get(), 2);
        if (type == static_cast<int>(StoredType::Text) && valueType == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            values_.Put(key, std::string(text ? text : "", sqlite3_column_bytes(select.get(), 2)));
        } else if (type == static_cast<int>(StoredType::Integer) && valueType == SQLITE_INTEGER) {
            values_.Put(key, static_cast<int>(sqlite3_column_int64(select.get(), 2)));
        } else if (type == static_cast<int>(StoredType::Float) &&
                   (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            values_.Put(key, static_cast<float>(sqlite3_column_double(select.get(), 2)));
        } else {
            Log::Warning("Preferences: ignoring unreadable value of \"" + key + "\"");
        }
    }
    // The loop ends on anything but a row, so this tells the normal end from a read error.
    if (step != SQLITE_DONE) {
        Log::Error(std::string("Preferences: cannot read database: ") + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

void SqlitePreferences::Run(sqlite3_stmt* statement, std::string_view what) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Log::Error("Preferences: " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
    }
    // Reset is needed after failure as well as success, since binding to a statement that was
    // stepped and not reset is an error. Reset keeps the bound values, so they are cleared
    // separately.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// Stores in memory first, then upserts the row. The text "7" is written with type 0, the int 7
// with type 1 and the float 7 with type 2, so Load can restore the same kind.
void SqlitePreferences::Write(std::string_view key, const MemoryPreferences::Value& value) {
    values_.Put(key, value);
    if (!db_) return;
    sqlite3_stmt* statement = upsert_.get();
    // A string_view need not end in a zero byte, so its length is passed; SQLITE_TRANSIENT makes
    // SQLite take its own copy.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Text));
        sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Integer));
        sqlite3_bind_int64(statement, 3, *integer);
    } else {
        sqlite3_bind_int(statement, 2, static_cast<int>(StoredType::Float));
        // Widening a float to double is exact, so narrowing it again in Load gives back the same
        // number.
        sqlite3_bind_double(statement, 3, std::get<float>(value));
    }
    Run(statement, "writing \"" + std::string(key) + "\"");
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return values_.GetString(key, defaultValue);
}

int SqlitePreferences::GetInt(std::string_view key, int defaultValue) const {
    return values_.GetInt(key, defaultValue);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    return values_.GetFloat(key, defaultValue);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SqlitePreferences::SetInt(std::string_view key, int value) { Write(key, value); }

void SqlitePreferences::SetFloat(std::string_view key, float value) { Write(key, value); }

bool SqlitePreferences::HasKey(std::string_view key) const { return values_.HasKey(key); }

// Deleting a key that has no row still ends in SQLITE_DONE, so it logs nothing.
void SqlitePreferences::DeleteKey(std::string_view key) {
    values_.DeleteKey(key);
    if (!db_) return;
    sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Run(delete_.get(), "deleting \"" + std::string(key) + "\"");
}

void SqlitePreferences::DeleteAll() {
    values_.DeleteAll();
    // Close resets the statements together with db_, so this check also guards against running a
    // null statement.
    if (db_) Run(deleteAll_.get(), "deleting all");
}

}  // namespace platform
