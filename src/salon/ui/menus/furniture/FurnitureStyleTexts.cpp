/*
 * Builds the sprite name for a zone's style and looks up the product through which its premium
 * style is sold.
 */
#include "salon/ui/menus/furniture/FurnitureStyleTexts.h"

#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::ui::menus::furniture {

std::string StyleIconName(const std::string& zoneType, const std::string& styleName) {
    return "icon_" + zoneType + "_" + styleName;
}

std::shared_ptr<const data::gamedata::InGameStaticModel> PremiumInGame(
    const game::VeskoGameStaticModel* staticModel, const rules::VeskoZoneController& zone) {
    const std::string& id = zone.StaticModel().premiumStyleIngame;
    if (!staticModel || id.empty()) return nullptr;
    // An id that inGames does not hold gives null, the same result as an empty id or no static
    // model.
    const auto found = staticModel->inGames.find(id);
    return found == staticModel->inGames.end() ? nullptr : found->second;
}

}  // namespace salon::ui::menus::furniture
