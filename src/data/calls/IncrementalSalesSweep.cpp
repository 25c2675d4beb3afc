#include "data/calls/IncrementalSalesSweep.h"

#include <string>
#include <vector>

namespace data::calls {

void SweepIncrementalSales(bool noIncrementalSales, gamedata::IGameDynamicModel* dynamicData,
                           gamedata::IWarehouse<records::sales::IIncrementalSale>* warehouse) {
    if (!noIncrementalSales) return;
    if (dynamicData) {
        // The id list is a live view of the table: copy it before removing from that table.
        const auto live = dynamicData->IncrementalSales();
        const std::vector<std::string> ids(live.begin(), live.end());
        for (const auto& id : ids) dynamicData->RemoveIncrementalSale(id);
    }
    if (warehouse) warehouse->Clear();
}

}  // namespace data::calls
