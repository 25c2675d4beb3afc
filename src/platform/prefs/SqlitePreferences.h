#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/IPreferences.h"
#include "platform/prefs/MemoryPreferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in an SQLite database file, usually kDefaultFileName in the persistent data folder.
// Every write is one statement in its own transaction, so after a crash it either happened or not. The
// database keeps a write-ahead log (synchronous=NORMAL): writes are cheap, and a killed process leaves the
// store readable with every finished write in it.
// All values are also held in memory and reads are answered from there. When the file cannot be
// opened or is not a sound database, an error is logged and the store lives in memory for the run,
// leaving the file untouched; a failed write is logged and kept in memory.
class SqlitePreferences final : public IPreferences {
  public:
    static constexpr const char* kDefaultFileName = "preferences.db";

    explicit SqlitePreferences(const std::filesystem::path& databaseFile);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    // False when the store fell back to memory.
    [[nodiscard]] bool IsPersistent() const { return db_ != nullptr; }

    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool Open();
    bool UseWriteAheadLog();
    bool Load();
    void Close();
    Statement Prepare(const char* sql);
    // Runs a prepared write whose parameters are bound; resets it for the next use.
    void Run(sqlite3_stmt* statement, std::string_view what);
    void Write(std::string_view key, const MemoryPreferences::Value& value);

    std::string path_;
    sqlite3* db_ = nullptr;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    MemoryPreferences values_;
};

}  // namespace platform
