/*
 * Collects the style records once, at construction, so styles added to the game data later do not
 * appear here.
 */
#include "salon/game/styles/StylesStaticModelsService.h"

#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game {

StylesStaticModelsService::StylesStaticModelsService(
    const std::shared_ptr<const VeskoGameStaticModel>& staticModel) {
    if (!staticModel) {
        platform::Log::Error("#Styles# No static game data; the salon has no styles");
        return;
    }
    // Null records are skipped, so each stored id has a record.
    for (const auto& [id, record] : staticModel->styles)
        if (record) styles_[id] = record;
}

}  // namespace salon::game
