#include "data/save/CallLoadData.h"

#include <utility>

SALON_CALL_REPLY_UNIT(data::save::CallLoadData);

namespace data::save {

void CallLoadData::SetDataName(std::string dataName) { AddParameter("data_name", std::move(dataName)); }

}  // namespace data::save
