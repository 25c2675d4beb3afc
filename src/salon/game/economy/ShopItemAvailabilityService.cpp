/*
 * Decides whether an in-app offer can be shown, by how many of its pack's managers are not yet
 * hired.
 */
#include "salon/game/economy/ShopItemAvailabilityService.h"

#include "data/gamedata/IGameStaticModel.h"
#include "modules/managers/Primary/IManagerService.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"

namespace salon::game::economy {

const std::map<std::string, int, std::less<>>& ShopItemAvailabilityService::minManagersPerPack() {
    static const std::map<std::string, int, std::less<>> table{{ADVANCED_PACK, 3}};
    return table;
}

bool ShopItemAvailabilityService::IsAvailable(const std::string& staticId) const {
    const auto minimum = minManagersPerPack().find(staticId);
    if (minimum == minManagersPerPack().end()) return true;
    const auto offer = staticModel_ ? staticModel_->GetInApp(staticId) : nullptr;
    // A listed id without an offer counts as unavailable, whereas an offer without managers
    // passes.
    if (!offer) return false;
    const auto pack = std::dynamic_pointer_cast<const rules::VeskoInAppStaticModel>(offer);
    if (!pack || pack->managers.empty()) return true;
    int hired = 0;
    for (const std::string& manager : pack->managers)
        if (managers_ && managers_->HasManager(manager)) ++hired;
    const int count = static_cast<int>(pack->managers.size());
    // A pack of one could never reach a minimum of 3, so it has its own rule.
    if (count == 1) return hired == 0;
    // With the minimum of 3, a pack of five is offered at two hired (5 - 2 = 3) but not at three
    // (5 - 3 = 2).
    return count - hired >= minimum->second;
}

}  // namespace salon::game::economy
