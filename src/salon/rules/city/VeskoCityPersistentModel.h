#pragma once

#include <map>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonFwd.h"
#include "modules/city/CityPersistentModel.h"
#include "salon/rules/economy/summary/FinancialSummaryPersistentModel.h"
#include "salon/rules/zones/VeskoZoneRecords.h"

namespace salon::rules {

// One city's part of the save document: the city module's record over the salon's zone records, with the
// city's financial summary.
struct VeskoCityPersistentModel
    : modules::city::CityPersistentModel<VeskoZonePersistentModel, VeskoZoneRecords> {
    FinancialSummaryPersistentModel financialSummary;  // the three days none in a new record

    VeskoCityPersistentModel() = default;
    // A new city's record with its money at `initialMoney`.
    explicit VeskoCityPersistentModel(double initialMoney) : CityPersistentModel(initialMoney) {}

    template <class V>
    void Describe(V& v) {
        CityPersistentModel::Describe(v);
        v("financialSummary", financialSummary);
    }
};

// The cities member of the save document: city number -> its record, the number written as its text. A
// key that is not a number is skipped with an error line while the other cities load.
struct VeskoCityRecords {
    std::map<int, VeskoCityPersistentModel> records;

    [[nodiscard]] static core::json::Json Write(const VeskoCityRecords& cities);
    static void Read(const core::json::Json& in, VeskoCityRecords& cities);
};

}  // namespace salon::rules

template <>
struct core::json::JsonAdapter<salon::rules::VeskoCityRecords> {
    static Json Write(const salon::rules::VeskoCityRecords& cities);
    static void Read(const Json& in, salon::rules::VeskoCityRecords& cities);
};
