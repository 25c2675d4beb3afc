#pragma once

#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/sales/IIncrementalSale.h"

namespace data::calls {

// After an incremental-sales reply: when it says there are none left, every incremental sale leaves the
// player's state and the warehouse is emptied. Otherwise nothing changes. Either may be absent.
void SweepIncrementalSales(bool noIncrementalSales, gamedata::IGameDynamicModel* dynamicData,
                           gamedata::IWarehouse<records::sales::IIncrementalSale>* warehouse);

}  // namespace data::calls
