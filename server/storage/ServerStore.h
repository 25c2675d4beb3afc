#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/storage/SqliteDatabase.h"
#include "server/storage/TemplateStore.h"

namespace server::storage {

struct UserRow {
    std::string id;
    std::string device;
    std::int64_t created = 0;
    std::int64_t lastLogin = 0;
    std::string sessionHash;  // SHA-256 of the newest session; older sessions of the user are superseded
    std::int64_t dataSaveTime = 0;
    std::int64_t pendingGems = 0;  // granted by the video booster, waiting for its claim
    std::string attributionId;
};

struct LinkRow {
    std::string socialNetwork;
    std::string platformId;
    std::string userId;
    std::string realName;
    std::string email;
    std::string extra;
};

struct SaveRow {
    std::int64_t dataTime = 0;
    std::string body;
};

// A sale the server assigned to a user.
struct SaleRow {
    std::string saleId;
    std::string inApp;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool purchased = false;
};

// A quest group as a user holds it: the quests it offers now, and where in the group's definition the
// next quest to offer stands.
struct QuestGroupRow {
    std::string groupId;
    std::vector<std::string> quests;
    std::int64_t nextIndex = 0;
};

// A user's card.
struct CardRow {
    std::string cardId;
    std::int64_t level = 0;
    std::int64_t tokens = 0;  // fragments owned
};

// The server's SQLite storage: every query is a prepared statement with bound values. Not thread-safe:
// the server runs one request at a time against it, inside one transaction.
class ServerStore {
  public:
    static constexpr const char* FileName = "server.sqlite3";

    // Opens or creates the database in `folder` (created when missing); throws StorageError.
    explicit ServerStore(const std::filesystem::path& folder);

    [[nodiscard]] SqliteDatabase& Database() { return db_; }
    // The game template's features, over the same connection.
    [[nodiscard]] TemplateStore& Templates() { return templates_; }

    // --- users and sessions ---
    [[nodiscard]] bool UserExists(const std::string& id);
    void CreateUser(const UserRow& user);
    [[nodiscard]] std::optional<UserRow> FindUser(const std::string& id);
    // Makes `sessionHash` the user's one current session.
    void StartSession(const std::string& userId, const std::string& sessionHash, std::int64_t now);
    // The user a session was issued to, current or superseded.
    [[nodiscard]] std::optional<std::string> SessionOwner(const std::string& sessionHash);
    void SetDataSaveTime(const std::string& userId, std::int64_t time);
    void SetPendingGems(const std::string& userId, std::int64_t gems);
    void SetPushToken(const std::string& userId, const std::string& token, const std::string& language);
    void SetAttributionId(const std::string& userId, const std::string& attributionId);

    // --- resources, in the order they were first given ---
    [[nodiscard]] std::vector<std::pair<std::string, std::int64_t>> Resources(const std::string& userId);
    [[nodiscard]] std::int64_t Resource(const std::string& userId, const std::string& resource);
    void SetResource(const std::string& userId, const std::string& resource, std::int64_t amount);

    // --- saves ---
    void PutSave(const std::string& userId, const std::string& name, const SaveRow& save);
    [[nodiscard]] std::optional<SaveRow> FindSave(const std::string& userId, const std::string& name);

    // --- platform account links ---
    [[nodiscard]] std::optional<LinkRow> FindLink(const std::string& socialNetwork,
                                                  const std::string& platformId);
    [[nodiscard]] std::optional<LinkRow> FindLinkById(const std::string& platformId);
    [[nodiscard]] std::vector<LinkRow> Links(const std::string& userId);
    void PutLink(const LinkRow& link);

    // --- purchases and claims ---
    void AddPurchase(const std::string& tid, const std::string& userId, const std::string& product,
                     std::int64_t time);
    [[nodiscard]] bool HasPurchase(const std::string& userId, const std::string& tid);
    // Whether any user redeemed that transaction.
    [[nodiscard]] bool HasTransaction(const std::string& tid);

    // --- sales ---
    // Assigns a sale; one the user already holds is left as it is.
    void AddSale(const std::string& userId, const SaleRow& sale);
    [[nodiscard]] std::vector<SaleRow> Sales(const std::string& userId);
    void SetSalePurchased(const std::string& userId, const std::string& saleId);
    [[nodiscard]] bool HasQuestClaim(const std::string& userId, const std::string& group,
                                     const std::string& quest);
    void AddQuestClaim(const std::string& userId, const std::string& group, const std::string& quest,
                       std::int64_t time);

    // --- quest groups, in the order they were first stored ---
    [[nodiscard]] std::vector<QuestGroupRow> QuestGroups(const std::string& userId);
    [[nodiscard]] std::optional<QuestGroupRow> FindQuestGroup(const std::string& userId,
                                                              const std::string& groupId);
    void PutQuestGroup(const std::string& userId, const QuestGroupRow& group);

    // --- cards, in the order they were first given ---
    [[nodiscard]] std::vector<CardRow> Cards(const std::string& userId);
    [[nodiscard]] std::optional<CardRow> FindCard(const std::string& userId, const std::string& cardId);
    void PutCard(const std::string& userId, const CardRow& card);

  private:
    static std::filesystem::path Prepared(const std::filesystem::path& folder);
    // Creates the tables the template store's tables refer to, before it is made.
    static SqliteDatabase& CreateSchema(SqliteDatabase& db);

    // Declared first so the statements below are finalised before the connection closes.
    SqliteDatabase db_;
    Statement userExists_, createUser_, findUser_, setSession_, addSession_, sessionOwner_, setDataSaveTime_,
        setPendingGems_, setPushToken_, setAttribution_, resources_, resource_, setResource_, putSave_,
        findSave_, findLink_, findLinkById_, links_, putLink_, addPurchase_, hasPurchase_, hasTransaction_,
        addSale_, sales_, setSalePurchased_, hasClaim_, addClaim_, questGroups_, findQuestGroup_,
        putQuestGroup_, cards_, findCard_, putCard_;
    TemplateStore templates_;
};

}  // namespace server::storage
