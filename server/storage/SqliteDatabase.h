#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server::storage {

// A failed SQLite operation; the request that ran it is rolled back.
class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One prepared statement. Values are only ever bound, never spliced into the SQL text.
class Statement {
  public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Clears the previous run's state and bindings; parameters are numbered from 1.
    Statement& Reset();
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);

    // Advances to the next row; false when there is none. Throws StorageError on failure.
    [[nodiscard]] bool Step();
    // Runs a statement that yields no rows.
    void Run();

    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] std::int64_t Int(int column) const;
    [[nodiscard]] int Columns() const;

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

// A SQLite connection in write-ahead-log mode.
class SqliteDatabase {
  public:
    // Opens (creating) the file; throws StorageError when it cannot be opened or is not a database.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs fixed SQL (schema, pragmas, transaction control); never outside input.
    void Execute(const char* sql);
    [[nodiscard]] Statement Prepare(std::string_view sql);
    [[nodiscard]] std::int64_t Changes() const;

  private:
    sqlite3* db_ = nullptr;
};

// One transaction: committed by Commit, rolled back when it ends without one.
class Transaction {
  public:
    explicit Transaction(SqliteDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

  private:
    SqliteDatabase& db_;
    bool open_ = true;
};

}  // namespace server::storage
