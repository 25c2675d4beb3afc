// The building service: creation, timed and instant levels, cancellation, production, collection and
// boosts, checked against the document's building templates and the user's stored buildings.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "data/errors/ErrorCodes.h"
#include "server/protocol/BuildingRecord.h"
#include "server/routes/Accounts.h"
#include "server/routes/Prices.h"
#include "server/routes/Routes.h"
#include "server/routes/StoredRecords.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using gamedata::BuildingDefinition;
using protocol::BuildingRecord;
using protocol::Reply;

constexpr const char* kKind = "building";
// Serves as both the template id and the record id of the main building, so its record is loaded
// directly, without a search.
constexpr const char* kMainBuilding = "MAIN_BUILDING";

// The fields are optional because the requests differ: the main building's creation needs neither
// id, other creations need both, and the remaining requests need only Id.
struct BuildingRequest {
    std::optional<std::string> Id;
    std::optional<std::string> Time;
    std::optional<std::string> templateId;

    template <class V>
    void Describe(V& v) {
        v("Id", Id);
        v("Time", Time);
        v("templateId", templateId);
    }
};

// The request's fields; "Time" (the client's clock, decimal text) must be there and read as a number,
// though the rules run on the server's own clock.
BuildingRequest ReadRequest(RouteContext& context) {
    auto request = context.Read<BuildingRequest>();
    const std::string& time = Required(request.Time, "Time");
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(time.data(), time.data() + time.size(), value);
    // from_chars stops at the first character it cannot use, so comparing end with the text's end
    // is what refuses "12a"; a number too large for 64 bits is refused through ec.
    if (time.empty() || ec != std::errc() || end != time.data() + time.size())
        throw BadRequest("Time is not a number");
    return request;
}

