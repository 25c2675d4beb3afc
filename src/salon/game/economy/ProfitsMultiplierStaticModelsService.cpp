#include "salon/game/economy/ProfitsMultiplierStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

const ProfitsMultiplierStaticModelsService::StaticModels&
ProfitsMultiplierStaticModelsService::ProfitsMultipliers() const {
    _records.clear();
    if (_staticModel)
        for (const auto& [id, record] : _staticModel->profitsMultipliers)
            if (record) _records.emplace(id, record);
    return _records;
}

}  // namespace salon::game::economy
