/*
 * Adds the save's name to the load request and hosts the reply's JSON unit.
 */
#include "data/save/CallLoadData.h"

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(data::save::CallLoadData);

namespace data::save {

void CallLoadData::SetDataName(std::string dataName) { AddParameter("data_name", std::move(dataName)); }

}  // namespace data::save
