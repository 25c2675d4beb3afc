#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <string_view>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonFwd.h"
#include "salon/rules/zones/VeskoZonePersistentModel.h"

namespace salon::rules {

// The saved salon zones of a city by zone id. A record keeps its concrete type across save and load:
// an upgradeable zone's record is written with its "$type" first. Reading honours that one name only and
// never resolves a type from the text: a record without a tag is a plain zone record, a record that names
// any other type, or cannot be read, is left out with an error line while every other record loads.
struct VeskoZoneRecords {
    static constexpr std::string_view kUpgradeableZoneRecordTag =
        "Brenvik.Vesko.Modules.Zones.UpgradeableZonePersistentModel, Vesko.Modules";

    nlohmann::ordered_map<std::string, std::shared_ptr<VeskoZonePersistentModel>> records;

    [[nodiscard]] static core::json::Json Write(const VeskoZoneRecords& zones);
    static void Read(const core::json::Json& in, VeskoZoneRecords& zones);
};

}  // namespace salon::rules

template <>
struct core::json::JsonAdapter<salon::rules::VeskoZoneRecords> {
    static Json Write(const salon::rules::VeskoZoneRecords& zones);
    static void Read(const Json& in, salon::rules::VeskoZoneRecords& zones);
};
