#include "salon/game/economy/MarketingStaticModelService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

const MarketingStaticModelService::StaticModels& MarketingStaticModelService::Marketing() const {
    _records.clear();
    if (_staticModel)
        for (const auto& [id, record] : _staticModel->marketing)
            if (record) _records.emplace(id, record);
    return _records;
}

}  // namespace salon::game::economy
