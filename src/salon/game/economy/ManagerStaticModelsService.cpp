/*
 * Serves manager records from the shared static model, one by id or all in a new map. Without a
 * model the lookup gives null and the map is empty.
 */
#include "salon/game/economy/ManagerStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

std::shared_ptr<const modules::managers::ManagerStaticModel>
ManagerStaticModelsService::FindManagerStaticModel(const std::string& id) const {
    return staticModel_ ? staticModel_->GetManager(id) : nullptr;
}

std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>>
ManagerStaticModelsService::GetManagerStaticModels() const {
    std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>> records;
    if (!staticModel_) return records;
    // Null records are left out, so readers of the map need not test its values.
    for (const auto& [id, record] : staticModel_->managers)
        if (record) records.emplace(id, record);
    return records;
}

}  // namespace salon::game::economy
