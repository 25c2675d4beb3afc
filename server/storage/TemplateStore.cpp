/*
 * Keeps per-user records, clans, memberships, friendships and friend requests in SQLite tables
 * that refer to the users table. The constructor creates the tables and prepares the statements
 * once; each method then resets its own statement, binds the arguments and either runs it or
 * collects rows through One or All. Rows are copied into plain values, so results outlive the
 * statement. Because the statements are shared state of the object, two calls must not overlap.
 * Rules such as one clan per user sit in the table constraints and surface as StorageError.
 */
#include "server/storage/TemplateStore.h"

#include <utility>

namespace server::storage {

namespace {

// A friendship is one row under its two users in a fixed order, so both see the same row.
constexpr const char* kTemplateSchema = R"sql(
CREATE TABLE IF NOT EXISTS user_records (
    user_id TEXT NOT NULL REFERENCES users(id),
    kind TEXT NOT NULL,
    record_id TEXT NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (user_id, kind, record_id));
CREATE TABLE IF NOT EXISTS clans (
    id TEXT PRIMARY KEY NOT NULL,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE,
    leader_id TEXT NOT NULL REFERENCES users(id),
    details TEXT NOT NULL,
    created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS clan_members (
    user_id TEXT PRIMARY KEY NOT NULL REFERENCES users(id),
    clan_id TEXT NOT NULL REFERENCES clans(id),
    joined INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS friends (
    user_a TEXT NOT NULL REFERENCES users(id),
    user_b TEXT NOT NULL REFERENCES users(id),
    since INTEGER NOT NULL,
    PRIMARY KEY (user_a, user_b));
CREATE TABLE IF NOT EXISTS friend_invites (
    message_id TEXT PRIMARY KEY NOT NULL,
    from_user TEXT NOT NULL REFERENCES users(id),
    to_user TEXT NOT NULL REFERENCES users(id),
    created INTEGER NOT NULL,
    UNIQUE (from_user, to_user));
)sql";

// The order here must match the column positions in ReadClan and ReadInvite below; name_key is
// left out because it serves only lookups.
constexpr const char* kClanColumns = "id, name, leader_id, details, created";
constexpr const char* kInviteColumns = "message_id, from_user, to_user, created";

ClanRow ReadClan(const Statement& s) { return ClanRow{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Int(4)}; }
InviteRow ReadInvite(const Statement& s) { return InviteRow{s.Text(0), s.Text(1), s.Text(2), s.Int(3)}; }

// Puts the smaller id first, so ("bob", "ann") and ("ann", "bob") both give ("ann", "bob"). The
// pair holds references to the arguments, which must outlive it.
std::pair<const std::string&, const std::string&> Ordered(const std::string& a, const std::string& b) {
    if (a < b) return {a, b};
    return {b, a};
}

// Reads at most one row; no row gives nullopt. The row is copied before Reset, which ends the
// query so that no read stays open on the connection. If Step throws, that Reset is skipped, and
// the one at the start of the next call does the cleanup.
template <class Row, class Read>
std::optional<Row> One(Statement& s, Read read) {
    std::optional<Row> row;
    if (s.Step()) row = read(s);
    s.Reset();
    return row;
}

template <class Row, class Read>
std::vector<Row> All(Statement& s, Read read) {
    std::vector<Row> rows;
    while (s.Step()) rows.push_back(read(s));
    s.Reset();
    return rows;
}

std::string FirstText(const Statement& s) { return s.Text(0); }

}  // namespace

// Can run on each start, since existing tables are skipped; for the same reason, an edited column
// list does not reach a database that already has the table. It opens its own transaction, so none
// may be open on the connection.
void TemplateStore::CreateSchema(SqliteDatabase& db) {
    Transaction transaction(db);
    db.Execute(kTemplateSchema);
    transaction.Commit();
}

TemplateStore::TemplateStore(SqliteDatabase& db) {
    // Must come first: preparing a statement fails when its table does not exist.
    CreateSchema(db);
    records_ = db.Prepare(
        "SELECT record_id, body FROM user_records WHERE user_id = ?1 AND kind = ?2 ORDER BY rowid");
    findRecord_ =
        db.Prepare("SELECT body FROM user_records WHERE user_id = ?1 AND kind = ?2 AND record_id = ?3");
    // An update keeps the row and its rowid, so a rewritten record holds its place in Records,
    // which sorts by rowid.
    putRecord_ = db.Prepare(
        "INSERT INTO user_records (user_id, kind, record_id, body) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, kind, record_id) DO UPDATE SET body = excluded.body");
    deleteRecord_ =
        db.Prepare("DELETE FROM user_records WHERE user_id = ?1 AND kind = ?2 AND record_id = ?3");
    findClan_ = db.Prepare(std::string("SELECT ") + kClanColumns + " FROM clans WHERE id = ?1");
    // SQLite's built-in lower() folds ASCII letters only: "Wolves" and "WOLVES" share the key
    // "wolves", while "É" and "é" stay distinct.
    clanNameUsed_ = db.Prepare("SELECT 1 FROM clans WHERE name_key = lower(?1)");
    // For an existing id only the leader and details change; name, name_key and created keep their
    // first values. The conflict clause covers id alone, so a new id with a name already taken
    // throws.
    putClan_ = db.Prepare(
        "INSERT INTO clans (id, name, name_key, leader_id, details, created) "
        "VALUES (?1, ?2, lower(?2), ?3, ?4, ?5) ON CONFLICT (id) DO UPDATE SET leader_id = "
        "excluded.leader_id, details = excluded.details");
    deleteClan_ = db.Prepare("DELETE FROM clans WHERE id = ?1");
    // Uses instr rather than LIKE, so "%" and "_" in the search text match literally. A negative
    // limit means no limit in SQLite.
    findClans_ = db.Prepare(std::string("SELECT ") + kClanColumns +
                            " FROM clans WHERE instr(name_key, lower(?1)) > 0 ORDER BY rowid LIMIT ?2");
    clanOf_ = db.Prepare("SELECT clan_id FROM clan_members WHERE user_id = ?1");
    clanMembers_ = db.Prepare("SELECT user_id FROM clan_members WHERE clan_id = ?1 ORDER BY rowid");
    // The parameters are numbered in AddClanMember's argument order, clan then user, not in column
    // order.
    addMember_ = db.Prepare("INSERT INTO clan_members (user_id, clan_id, joined) VALUES (?2, ?1, ?3)");
    removeMember_ = db.Prepare("DELETE FROM clan_members WHERE user_id = ?1");
    areFriends_ = db.Prepare("SELECT 1 FROM friends WHERE user_a = ?1 AND user_b = ?2");
    // Picks the other side of each row: for the row (ann, bob), asking for bob gives ann.
    friends_ = db.Prepare(
        "SELECT CASE WHEN user_a = ?1 THEN user_b ELSE user_a END FROM friends "
        "WHERE user_a = ?1 OR user_b = ?1 ORDER BY rowid");
    // Adding an existing friendship again is ignored and keeps its first date; an unknown user
    // still fails on the foreign key.
    addFriends_ = db.Prepare("INSERT OR IGNORE INTO friends (user_a, user_b, since) VALUES (?1, ?2, ?3)");
    removeFriends_ = db.Prepare("DELETE FROM friends WHERE user_a = ?1 AND user_b = ?2");
    findInvite_ =
        db.Prepare(std::string("SELECT ") + kInviteColumns + " FROM friend_invites WHERE message_id = ?1");
    inviteBetween_ = db.Prepare(std::string("SELECT ") + kInviteColumns +
                                " FROM friend_invites WHERE from_user = ?1 AND to_user = ?2");
    invitesTo_ = db.Prepare(std::string("SELECT ") + kInviteColumns +
                            " FROM friend_invites WHERE to_user = ?1 ORDER BY rowid");
    addInvite_ = db.Prepare(
        "INSERT INTO friend_invites (message_id, from_user, to_user, created) VALUES (?1, ?2, ?3, ?4)");
    deleteInvite_ = db.Prepare("DELETE FROM friend_invites WHERE message_id = ?1");
}

std::vector<RecordRow> TemplateStore::Records(const std::string& userId, const std::string& kind) {
    records_.Reset().Bind(1, userId).Bind(2, kind);
    return All<RecordRow>(records_, [](const Statement& s) { return RecordRow{s.Text(0), s.Text(1)}; });
}

// A stored empty body comes back as an empty string, distinct from nullopt for a missing record.
std::optional<std::string> TemplateStore::FindRecord(const std::string& userId, const std::string& kind,
                                                     const std::string& id) {
    findRecord_.Reset().Bind(1, userId).Bind(2, kind).Bind(3, id);
    return One<std::string>(findRecord_, FirstText);
}

void TemplateStore::PutRecord(const std::string& userId, const std::string& kind, const std::string& id,
                              const std::string& body) {
    putRecord_.Reset().Bind(1, userId).Bind(2, kind).Bind(3, id).Bind(4, body).Run();
}

void TemplateStore::DeleteRecord(const std::string& userId, const std::string& kind, const std::string& id) {
    deleteRecord_.Reset().Bind(1, userId).Bind(2, kind).Bind(3, id).Run();
}

std::optional<ClanRow> TemplateStore::FindClan(const std::string& clanId) {
    findClan_.Reset().Bind(1, clanId);
    return One<ClanRow>(findClan_, ReadClan);
}

bool TemplateStore::ClanNameUsed(const std::string& name) {
    clanNameUsed_.Reset().Bind(1, name);
    return One<bool>(clanNameUsed_, [](const Statement&) { return true; }).has_value();
}

void TemplateStore::PutClan(const ClanRow& clan) {
    putClan_.Reset()
        .Bind(1, clan.id)
        .Bind(2, clan.name)
        .Bind(3, clan.leaderId)
        .Bind(4, clan.details)
        .Bind(5, clan.created)
        .Run();
}

// The members' rows refer to the clan without a cascade, so this throws while any remain; call
// RemoveClanMember for each one first.
void TemplateStore::DeleteClan(const std::string& clanId) { deleteClan_.Reset().Bind(1, clanId).Run(); }

std::vector<ClanRow> TemplateStore::FindClans(const std::string& text, std::int64_t limit) {
    findClans_.Reset().Bind(1, text).Bind(2, limit);
    return All<ClanRow>(findClans_, ReadClan);
}

std::optional<std::string> TemplateStore::ClanOf(const std::string& userId) {
    clanOf_.Reset().Bind(1, userId);
    return One<std::string>(clanOf_, FirstText);
}

std::vector<std::string> TemplateStore::ClanMembers(const std::string& clanId) {
    clanMembers_.Reset().Bind(1, clanId);
    return All<std::string>(clanMembers_, FirstText);
}

// user_id is the table's primary key, so this throws for a user already in a clan; changing clans
// takes RemoveClanMember first.
void TemplateStore::AddClanMember(const std::string& clanId, const std::string& userId, std::int64_t now) {
    addMember_.Reset().Bind(1, clanId).Bind(2, userId).Bind(3, now).Run();
}

void TemplateStore::RemoveClanMember(const std::string& userId) {
    removeMember_.Reset().Bind(1, userId).Run();
}

bool TemplateStore::AreFriends(const std::string& a, const std::string& b) {
    const auto [first, second] = Ordered(a, b);
    areFriends_.Reset().Bind(1, first).Bind(2, second);
    return One<bool>(areFriends_, [](const Statement&) { return true; }).has_value();
}

std::vector<std::string> TemplateStore::Friends(const std::string& userId) {
    friends_.Reset().Bind(1, userId);
    return All<std::string>(friends_, FirstText);
}

void TemplateStore::AddFriends(const std::string& a, const std::string& b, std::int64_t now) {
    const auto [first, second] = Ordered(a, b);
    addFriends_.Reset().Bind(1, first).Bind(2, second).Bind(3, now).Run();
}

// Takes the two users in either order, as rows are stored under the ordered pair; removing a
// missing friendship does nothing.
void TemplateStore::RemoveFriends(const std::string& a, const std::string& b) {
    const auto [first, second] = Ordered(a, b);
    removeFriends_.Reset().Bind(1, first).Bind(2, second).Run();
}

std::optional<InviteRow> TemplateStore::FindInvite(const std::string& messageId) {
    findInvite_.Reset().Bind(1, messageId);
    return One<InviteRow>(findInvite_, ReadInvite);
}

// Direction matters here, unlike for friendships: a request from bob to ann is not found by asking
// from ann to bob.
std::optional<InviteRow> TemplateStore::InviteBetween(const std::string& fromUser,
                                                      const std::string& toUser) {
    inviteBetween_.Reset().Bind(1, fromUser).Bind(2, toUser);
    return One<InviteRow>(inviteBetween_, ReadInvite);
}

std::vector<InviteRow> TemplateStore::InvitesTo(const std::string& userId) {
    invitesTo_.Reset().Bind(1, userId);
    return All<InviteRow>(invitesTo_, ReadInvite);
}

// A second request from the same sender to the same user throws, even under a new message id,
// until DeleteInvite removes the first.
void TemplateStore::AddInvite(const InviteRow& invite) {
    addInvite_.Reset()
        .Bind(1, invite.messageId)
        .Bind(2, invite.fromUser)
        .Bind(3, invite.toUser)
        .Bind(4, invite.created)
        .Run();
}

void TemplateStore::DeleteInvite(const std::string& messageId) {
    deleteInvite_.Reset().Bind(1, messageId).Run();
}

}  // namespace server::storage
