/*
 * Keeps users, sessions, balances, saves, links, purchases, sales, quests and cards in one SQLite
 * database. The constructor creates the folder, opens the database, creates the tables and then
 * prepares the statements, which the methods later bind and run. Those statements are shared
 * state: a method that reads copies its rows out and resets the statement before it returns, so
 * the same statement must not be used again while its rows are still being read. Values are bound
 * by parameter number and read by column position, so the SQL text and the method using it have to
 * change together.
 */
#include "server/storage/ServerStore.h"

#include <system_error>

#include "core/json/Json.h"

namespace server::storage {

namespace {

// IF NOT EXISTS lets this run at every start, but it also leaves an existing table as it is: a
// column added here does not reach a database that already has the table. The keys matter to the
// code below, because an ON CONFLICT clause needs a primary key or unique constraint on exactly
// the columns it names.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY NOT NULL,
    device TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    last_login INTEGER NOT NULL DEFAULT 0,
    session_hash TEXT NOT NULL DEFAULT '',
    data_save_time INTEGER NOT NULL DEFAULT 0,
    pending_gems INTEGER NOT NULL DEFAULT 0,
    push_token TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    attribution_id TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS sessions (
    token_hash TEXT PRIMARY KEY NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id),
    issued INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS resources (
    user_id TEXT NOT NULL REFERENCES users(id),
    resource TEXT NOT NULL,
    amount INTEGER NOT NULL,
    UNIQUE (user_id, resource));
CREATE TABLE IF NOT EXISTS saves (
    user_id TEXT NOT NULL REFERENCES users(id),
    name TEXT NOT NULL,
    data_time INTEGER NOT NULL,
    body TEXT NOT NULL,
    PRIMARY KEY (user_id, name));
CREATE TABLE IF NOT EXISTS links (
    social_network TEXT NOT NULL,
    platform_id TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id),
    real_name TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    extra TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (social_network, platform_id));
CREATE TABLE IF NOT EXISTS purchases (
    tid TEXT PRIMARY KEY NOT NULL,
    user_id TEXT NOT NULL REFERENCES users(id),
    product TEXT NOT NULL,
    time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sales (
    user_id TEXT NOT NULL REFERENCES users(id),
    sale_id TEXT NOT NULL,
    in_app TEXT NOT NULL,
    start_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    purchased INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, sale_id));
CREATE TABLE IF NOT EXISTS quest_claims (
    user_id TEXT NOT NULL REFERENCES users(id),
    quest_group TEXT NOT NULL,
    quest_id TEXT NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY (user_id, quest_group, quest_id));
CREATE TABLE IF NOT EXISTS quest_groups (
    user_id TEXT NOT NULL REFERENCES users(id),
    group_id TEXT NOT NULL,
    quests TEXT NOT NULL,
    next_index INTEGER NOT NULL,
    PRIMARY KEY (user_id, group_id));
CREATE TABLE IF NOT EXISTS cards (
    user_id TEXT NOT NULL REFERENCES users(id),
    card_id TEXT NOT NULL,
    level INTEGER NOT NULL,
    tokens INTEGER NOT NULL,
    PRIMARY KEY (user_id, card_id));
)sql";

// FindUser reads these columns by position, so the order is part of its contract; a column
// inserted in the middle shifts every index after it.
constexpr const char* kUserColumns =
    "id, device, created, last_login, session_hash, data_save_time, pending_gems, attribution_id";
// Shared by the three link queries so that ReadLink can read the rows of each in the same way.
constexpr const char* kLinkColumns = "social_network, platform_id, user_id, real_name, email, extra";

// A quest list is stored as its JSON text; a text that does not read as a list of ids gives no quests.
std::string QuestListText(const std::vector<std::string>& quests) { return core::json::Json(quests).dump(); }

std::vector<std::string> QuestList(const std::string& text) {
    // Malformed text gives a discarded value instead of an exception, and the array check below
    // turns that into an empty list.
    const auto json = core::json::Json::parse(text, nullptr, false);
    std::vector<std::string> quests;
    if (!json.is_array()) return quests;
    for (const auto& id : json) {
        // Entries that are not text are dropped and the rest kept in order: ["a", 3, "b"] gives
        // "a" and "b".
        if (id.is_string()) quests.push_back(id.get<std::string>());
    }
    return quests;
}

// Expects the columns group_id, quests and next_index in that order, as both quest-group queries
// select them, and a statement standing on a row.
QuestGroupRow ReadQuestGroup(const Statement& s) {
    return QuestGroupRow{s.Text(0), QuestList(s.Text(1)), s.Int(2)};
}

