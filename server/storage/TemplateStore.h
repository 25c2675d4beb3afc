#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/SqliteDatabase.h"

namespace server::storage {

// One record a user holds under a kind ("building", "chest", "freeChest", "inbox"): its id and its JSON
// text, in the order it was first stored.
struct RecordRow {
    std::string id;
    std::string body;
};

struct ClanRow {
    std::string id;
    std::string name;
    std::string leaderId;
    std::string details;  // JSON text: "description" and "visuals"
    std::int64_t created = 0;
};

// A friend request: the inbox message that carries it to the invited user.
struct InviteRow {
    std::string messageId;
    std::string fromUser;
    std::string toUser;
    std::int64_t created = 0;
};

// The storage of the game template's features over the server's database: per-user records, and the clans,
// memberships, friendships and friend requests that two users share, each stored once.
class TemplateStore {
  public:
    explicit TemplateStore(SqliteDatabase& db);

    // --- per-user records ---
    [[nodiscard]] std::vector<RecordRow> Records(const std::string& userId, const std::string& kind);
    [[nodiscard]] std::optional<std::string> FindRecord(const std::string& userId, const std::string& kind,
                                                        const std::string& id);
    void PutRecord(const std::string& userId, const std::string& kind, const std::string& id,
                   const std::string& body);
    void DeleteRecord(const std::string& userId, const std::string& kind, const std::string& id);

    // --- clans ---
    [[nodiscard]] std::optional<ClanRow> FindClan(const std::string& clanId);
    [[nodiscard]] bool ClanNameUsed(const std::string& name);
    // Adds a clan, or changes the leader and details of the one under its id.
    void PutClan(const ClanRow& clan);
    void DeleteClan(const std::string& clanId);
    // Clans whose name holds `text` regardless of letter case (every clan for an empty text), oldest first.
    [[nodiscard]] std::vector<ClanRow> FindClans(const std::string& text, std::int64_t limit);
    [[nodiscard]] std::optional<std::string> ClanOf(const std::string& userId);
    [[nodiscard]] std::vector<std::string> ClanMembers(const std::string& clanId);
    void AddClanMember(const std::string& clanId, const std::string& userId, std::int64_t now);
    void RemoveClanMember(const std::string& userId);

    // --- friends ---
    [[nodiscard]] bool AreFriends(const std::string& a, const std::string& b);
    [[nodiscard]] std::vector<std::string> Friends(const std::string& userId);
    void AddFriends(const std::string& a, const std::string& b, std::int64_t now);
    void RemoveFriends(const std::string& a, const std::string& b);
    [[nodiscard]] std::optional<InviteRow> FindInvite(const std::string& messageId);
    [[nodiscard]] std::optional<InviteRow> InviteBetween(const std::string& fromUser,
                                                         const std::string& toUser);
    [[nodiscard]] std::vector<InviteRow> InvitesTo(const std::string& userId);
    void AddInvite(const InviteRow& invite);
    void DeleteInvite(const std::string& messageId);

  private:
    static void CreateSchema(SqliteDatabase& db);

    Statement records_, findRecord_, putRecord_, deleteRecord_, findClan_, clanNameUsed_, putClan_,
        deleteClan_, findClans_, clanOf_, clanMembers_, addMember_, removeMember_, areFriends_, friends_,
        addFriends_, removeFriends_, findInvite_, inviteBetween_, invitesTo_, addInvite_, deleteInvite_;
};

}  // namespace server::storage
