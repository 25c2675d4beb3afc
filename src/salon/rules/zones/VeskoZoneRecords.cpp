/*
 * Converts the map of saved zone records to a JSON object keyed by zone id, and back. Writing
 * picks the member set from the record's dynamic type and tags the upgradeable one; reading uses
 * that tag to create the right object before its members are filled in. Problems with a single
 * entry are handled inside the loop, so the entries after it are still read. The JsonAdapter
 * functions at the end only forward to these two.
 */
#include "salon/rules/zones/VeskoZoneRecords.h"

#include <exception>

#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "platform/log/Log.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"

namespace salon::rules {
namespace {

using core::json::Json;

// The record a saved entry is read into, from the closed table; null for a type outside it.
std::shared_ptr<VeskoZonePersistentModel> MakeRecord(const Json& entry, std::string& typeName) {
    const auto tag = entry.find("$type");
    if (tag == entry.end()) return std::make_shared<VeskoZonePersistentModel>();
    // A tag that is not a string is kept as its JSON text, so a numeric tag 5 becomes "5": it
    // matches no type but can still be named in the caller's error line.
    typeName = tag->is_string() ? tag->get<std::string>() : tag->dump();
    if (typeName == VeskoZoneRecords::kUpgradeableZoneRecordTag)
        return std::make_shared<UpgradeableZonePersistentModel>();
    return nullptr;
}

}  // namespace

Json VeskoZoneRecords::Write(const VeskoZoneRecords& zones) {
    const core::json::JsonContext context;
    Json out = Json::object();
    for (const auto& [id, record] : zones.records) {
        // A null record writes no key at all, so its zone is absent after the next Read.
        if (!record) continue;
        Json entry = Json::object();
        if (const auto* upgradeable = dynamic_cast<const UpgradeableZonePersistentModel*>(record.get())) {
            entry["$type"] = std::string(kUpgradeableZoneRecordTag);
            core::json::WriteRecordMembers(*upgradeable, entry, context);
        } else {
            core::json::WriteRecordMembers(*record, entry, context);
        }
        out[id] = std::move(entry);
    }
    return out;
}

void VeskoZoneRecords::Read(const Json& in, VeskoZoneRecords& zones) {
    // Earlier contents are dropped before any check, so null or non-object input leaves the map
    // empty instead of unchanged.
    zones.records.clear();
    if (in.is_null()) return;
    if (!in.is_object()) {
        platform::Log::Error("#Zones# The saved zones are not an object; no zone record is loaded.");
        return;
    }
    const core::json::JsonContext context;
    for (const auto& [id, entry] : in.items()) {
        if (!entry.is_object()) {
            platform::Log::Error("#Zones# The saved zone " + id + " is not an object; it is not loaded.");
            continue;
        }
        std::string typeName;
        auto record = MakeRecord(entry, typeName);
        if (!record) {
            platform::Log::Error("#Zones# The saved zone " + id + " names the type '" + typeName +
                                 "', which is no zone record; it is not loaded.");
            continue;
        }
        try {
            core::json::JsonReader reader(entry, context);
            // Describe is a member template and so cannot be virtual; a call through the base type
            // would reach only the plain record's members.
            if (auto* upgradeable = dynamic_cast<UpgradeableZonePersistentModel*>(record.get())) {
                upgradeable->Describe(reader);
            } else {
                record->Describe(reader);
            }
        } catch (const std::exception& error) {
            platform::Log::Error("#Zones# The saved zone " + id + " cannot be read (" + error.what() +
                                 "); it is not loaded.");
            continue;
        }
        // Stored only after Describe has finished: a record that threw halfway is discarded with
        // its partly filled members.
        zones.records[id] = std::move(record);
    }
}

}  // namespace salon::rules

core::json::Json core::json::JsonAdapter<salon::rules::VeskoZoneRecords>::Write(
    const salon::rules::VeskoZoneRecords& zones) {
    return salon::rules::VeskoZoneRecords::Write(zones);
}

void core::json::JsonAdapter<salon::rules::VeskoZoneRecords>::Read(const Json& in,
                                                                   salon::rules::VeskoZoneRecords& zones) {
    salon::rules::VeskoZoneRecords::Read(in, zones);
}
