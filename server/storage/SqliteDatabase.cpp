/*
 * Wraps SQLite's C interface so that destructors release the handles and failed calls become
 * StorageError. A SqliteDatabase opens the connection and prepares statements on it; a Statement
 * is then used in the cycle Reset, Bind, Step, and its columns are read while Step has just
 * returned true. Statements borrow the connection, so they must be destroyed before it. A
 * Transaction brackets a group of such calls and undoes them unless Commit succeeded.
 */
#include "server/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace server::storage {

namespace {

// The text is the connection's latest error, so call this before another SQLite call can replace
// it.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw StorageError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        Fail(db, "cannot prepare statement");
    }
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), statement_(std::exchange(other.statement_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

Statement& Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step
    // runs.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(db_, "cannot bind a value");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail(db_, "cannot bind a value");
    return *this;
}

bool Statement::Step() {
    const int step = sqlite3_step(statement_);
    if (step == SQLITE_ROW) return true;
    if (step == SQLITE_DONE) return false;
    Fail(db_, "statement failed");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    // Columns count from 0, unlike parameters. SQL NULL comes back as an empty string, and the
    // copy is needed because SQLite's pointer dies at the next Step or Reset.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

int Statement::Columns() const { return sqlite3_column_count(statement_); }

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = std::string("cannot open ") + file.string() + ": " +
                                    (db_ ? sqlite3_errmsg(db_) : "out of memory");
        // A failed open can still leave a connection to close, and no destructor runs for a
        // constructor that throws. The message is copied first because it belongs to the
        // connection.
        sqlite3_close(db_);
        throw StorageError(message);
    }
    try {
        // A file that is not a database fails here rather than on the first request.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db_, "cannot run SQL");
}

Statement SqliteDatabase::Prepare(std::string_view sql) { return Statement(db_, sql); }

std::int64_t SqliteDatabase::Changes() const { return sqlite3_changes64(db_); }

// IMMEDIATE takes the write lock now instead of at the first write. SQLite does not nest BEGIN, so
// a second Transaction on the same connection throws.
Transaction::Transaction(SqliteDatabase& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.Execute("ROLLBACK");
    } catch (...) {
        // The connection already ended the transaction.
    }
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    // Reached only when COMMIT worked; after a failure open_ stays true and the destructor rolls
    // back.
    open_ = false;
}

}  // namespace server::storage