// The positions follow kLinkColumns; call it only after Step has returned true.
LinkRow ReadLink(const Statement& s) {
    return LinkRow{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5)};
}

}  // namespace

// Called while `db_` is being initialised, so that the folder is there before the database file is
// opened in it. A folder that already exists is no error.
std::filesystem::path ServerStore::Prepared(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StorageError("cannot create the data folder " + folder.string() + ": " + error.message());
    return folder / FileName;
}

// CreateSchema is called in the initialiser of `templates_`, so the tables exist before that
// member is built and before the body prepares its statements; SQLite cannot prepare a statement
// on a table that does not exist. This relies on `db_` being declared before `templates_`, since
// members are initialised in declaration order.
ServerStore::ServerStore(const std::filesystem::path& folder)
    : db_(Prepared(folder)), templates_(CreateSchema(db_)) {
    userExists_ = db_.Prepare("SELECT 1 FROM users WHERE id = ?1");
    createUser_ = db_.Prepare("INSERT INTO users (id, device, created) VALUES (?1, ?2, ?3)");
    findUser_ = db_.Prepare(std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?1");
    setSession_ = db_.Prepare("UPDATE users SET session_hash = ?2, last_login = ?3 WHERE id = ?1");
    addSession_ = db_.Prepare("INSERT INTO sessions (token_hash, user_id, issued) VALUES (?1, ?2, ?3)");
    sessionOwner_ = db_.Prepare("SELECT user_id FROM sessions WHERE token_hash = ?1");
    setDataSaveTime_ = db_.Prepare("UPDATE users SET data_save_time = ?2 WHERE id = ?1");
    setPendingGems_ = db_.Prepare("UPDATE users SET pending_gems = ?2 WHERE id = ?1");
    setPushToken_ = db_.Prepare("UPDATE users SET push_token = ?2, language = ?3 WHERE id = ?1");
    setAttribution_ = db_.Prepare("UPDATE users SET attribution_id = ?2 WHERE id = ?1");
    // Ordering by rowid lists resources in the order they were first stored. The upsert below
    // updates a row in place, so a changed amount does not move it.
    resources_ = db_.Prepare("SELECT resource, amount FROM resources WHERE user_id = ?1 ORDER BY rowid");
    resource_ = db_.Prepare("SELECT amount FROM resources WHERE user_id = ?1 AND resource = ?2");
    // `excluded` is the row that could not be inserted, so the new amount replaces the old one
    // instead of being added to it.
    setResource_ = db_.Prepare(
        "INSERT INTO resources (user_id, resource, amount) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (user_id, resource) DO UPDATE SET amount = excluded.amount");
    putSave_ = db_.Prepare(
        "INSERT INTO saves (user_id, name, data_time, body) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, name) DO UPDATE SET data_time = excluded.data_time, body = excluded.body");
    findSave_ = db_.Prepare("SELECT data_time, body FROM saves WHERE user_id = ?1 AND name = ?2");
    findLink_ = db_.Prepare(std::string("SELECT ") + kLinkColumns +
                            " FROM links WHERE social_network = ?1 AND platform_id = ?2");
    // The primary key covers network and platform id together, so one platform id may appear under
    // several networks; the row order makes the result predictable.
    findLinkById_ = db_.Prepare(std::string("SELECT ") + kLinkColumns +
                                " FROM links WHERE platform_id = ?1 ORDER BY rowid");
    links_ =
        db_.Prepare(std::string("SELECT ") + kLinkColumns + " FROM links WHERE user_id = ?1 ORDER BY rowid");
    // A link that exists is overwritten, its user included, so linking the same platform account
    // again moves it to the new user.
    putLink_ = db_.Prepare(
        "INSERT INTO links (social_network, platform_id, user_id, real_name, email, extra) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (social_network, platform_id) DO UPDATE SET "
        "user_id = excluded.user_id, real_name = excluded.real_name, email = excluded.email, extra = "
        "excluded.extra");
    // There is no conflict clause: a transaction id that is already stored violates the primary
    // key, and the first purchase row stays as it was.
    addPurchase_ = db_.Prepare("INSERT INTO purchases (tid, user_id, product, time) VALUES (?1, ?2, ?3, ?4)");
    hasPurchase_ = db_.Prepare("SELECT 1 FROM purchases WHERE user_id = ?1 AND tid = ?2");
    hasTransaction_ = db_.Prepare("SELECT 1 FROM purchases WHERE tid = ?1");
    // Adding a sale the user already has changes nothing, which keeps its original times and its
    // purchased mark.
    addSale_ = db_.Prepare(
        "INSERT INTO sales (user_id, sale_id, in_app, start_time, end_time) VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (user_id, sale_id) DO NOTHING");
    sales_ = db_.Prepare(
        "SELECT sale_id, in_app, start_time, end_time, purchased FROM sales WHERE user_id = ?1 ORDER BY "
        "rowid");
    setSalePurchased_ = db_.Prepare("UPDATE sales SET purchased = 1 WHERE user_id = ?1 AND sale_id = ?2");
    hasClaim_ =
        db_.Prepare("SELECT 1 FROM quest_claims WHERE user_id = ?1 AND quest_group = ?2 AND quest_id = ?3");
    // A plain insert, so a second claim of the same quest in the same group violates the primary
    // key instead of passing unnoticed.
    addClaim_ = db_.Prepare(
        "INSERT INTO quest_claims (user_id, quest_group, quest_id, time) VALUES (?1, ?2, ?3, ?4)");
    questGroups_ = db_.Prepare(
        "SELECT group_id, quests, next_index FROM quest_groups WHERE user_id = ?1 ORDER BY rowid");
    findQuestGroup_ = db_.Prepare(
        "SELECT group_id, quests, next_index FROM quest_groups WHERE user_id = ?1 AND group_id = ?2");
    // The list and the index are replaced together, so a stored index belongs to the list it was
    // saved with.
    putQuestGroup_ = db_.Prepare(
        "INSERT INTO quest_groups (user_id, group_id, quests, next_index) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, group_id) DO UPDATE SET quests = excluded.quests, next_index = "
        "excluded.next_index");
    cards_ = db_.Prepare("SELECT card_id, level, tokens FROM cards WHERE user_id = ?1 ORDER BY rowid");
    findCard_ = db_.Prepare("SELECT card_id, level, tokens FROM cards WHERE user_id = ?1 AND card_id = ?2");
    putCard_ = db_.Prepare(
        "INSERT INTO cards (user_id, card_id, level, tokens) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (user_id, card_id) DO UPDATE SET level = excluded.level, tokens = excluded.tokens");
}

// The tables are created in one transaction and take effect together at Commit. Returning the same
// database lets the constructor make this call inside its initialiser list.
SqliteDatabase& ServerStore::CreateSchema(SqliteDatabase& db) {
    Transaction transaction(db);
    db.Execute(kSchema);
    transaction.Commit();
    return db;
}

// The first Reset makes the statement ready for new values; the second ends the read, since a
// SELECT left on a row keeps SQLite's read transaction open. The other lookups follow the same
// pattern.
bool ServerStore::UserExists(const std::string& id) {
    const bool found = userExists_.Reset().Bind(1, id).Step();
    userExists_.Reset();
    return found;
}

// Only the id, device and creation time are stored. The remaining fields of `user` are ignored and
// start from the column defaults, and the id must be new because it is the primary key.
void ServerStore::CreateUser(const UserRow& user) {
    createUser_.Reset().Bind(1, user.id).Bind(2, user.device).Bind(3, user.created).Run();
}

std::optional<UserRow> ServerStore::FindUser(const std::string& id) {
    std::optional<UserRow> user;
    // `s` refers to the shared member statement, not to a copy, which is why it has to be reset
    // before returning.
    auto& s = findUser_.Reset().Bind(1, id);
    if (s.Step()) {
        // The positions are those of kUserColumns, and the row has to be read before the Reset
        // below, which ends access to it.
        user = UserRow{s.Text(0), s.Text(1), s.Int(2), s.Int(3), s.Text(4), s.Int(5), s.Int(6), s.Text(7)};
    }
    s.Reset();
    return user;
}

// Each call adds a row to the sessions table, while the user row holds only the latest hash and
// login time. SessionOwner searches the sessions table, so the hash of an earlier login still
// leads to its user. The hash must be new, as it is that table's key.
void ServerStore::StartSession(const std::string& userId, const std::string& sessionHash, std::int64_t now) {
    addSession_.Reset().Bind(1, sessionHash).Bind(2, userId).Bind(3, now).Run();
    setSession_.Reset().Bind(1, userId).Bind(2, sessionHash).Bind(3, now).Run();
}

std::optional<std::string> ServerStore::SessionOwner(const std::string& sessionHash) {
    std::optional<std::string> owner;
    auto& s = sessionOwner_.Reset().Bind(1, sessionHash);
    if (s.Step()) owner = s.Text(0);
    s.Reset();
    return owner;
}

// An unknown user matches no row, which SQLite does not treat as an error, so nothing is stored.
// The same holds for the other updates of the user row.
void ServerStore::SetDataSaveTime(const std::string& userId, std::int64_t time) {
    setDataSaveTime_.Reset().Bind(1, userId).Bind(2, time).Run();
}

// Replaces the pending amount; UserDroneClaim passes 0 to clear it after paying out.
void ServerStore::SetPendingGems(const std::string& userId, std::int64_t gems) {
    setPendingGems_.Reset().Bind(1, userId).Bind(2, gems).Run();
}

// Token and language are written together, so a caller changing one must pass the current value of
// the other.
void ServerStore::SetPushToken(const std::string& userId, const std::string& token,
                               const std::string& language) {
    setPushToken_.Reset().Bind(1, userId).Bind(2, token).Bind(3, language).Run();
}

void ServerStore::SetAttributionId(const std::string& userId, const std::string& attributionId) {
    setAttribution_.Reset().Bind(1, userId).Bind(2, attributionId).Run();
}

// Gives an empty list for a user without resources, the same as for an unknown user.
std::vector<std::pair<std::string, std::int64_t>> ServerStore::Resources(const std::string& userId) {
    std::vector<std::pair<std::string, std::int64_t>> all;
    auto& s = resources_.Reset().Bind(1, userId);
    while (s.Step()) all.emplace_back(s.Text(0), s.Int(1));
    s.Reset();
    return all;
}

std::int64_t ServerStore::Resource(const std::string& userId, const std::string& resource) {
    auto& s = resource_.Reset().Bind(1, userId).Bind(2, resource);
    // A resource the user never held reads as 0, so callers cannot tell it from a balance that was
    // spent down to nothing.
    const std::int64_t amount = s.Step() ? s.Int(0) : 0;
    s.Reset();
    return amount;
}

// Takes the final balance, not a change: to add 5 to a balance of 30, the caller reads 30 and
// passes 35.
void ServerStore::SetResource(const std::string& userId, const std::string& resource, std::int64_t amount) {
    setResource_.Reset().Bind(1, userId).Bind(2, resource).Bind(3, amount).Run();
}

// Overwrites the time and body of a save with the same name without comparing times. Keeping an
// older save from replacing a newer one is up to the caller, as SaveSaveData does with FindSave.
void ServerStore::PutSave(const std::string& userId, const std::string& name, const SaveRow& save) {
    putSave_.Reset().Bind(1, userId).Bind(2, name).Bind(3, save.dataTime).Bind(4, save.body).Run();
}

std::optional<SaveRow> ServerStore::FindSave(const std::string& userId, const std::string& name) {
    std::optional<SaveRow> save;
    auto& s = findSave_.Reset().Bind(1, userId).Bind(2, name);
    if (s.Step()) save = SaveRow{s.Int(0), s.Text(1)};
    s.Reset();
    return save;
}

// Network and platform id form the primary key, so there is at most one row to read.
std::optional<LinkRow> ServerStore::FindLink(const std::string& socialNetwork,
                                             const std::string& platformId) {
    std::optional<LinkRow> link;
    auto& s = findLink_.Reset().Bind(1, socialNetwork).Bind(2, platformId);
    if (s.Step()) link = ReadLink(s);
    s.Reset();
    return link;
}

// When the id is linked under several networks, only the first row in rowid order is returned and
// the rest are not read.
std::optional<LinkRow> ServerStore::FindLinkById(const std::string& platformId) {
    std::optional<LinkRow> link;
    auto& s = findLinkById_.Reset().Bind(1, platformId);
    if (s.Step()) link = ReadLink(s);
    s.Reset();
    return link;
}

// One user may hold several links, even within one network, since the user is not part of the key.
std::vector<LinkRow> ServerStore::Links(const std::string& userId) {
    std::vector<LinkRow> all;
    auto& s = links_.Reset().Bind(1, userId);
    while (s.Step()) all.push_back(ReadLink(s));
    s.Reset();
    return all;
}

void ServerStore::PutLink(const LinkRow& link) {
    putLink_.Reset()
        .Bind(1, link.socialNetwork)
        .Bind(2, link.platformId)
        .Bind(3, link.userId)
        .Bind(4, link.realName)
        .Bind(5, link.email)
        .Bind(6, link.extra)
        .Run();
}

// The id must not be stored yet, for any user; RedeemReceipt asks HasTransaction before it gets
// here.
void ServerStore::AddPurchase(const std::string& tid, const std::string& userId, const std::string& product,
                              std::int64_t time) {
    addPurchase_.Reset().Bind(1, tid).Bind(2, userId).Bind(3, product).Bind(4, time).Run();
}

// True only when this user made the purchase. HasTransaction leaves the user out and so finds a
// purchase made by anyone.
bool ServerStore::HasPurchase(const std::string& userId, const std::string& tid) {
    const bool found = hasPurchase_.Reset().Bind(1, userId).Bind(2, tid).Step();
    hasPurchase_.Reset();
    return found;
}

bool ServerStore::HasTransaction(const std::string& tid) {
    const bool found = hasTransaction_.Reset().Bind(1, tid).Step();
    hasTransaction_.Reset();
    return found;
}

// The purchased flag of `sale` is not bound: a new row starts as not purchased, and only
// SetSalePurchased changes that.
void ServerStore::AddSale(const std::string& userId, const SaleRow& sale) {
    addSale_.Reset()
        .Bind(1, userId)
        .Bind(2, sale.saleId)
        .Bind(3, sale.inApp)
        .Bind(4, sale.startTime)
        .Bind(5, sale.endTime)
        .Run();
}

// SQLite has no boolean type, so the flag is stored as an integer and any value other than 0 reads
// as purchased.
std::vector<SaleRow> ServerStore::Sales(const std::string& userId) {
    auto& s = sales_.Reset().Bind(1, userId);
    std::vector<SaleRow> all;
    while (s.Step()) all.push_back(SaleRow{s.Text(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4) != 0});
    s.Reset();
    return all;
}

// The mark goes one way, as no statement here sets it back to 0. A sale that was not added first
// matches no row and stays unrecorded.
void ServerStore::SetSalePurchased(const std::string& userId, const std::string& saleId) {
    setSalePurchased_.Reset().Bind(1, userId).Bind(2, saleId).Run();
}

// The claim is looked up by user, group and quest, so the same quest id in another group counts as
// a separate claim.
bool ServerStore::HasQuestClaim(const std::string& userId, const std::string& group,
                                const std::string& quest) {
    const bool found = hasClaim_.Reset().Bind(1, userId).Bind(2, group).Bind(3, quest).Step();
    hasClaim_.Reset();
    return found;
}

// Ask HasQuestClaim first: the insert accepts each combination of user, group and quest once.
void ServerStore::AddQuestClaim(const std::string& userId, const std::string& group, const std::string& quest,
                                std::int64_t time) {
    addClaim_.Reset().Bind(1, userId).Bind(2, group).Bind(3, quest).Bind(4, time).Run();
}

// Groups come back in the order they were first stored, because PutQuestGroup updates an existing
// row in place.
std::vector<QuestGroupRow> ServerStore::QuestGroups(const std::string& userId) {
    std::vector<QuestGroupRow> all;
    auto& s = questGroups_.Reset().Bind(1, userId);
    while (s.Step()) all.push_back(ReadQuestGroup(s));
    s.Reset();
    return all;
}

// None means the group was never stored for this user, which differs from a stored group whose
// quest list is empty.
std::optional<QuestGroupRow> ServerStore::FindQuestGroup(const std::string& userId,
                                                         const std::string& groupId) {
    std::optional<QuestGroupRow> group;
    auto& s = findQuestGroup_.Reset().Bind(1, userId).Bind(2, groupId);
    if (s.Step()) group = ReadQuestGroup(s);
    s.Reset();
    return group;
}

// Writes the whole group, so a caller moving only the index must pass the quest list as well, or
// the stored one is lost. The list goes in as JSON text, which QuestList reads back.
void ServerStore::PutQuestGroup(const std::string& userId, const QuestGroupRow& group) {
    putQuestGroup_.Reset()
        .Bind(1, userId)
        .Bind(2, group.groupId)
        .Bind(3, QuestListText(group.quests))
        .Bind(4, group.nextIndex)
        .Run();
}

std::vector<CardRow> ServerStore::Cards(const std::string& userId) {
    std::vector<CardRow> all;
    auto& s = cards_.Reset().Bind(1, userId);
    while (s.Step()) all.push_back(CardRow{s.Text(0), s.Int(1), s.Int(2)});
    s.Reset();
    return all;
}

// None means the user has no row for the card; no default level or token count is made up here.
std::optional<CardRow> ServerStore::FindCard(const std::string& userId, const std::string& cardId) {
    std::optional<CardRow> card;
    auto& s = findCard_.Reset().Bind(1, userId).Bind(2, cardId);
    if (s.Step()) card = CardRow{s.Text(0), s.Int(1), s.Int(2)};
    s.Reset();
    return card;
}

// Level and tokens are both replaced. To add 3 tokens to a card at level 2 with 10 tokens, the
// caller passes level 2 and 13 tokens.
void ServerStore::PutCard(const std::string& userId, const CardRow& card) {
    putCard_.Reset().Bind(1, userId).Bind(2, card.cardId).Bind(3, card.level).Bind(4, card.tokens).Run();
}

}  // namespace server::storage
