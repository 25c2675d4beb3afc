#include "salon/game/upgrades/UpgradesStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::upgrades {

const UpgradesStaticModelsService::StaticModels& UpgradesStaticModelsService::Upgrades() const {
    _records.clear();
    if (_staticModel)
        for (const auto& [id, record] : _staticModel->upgrades)
            if (record) _records.emplace(id, record);
    return _records;
}

}  // namespace salon::game::upgrades
