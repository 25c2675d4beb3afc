/*
 * Reads the boosters straight from the shared game data on each call and caches nothing. Without
 * game data the id list is empty and a lookup gives null, so callers need no separate check.
 */
#include "salon/game/boosters/VideoBoosterStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::boosters {

std::vector<std::string> VideoBoosterStaticModelsService::BoosterIds() const {
    std::vector<std::string> ids;
    if (!gameStaticModel_) return ids;
    for (const auto& [id, record] : gameStaticModel_->boosters) ids.push_back(id);
    return ids;
}

std::shared_ptr<const rules::VideoBoosterStaticModel> VideoBoosterStaticModelsService::Find(
    const std::string& id) const {
    return gameStaticModel_ ? gameStaticModel_->GetVideoBooster(id) : nullptr;
}

}  // namespace salon::game::boosters
