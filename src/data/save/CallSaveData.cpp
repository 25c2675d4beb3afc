/*
 * Each setter adds one text parameter to the upload request; strings are moved in, and the time is
 * converted to text first. The reply's unit is here too.
 */
#include "data/save/CallSaveData.h"

#include <utility>

#include "core/json/IJsonSystemJson.h"
#include "data/server/LiveModelJson.h"

SALON_CALL_REPLY_UNIT(data::save::CallSaveData);

namespace data::save {

void CallSaveData::SetDataTime(int serverTime) { AddParameter("data_time", std::to_string(serverTime)); }
void CallSaveData::SetDataName(std::string dataName) { AddParameter("data_name", std::move(dataName)); }
void CallSaveData::SetBody(std::string body) { AddParameter("body", std::move(body)); }

}  // namespace data::save