// The template's lists are indexed by level and may differ in length. A level of -1 or one past a
// list's end gives no value, and the caller picks the fallback, mostly 0 through value_or.
template <class T>
std::optional<T> EntryAt(const std::vector<T>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

// Levels start at 0, so five entries in build_cost_1 make 4 the last level. An empty list gives
// -1, which Create refuses as an invalid definition.
std::int64_t LastLevel(const BuildingDefinition& model) {
    return static_cast<std::int64_t>(model.build_cost_1.size()) - 1;
}

// Returns a pointer into the document's table, not a copy; it is null for an unknown template, so
// test it before use.
const BuildingDefinition* FindTemplate(RouteContext& context, const std::string& templateId) {
    const auto& table = context.document.Tables().buildings;
    const auto it = table.find(templateId);
    return it == table.end() ? nullptr : &it->second;
}

// The building's state for the reply: the account and the record (or its absence, after a removal).
Reply Answer(RouteContext& context, const std::string& id,
             core::json::Json extra = core::json::Json::object()) {
    // The fixed members are set after the extra ones and win if a name is used twice.
    core::json::Json members = std::move(extra);
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json{{"buildings", core::json::Json::object()}};
    // The record is read back from the store, so a handler must save or delete it before calling
    // this. After a removal "buildings" stays an empty object.
    if (const auto text = context.store.Templates().FindRecord(context.userId, kKind, id))
        members["dynamicData"]["buildings"][id] = core::json::Json::parse(*text);
    members["buildingId"] = id;
    members["message"] = "";
    return Reply::Ok(std::move(members));
}

// The main building's requirement and quantity limit for a level of another template; 0 when both pass.
int MainBuildingRefusal(RouteContext& context, const std::string& templateId, const BuildingDefinition& model,
                        std::int64_t level, bool creating) {
    // Without this exit the main building could not be created, because the check below needs one
    // to exist.
    if (templateId == kMainBuilding) return 0;
    const auto main = LoadRecord<BuildingRecord>(context, kKind, kMainBuilding);
    if (!main) return ErrorCodes::BuildingsMainBuildingMissing;
    // A main building still in its first construction has level -1 and so fails even a requirement
    // of 0, which is also the value used when the template lists none for this level.
    if (main->level < EntryAt(model.main_building_requeriment, level).value_or(0))
        return ErrorCodes::BuildingsInvalidMainBuildingLevel;
    // The quantity limit matters only for a new building, and an empty list means there is no
    // limit.
    if (!creating || model.max_per_main_building_level.empty()) return 0;
    std::int64_t count = 0;
    for (const auto& row : context.store.Templates().Records(context.userId, kKind)) {
        // Records are saved when construction starts, so buildings still being built count towards
        // the limit.
        if (core::json::Json::parse(row.body).value("templateId", "") == templateId) ++count;
    }
    // The limit is looked up by the main building's level, not the new building's. With limits 1,
    // 2, 4 and a main building at level 1, two existing buildings refuse a third. A level beyond
    // the list gives limit 0.
    const auto limit = EntryAt(model.max_per_main_building_level, main->level).value_or(0);
    return count >= limit ? ErrorCodes::BuildingsMaxQuantityReached : 0;
}

// Runs before PayCosts so that a refusal leaves the account untouched. A missing entry, the names
// "none" and "-", and a cost of 0 or less count as covered.
bool CoversCosts(RouteContext& context, const BuildingDefinition& model, std::int64_t level) {
    const auto holds = [&](const std::vector<std::string>& resources, const std::vector<int>& costs) {
        const auto resource = EntryAt(resources, level);
        const int cost = EntryAt(costs, level).value_or(0);
        return !resource || *resource == "none" || *resource == "-" || cost <= 0 ||
               context.store.Resource(context.userId, *resource) >= cost;
    };
    return holds(model.build_resource_1, model.build_cost_1) &&
           holds(model.build_resource_2, model.build_cost_2);
}

// Takes a level's costs; CoversCosts has checked them.
void PayCosts(RouteContext& context, const BuildingDefinition& model, std::int64_t level) {
    (void)Pay(context, EntryAt(model.build_resource_1, level),
              EntryAt(model.build_cost_1, level).value_or(0));
    (void)Pay(context, EntryAt(model.build_resource_2, level),
              EntryAt(model.build_cost_2, level).value_or(0));
}

// Gives back the amounts listed for the level. Unlike CoversCosts it does not test for "-",
// because AddResource ignores that name.
void RefundCosts(RouteContext& context, const BuildingDefinition& model, std::int64_t level) {
    const auto refund = [&](const std::vector<std::string>& resources, const std::vector<int>& costs) {
        const auto resource = EntryAt(resources, level);
        const int cost = EntryAt(costs, level).value_or(0);
        if (resource && *resource != "none" && cost > 0)
            AddResource(context, context.userId, *resource, cost);
    };
    refund(model.build_resource_1, model.build_cost_1);
    refund(model.build_resource_2, model.build_cost_2);
}

// What a level bought at once costs in premium: its waiting time and its regular costs, each converted.
std::int64_t InstantPrice(RouteContext& context, const BuildingDefinition& model, std::int64_t level) {
    const auto price = [&](const std::vector<std::string>& resources, const std::vector<int>& costs) {
        const auto resource = EntryAt(resources, level);
        // A level with no resource entry adds nothing to the price.
        return resource ? PremiumPrice(context, *resource, EntryAt(costs, level).value_or(0)) : 0;
    };
    return PremiumPrice(context, "time", EntryAt(model.build_duration, level).value_or(0)) +
           price(model.build_resource_1, model.build_cost_1) +
           price(model.build_resource_2, model.build_cost_2);
}

// Adds what the building produced since its last pass, up to its level's storage; a running boost
// multiplies the part of the time it covers.
void Produce(RouteContext& context, const BuildingDefinition& model, BuildingRecord& record) {
    // If the clock reads earlier than the last pass, the elapsed time is 0 and nothing is taken
    // away.
    const std::int64_t elapsed = std::max<std::int64_t>(0, context.now - record.lastProductionTime);
    const int rate = EntryAt(model.resource_production, record.level).value_or(0);
    const int storage = EntryAt(model.resource_storage, record.level).value_or(0);
    double units = static_cast<double>(elapsed);
    if (record.bIsBoosted != 0) {
        const std::int64_t boostEnd = record.boostStartTime + model.boost_duration;
        // Overlap of the boost with the time since the last pass. With a last pass at 1000, a
        // boost from 2000 to 5600 and now at 8200, elapsed is 7200 and the overlap 3600; at factor
        // 2 that makes 10800 units, and a rate of 100 yields 300.
        const std::int64_t overlap = std::max<std::int64_t>(
            0, std::min(context.now, boostEnd) - std::max(record.lastProductionTime, record.boostStartTime));
        // The overlap is already counted once in elapsed, so only the factor's excess over 1 is
        // added.
        units += static_cast<double>(overlap) * (model.boost_factor - 1.0);
        // Cleared only after the overlap is counted, so the boost's last stretch still pays out.
        if (context.now >= boostEnd) record.bIsBoosted = 0;
    }
    // The rate is per hour, hence the division by 3600; the cast drops any fraction.
    const auto produced = static_cast<std::int64_t>(units * rate / 3600.0);
    // The sum is capped at the level's storage: 150 held plus 300 produced with room for 200
    // leaves 200.
    record.storedResources = static_cast<int>(
        std::clamp<std::int64_t>(record.storedResources + produced, 0, std::max(storage, 0)));
    record.lastProductionTime = context.now;
}

// A true result also proves that resource_produced has an entry for this level, which
// BuildingCollect relies on when it dereferences it.
bool Produces(const BuildingDefinition& model, const BuildingRecord& record) {
    const auto resource = EntryAt(model.resource_produced, record.level);
    return resource && !resource->empty() && *resource != "none" &&
           EntryAt(model.resource_production, record.level).value_or(0) > 0;
}

// A new building, started towards level 0, or made at level 0 at once.
Reply Create(RouteContext& context, const std::string& id, const std::string& templateId, bool instantly) {
    if (id.empty()) return Reply::Refused(ErrorCodes::BuildingsInvalidId);
    if (context.store.Templates().FindRecord(context.userId, kKind, id))
        return Reply::Refused(ErrorCodes::BuildingUsedId);
    const BuildingDefinition* model = FindTemplate(context, templateId);
    if (!model) return Reply::Refused(ErrorCodes::BuildingsInvalidTemplateId);
    if (const int refusal = MainBuildingRefusal(context, templateId, *model, 0, true))
        return Reply::Refused(refusal);
    const auto duration = EntryAt(model->build_duration, 0);
    // Checked before any payment, so a broken template costs the player nothing. A duration of 0
    // is valid and means there is no waiting.
    if (LastLevel(*model) < 0 || !duration || *duration < 0)
        return Reply::Refused(ErrorCodes::BuildingsInvalidDefinition);
    // Level -1 marks a building that has never been finished; completing its first construction
    // raises it to 0.
    BuildingRecord record{id, templateId, -1};
    record.lastProductionTime = context.now;
    record.startBuildTime = context.now;
    if (instantly) {
        if (!PayPremium(context, InstantPrice(context, *model, 0)))
            return Reply::Refused(ErrorCodes::BuildingsNoResources);
        record.level = 0;
    } else {
        if (!CoversCosts(context, *model, 0)) return Reply::Refused(ErrorCodes::BuildingsNoResources);
        PayCosts(context, *model, 0);
        // With a duration of 60 the record is saved at level -1 with bIsBuilding set, and Finish
        // later makes it level 0. With duration 0 it is saved at level 0 right away and needs no
        // finishing request.
        record.bIsBuilding = *duration == 0 ? 0 : 1;
        if (*duration == 0) record.level = 0;
    }
    SaveRecord(context, kKind, id, record);
    return Answer(context, id);
}

// A stored building with its template, or the refusal of the request that names it.
struct Found {
    std::optional<BuildingRecord> record;
    const BuildingDefinition* model = nullptr;
    // 0 after FindBuilding means record and model are both set; callers test this before
    // dereferencing either.
    int refusal = 0;
};

Found FindBuilding(RouteContext& context, const BuildingRequest& request) {
    Found found;
    found.record = LoadRecord<BuildingRecord>(context, kKind, Required(request.Id, "Id"));
    if (!found.record) {
        found.refusal = ErrorCodes::BuildingsInvalidInstanceId;
        return found;
    }
    found.model = FindTemplate(context, found.record->templateId);
    if (!found.model) found.refusal = ErrorCodes::BuildingsInvalidTemplateId;
    return found;
}

// The next level's start, paid with its costs, or reached at once for premium.
Reply LevelUp(RouteContext& context, bool instantly) {
    const auto request = ReadRequest(context);
    auto found = FindBuilding(context, request);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    const auto& model = *found.model;
    // A building can have only one construction running, and one that never reached level 0 cannot
    // be levelled up.
    if (record.bIsBuilding != 0 || record.level < 0) return Reply::Refused(ErrorCodes::BuildingStateInvalid);
    const std::int64_t next = record.level + 1;
    if (next > LastLevel(model)) return Reply::Refused(ErrorCodes::BuildingsMaxLevelReached);
    if (const int refusal = MainBuildingRefusal(context, record.templateId, model, next, false))
        return Reply::Refused(refusal);
    const auto duration = EntryAt(model.build_duration, next);
    if (!duration || *duration < 0) return Reply::Refused(ErrorCodes::BuildingsInvalidDefinition);
    if (instantly) {
        // The premium price already includes the converted regular costs, so PayCosts is not
        // called on this path.
        if (!PayPremium(context, InstantPrice(context, model, next)))
            return Reply::Refused(ErrorCodes::BuildingsNoResources);
        record.level = static_cast<int>(next);
    } else {
        if (!CoversCosts(context, model, next)) return Reply::Refused(ErrorCodes::BuildingsNoResources);
        PayCosts(context, model, next);
        // Finish measures the waiting time from this moment. The level itself stays unchanged
        // until then.
        record.startBuildTime = context.now;
        if (*duration == 0)
            record.level = static_cast<int>(next);
        else
            record.bIsBuilding = 1;
    }
    // Output pending since the last production pass is dropped, as the client's building rules drop it.
    record.lastProductionTime = context.now;
    SaveRecord(context, kKind, record.id, record);
    return Answer(context, record.id);
}

// The running construction's end: once its time is over, or at once for the premium its rest costs.
Reply Finish(RouteContext& context, bool instantly) {
    const auto request = ReadRequest(context);
    auto found = FindBuilding(context, request);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    if (record.bIsBuilding == 0) return Reply::Refused(ErrorCodes::BuildingStateInvalid);
    // Starting a construction leaves the level as it was, so the one being built is the next: 0
    // for a creation at -1.
    const std::int64_t next = record.level + 1;
    const auto duration = EntryAt(found.model->build_duration, next);
    if (next > LastLevel(*found.model) || !duration)
        return Reply::Refused(ErrorCodes::BuildingsInvalidDefinition);
    // Started at 1000 with duration 600, at 1300 there are 300 seconds left: the plain request is
    // refused and the instant one pays for 300. At 1700 the value is -100, which the instant
    // request prices as 0.
    const std::int64_t remaining = record.startBuildTime + *duration - context.now;
    if (!instantly && remaining > 0) return Reply::Refused(ErrorCodes::BuildingsInvalidTime);
    if (instantly &&
        !PayPremium(context, PremiumPrice(context, "time", std::max<std::int64_t>(remaining, 0))))
        return Reply::Refused(ErrorCodes::BuildingsNoResources);
    record.bIsBuilding = 0;
    record.level = static_cast<int>(next);
    // Production counts from the finishing request, so the time spent under construction yields
    // nothing.
    record.lastProductionTime = context.now;
    SaveRecord(context, kKind, record.id, record);
    return Answer(context, record.id);
}

// A built building's production, brought up to now; refused while it builds or when it produces nothing.
Found ProducingBuilding(RouteContext& context) {
    // Reads the request itself, so callers must not expect to have checked Time or Id beforehand.
    const auto request = ReadRequest(context);
    auto found = FindBuilding(context, request);
    if (found.refusal) return found;
    if (found.record->level < 0 || found.record->bIsBuilding != 0)
        found.refusal = ErrorCodes::BuildingStateInvalid;
    else if (!Produces(*found.model, *found.record))
        found.refusal = ErrorCodes::BuildingsNoProduction;
    else
        Produce(context, *found.model, *found.record);
    // Produce has changed only the record in memory. A caller must save it; if it refuses instead,
    // the store keeps the old lastProductionTime and the next pass counts that time again.
    return found;
}

}  // namespace

