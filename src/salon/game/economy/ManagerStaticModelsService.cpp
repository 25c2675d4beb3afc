#include "salon/game/economy/ManagerStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

std::shared_ptr<const modules::managers::ManagerStaticModel>
ManagerStaticModelsService::FindManagerStaticModel(const std::string& id) const {
    return _staticModel ? _staticModel->GetManager(id) : nullptr;
}

std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>>
ManagerStaticModelsService::GetManagerStaticModels() const {
    std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>> records;
    if (!_staticModel) return records;
    for (const auto& [id, record] : _staticModel->managers)
        if (record) records.emplace(id, record);
    return records;
}

}  // namespace salon::game::economy
