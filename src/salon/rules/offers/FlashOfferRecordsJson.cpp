/*
 * Converts the flash offer records to and from JSON, telling the two record kinds apart by the
 * "$type" tag. Writing finds the kind with a cast and tags only the zone kind; reading goes the
 * other way, with MakeRecord creating the object that the reader then fills. A bad entry costs
 * only itself, while a document that is neither null nor an object throws. The adapter at the end
 * passes both calls on to these functions.
 */
#include <exception>

#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "platform/log/Log.h"
#include "salon/rules/offers/FlashOfferPersistentModel.h"
#include "salon/rules/offers/ZonePremiumStyleFlashOfferPersistentModel.h"

namespace salon::rules {
namespace {

using core::json::Json;

// The record a saved entry is read into; null for a type other than the offer kinds.
std::shared_ptr<FlashOfferPersistentModel> MakeRecord(const Json& entry, std::string& typeName) {
    const auto tag = entry.find("$type");
    // No tag means the plain record, which is how Write leaves it.
    if (tag == entry.end()) return std::make_shared<FlashOfferPersistentModel>();
    // A tag that is not a string is kept as its JSON text, so the number 5 becomes "5": it matches
    // no kind but can still be shown in the error line.
    typeName = tag->is_string() ? tag->get<std::string>() : tag->dump();
    if (typeName == FlashOfferSystemPersistentModel::kZonePremiumStyleOfferTag)
        return std::make_shared<ZonePremiumStyleFlashOfferPersistentModel>();
    return nullptr;
}

}  // namespace

Json FlashOfferSystemPersistentModel::Write(const FlashOfferSystemPersistentModel& record) {
    const core::json::JsonContext context;
    Json offers = Json::object();
    for (const auto& [id, offer] : record.flashOffers) {
        if (!offer) {
            // Keeps the id in the document; on reading, a null is not an object, so the entry is
            // left out.
            offers[id] = nullptr;
            continue;
        }
        Json entry = Json::object();
        // Describe is a template and cannot be virtual, so the cast is what selects the zone
        // record's members; through the base type zoneId would be lost. A new kind needs a branch
        // here, in MakeRecord and in Read.
        if (const auto* zoneOffer =
                dynamic_cast<const ZonePremiumStyleFlashOfferPersistentModel*>(offer.get())) {
            entry["$type"] = std::string(kZonePremiumStyleOfferTag);
            core::json::WriteRecordMembers(*zoneOffer, entry, context);
        } else {
            core::json::WriteRecordMembers(*offer, entry, context);
        }
        offers[id] = std::move(entry);
    }
    Json out = Json::object();
    out["flashOffers"] = std::move(offers);
    return out;
}

void FlashOfferSystemPersistentModel::Read(const Json& in, FlashOfferSystemPersistentModel& record) {
    if (in.is_null()) return;
    if (!in.is_object()) throw core::json::JsonError("The flash offers are not an object.");
    const auto offers = in.find("flashOffers");
    if (offers == in.end()) return;
    // Cleared only once the member is found: a null document or a missing member leaves the record
    // as it was, while a null or malformed member leaves it empty.
    record.flashOffers.clear();
    if (offers->is_null()) return;
    if (!offers->is_object()) {
        platform::Log::Error("#FlashOffer# The saved flash offers are not an object; no offer is loaded.");
        return;
    }
    const core::json::JsonContext context;
    for (const auto& [id, entry] : offers->items()) {
        if (!entry.is_object()) {
            platform::Log::Error("#FlashOffer# The saved offer " + id +
                                 " is not an object; it is not loaded.");
            continue;
        }
        std::string typeName;
        auto offer = MakeRecord(entry, typeName);
        if (!offer) {
            platform::Log::Error("#FlashOffer# The saved offer " + id + " names the type '" + typeName +
                                 "', which is no offer record; it is not loaded.");
            continue;
        }
        // Caught per entry, so a half-filled record is dropped and the loop goes on.
        try {
            core::json::JsonReader reader(entry, context);
            if (auto* zoneOffer = dynamic_cast<ZonePremiumStyleFlashOfferPersistentModel*>(offer.get()))
                zoneOffer->Describe(reader);
            else
                offer->Describe(reader);
        } catch (const std::exception& error) {
            platform::Log::Error("#FlashOffer# The saved offer " + id + " cannot be read (" + error.what() +
                                 "); it is not loaded.");
            continue;
        }
        record.flashOffers[id] = std::move(offer);
    }
}

}  // namespace salon::rules

core::json::Json core::json::JsonAdapter<salon::rules::FlashOfferSystemPersistentModel>::Write(
    const salon::rules::FlashOfferSystemPersistentModel& record) {
    return salon::rules::FlashOfferSystemPersistentModel::Write(record);
}

void core::json::JsonAdapter<salon::rules::FlashOfferSystemPersistentModel>::Read(
    const Json& in, salon::rules::FlashOfferSystemPersistentModel& record) {
    salon::rules::FlashOfferSystemPersistentModel::Read(in, record);
}