Reply BuildingCreateMainBuilding(RouteContext& context) {
    (void)ReadRequest(context);
    // Both ids are fixed, so the request was read only to check its Time.
    return Create(context, kMainBuilding, kMainBuilding, false);
}

Reply BuildingCreate(RouteContext& context) {
    const auto request = ReadRequest(context);
    return Create(context, Required(request.Id, "Id"), Required(request.templateId, "templateId"), false);
}

Reply BuildingCreateInstantly(RouteContext& context) {
    const auto request = ReadRequest(context);
    return Create(context, Required(request.Id, "Id"), Required(request.templateId, "templateId"), true);
}

// In these four handlers the flag alone chooses between waiting with regular costs and paying
// premium at once.
Reply BuildingLevelUp(RouteContext& context) { return LevelUp(context, false); }
Reply BuildingLevelUpInstantly(RouteContext& context) { return LevelUp(context, true); }
Reply BuildingFinishLevelUp(RouteContext& context) { return Finish(context, false); }
Reply BuildingFinishLevelUpInstantly(RouteContext& context) { return Finish(context, true); }

// Gives back the running construction's costs; a cancelled creation removes the building.
Reply BuildingCancelLevelUp(RouteContext& context) {
    const auto request = ReadRequest(context);
    auto found = FindBuilding(context, request);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    if (record.bIsBuilding == 0) return Reply::Refused(ErrorCodes::BuildingStateInvalid);
    // The costs were taken for the level being built, so that entry is refunded: 3 for a building
    // at level 2, 0 for a cancelled creation.
    RefundCosts(context, *found.model, record.level + 1);
    record.bIsBuilding = 0;
    record.lastProductionTime = context.now;
    // A level below 0 means there is no finished building to fall back to. The local record stays
    // usable after the deletion, so its id can still go into the answer.
    if (record.level < 0)
        context.store.Templates().DeleteRecord(context.userId, kKind, record.id);
    else
        SaveRecord(context, kKind, record.id, record);
    return Answer(context, record.id);
}

