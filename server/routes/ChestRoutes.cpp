// Chests: started, finished once their time is over, or opened at once for premium; an opened chest gives
// the prizes of the spin its template names and is gone.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "server/protocol/ChestRecord.h"
#include "server/routes/Accounts.h"
#include "server/routes/Cards.h"
#include "server/routes/Prices.h"
#include "server/routes/Prizes.h"
#include "server/routes/Routes.h"
#include "server/routes/StoredRecords.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::ChestRecord;
using protocol::Reply;

// The same kind string loads, saves, lists and deletes a chest, so changing one loses sight of the
// chests already stored under it.
constexpr const char* kPlayerChest = "chest";
constexpr const char* kFreeChest = "freeChest";

struct ChestRequest {
    std::optional<std::string> id;
    std::optional<std::string> time;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("time", time);
    }
};

// The user's chest the request names, with the kind of table it sits in and its template.
struct FoundChest {
    std::optional<ChestRecord> record;
    const char* kind = kPlayerChest;
    const gamedata::ChestDefinition* model = nullptr;
    // Zero when both record and model are set; otherwise the error code to answer with, and model
    // is null. Callers test it before they touch either.
    int refusal = 0;
};

// The request must carry a time, but its value is not used: chests are timed by context.now alone.
FoundChest FindChest(RouteContext& context, bool freeOnly) {
    const auto request = context.Read<ChestRequest>();
    const std::string& id = Required(request.id, "id");
    (void)Required(request.time, "time");
    FoundChest found;
    // A player's chest wins over a free one with the same id. With freeOnly the first table is
    // skipped, so a player's chest is refused as an unknown id.
    if (!freeOnly) found.record = LoadRecord<ChestRecord>(context, kPlayerChest, id);
    if (!found.record) {
        found.kind = kFreeChest;
        found.record = LoadRecord<ChestRecord>(context, kFreeChest, id);
    }
    if (!found.record) {
        found.refusal = ErrorCodes::ChestsInvalidInstanceId;
        return found;
    }
    const auto& chests = context.document.Tables().chests;
    const auto model = chests.find(found.record->templateId);
    if (model == chests.end())
        found.refusal = ErrorCodes::ChestsInvalidTemplateId;
    else
        found.model = &model->second;
    return found;
}

// Lists both chest tables as they are stored at the time of the call, so changes have to be saved
// first.
core::json::Json Members(RouteContext& context) {
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] =
        core::json::Json{{"playerChests", RecordsJson(context, context.userId, kPlayerChest)},
                         {"freeChests", RecordsJson(context, context.userId, kFreeChest)}};
    return members;
}

// Removes the chest and gives the prizes of its template's spin.
Reply Open(RouteContext& context, const FoundChest& found) {
    // The row goes before the reply is built, so the reply no longer lists the chest; found still
    // holds its record and template.
    context.store.Templates().DeleteRecord(context.userId, found.kind, found.record->id);
    std::vector<gamedata::SpinPrizeDefinition> prizes;
    const auto& spins = context.document.Tables().spins;
    // When no spin matches, or the spin has no prizes, the list stays empty and the chest is used
    // up all the same.
    if (const auto spin = spins.find(found.model->gacha.value_or("")); spin != spins.end())
        prizes = spin->second.prizes.value_or(prizes);
    core::json::Json granted = GrantPrizes(context, prizes);
    auto members = Members(context);
    WriteCards(context, context.userId, members["dynamicData"]);
    members["prizes"] = std::move(granted);
    return Reply::Ok(std::move(members));
}

// Finishes an opening chest: when its time is over, or before then for the premium the rest costs.
Reply Finish(RouteContext& context, bool freeOnly, bool instantly) {
    const auto found = FindChest(context, freeOnly);
    if (found.refusal) return Reply::Refused(found.refusal);
    if (!found.record->isOpening) return Reply::Refused(ErrorCodes::ChestsInvalidState);
    // With a finish time of 1600 and now at 1000, 600 remain: a plain finish is refused and an
    // instant one is priced for 600. At 1600 the plain finish opens the chest and the instant one
    // is refused, so nobody pays for a wait that is over.
    const std::int64_t remaining = found.record->finishOpenTime - context.now;
    if (instantly) {
        if (remaining <= 0) return Reply::Refused(ErrorCodes::ChestsInvalidTime);
        // Payment is the last check before Open: an earlier refusal costs nothing, and an unpaid
        // chest stays stored.
        if (!PayPremium(context, PremiumPrice(context, "time", remaining)))
            return Reply::Refused(ErrorCodes::ChestsNotEnoughResources);
    } else if (remaining > 0) {
        return Reply::Refused(ErrorCodes::ChestsInvalidTime);
    }
    return Open(context, found);
}

}  // namespace

Reply ChestsStartOpen(RouteContext& context) {
    auto found = FindChest(context, false);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    if (record.isOpening) return Reply::Refused(ErrorCodes::ChestsInvalidState);
    record.isOpening = true;
    record.startOpenTime = context.now;
    // A negative opening time in the template counts as 0, so such a chest can be finished
    // straight away.
    record.finishOpenTime = context.now + std::max(0, found.model->time_to_open);
    // The edits above touch only the loaded copy. Saving under found.kind puts a free chest back
    // among the free ones.
    SaveRecord(context, found.kind, record.id, record);
    return Reply::Ok(Members(context));
}

// Opens a closed chest at once, for the premium its whole opening time costs.
Reply ChestsOpenInstantly(RouteContext& context) {
    const auto found = FindChest(context, false);
    if (found.refusal) return Reply::Refused(found.refusal);
    // A chest already opening belongs to ChestsFinishOpenInstantly, which charges only for the
    // time left.
    if (found.record->isOpening) return Reply::Refused(ErrorCodes::ChestsInvalidState);
    if (!PayPremium(context, PremiumPrice(context, "time", std::max(0, found.model->time_to_open))))
        return Reply::Refused(ErrorCodes::ChestsNotEnoughResources);
    return Open(context, found);
}

// The first flag limits the search to free chests, the second asks for payment. Without the first,
// free chests are still found when no player's chest has the id.
Reply ChestsFinishOpen(RouteContext& context) { return Finish(context, false, false); }
Reply FreeChestsFinishOpen(RouteContext& context) { return Finish(context, true, false); }
Reply ChestsFinishOpenInstantly(RouteContext& context) { return Finish(context, false, true); }

}  // namespace server::routes