// Stores the updated production in the building's record without crediting the account;
// BuildingCollect does that.
Reply BuildingProduce(RouteContext& context) {
    auto found = ProducingBuilding(context);
    if (found.refusal) return Reply::Refused(found.refusal);
    SaveRecord(context, kKind, found.record->id, *found.record);
    return Answer(context, found.record->id);
}

// Moves what the building holds into the account.
Reply BuildingCollect(RouteContext& context) {
    auto found = ProducingBuilding(context);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    const int collected = record.storedResources;
    // The entry is known to exist because ProducingBuilding has passed the Produces check for this
    // same level.
    AddResource(context, context.userId, *EntryAt(found.model->resource_produced, record.level), collected);
    record.storedResources = 0;
    SaveRecord(context, kKind, record.id, record);
    return Answer(context, record.id, core::json::Json{{"productionValue", collected}});
}

// Starts a boost of the building's production for its level's premium price; one at a time.
Reply BuildingBoost(RouteContext& context) {
    auto found = ProducingBuilding(context);
    if (found.refusal) return Reply::Refused(found.refusal);
    auto& record = *found.record;
    // ProducingBuilding has just run Produce, which clears the flag of a boost that is over, so
    // only one still running is refused here.
    if (record.bIsBoosted != 0) return Reply::Refused(ErrorCodes::BuildingsInvalidOperation);
    if (!PayPremium(context, EntryAt(found.model->boost_cost, record.level).value_or(0)))
        return Reply::Refused(ErrorCodes::BuildingsNoResources);
    record.bIsBoosted = 1;
    // Production up to now was already counted without the boost, so the new boost affects only
    // the time after this point.
    record.boostStartTime = context.now;
    SaveRecord(context, kKind, record.id, record);
    return Answer(context, record.id);
}

}  // namespace server::routes
