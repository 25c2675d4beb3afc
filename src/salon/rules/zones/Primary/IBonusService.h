#pragma once

#include "salon/rules/zones/ZoneEnums.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace salon::rules {

class StyleController;
class UpgradeableZoneController;
class EmployeeController;
class ClientController;

// The one query point for the salon's bonuses. Every answer is a fraction (0.25 = 25 %) that the caller
// adds to 1, takes off 1 or compares with a uniform draw. A null zone, employee or client adds nothing.
class IBonusService {
  public:
    virtual ~IBonusService() = default;

    // A style job's payment (Money) and duration (Time).
    [[nodiscard]] virtual float GetStyleBonus(const StyleController& style,
                                              const UpgradeableZoneController* chair,
                                              const EmployeeController* employee,
                                              eUpgradeResourceType resource) const = 0;
    // Longer waiting before a client gives up.
    [[nodiscard]] virtual float GetWaitingAreaTimeBonus(eWorkAreaType workArea) const = 0;
    // Selling stand chance and price.
    [[nodiscard]] virtual float GetSellingStandBonus(eUpgradeSubSystemType subSystem,
                                                     eUpgradeResourceType resource) const = 0;
    // Chance of a double or triple payment after the shampoo.
    [[nodiscard]] virtual float GetShampooBonus(const UpgradeableZoneController* shampooChair,
                                                const EmployeeController* employee,
                                                eUpgradeSubSystemType subSystem,
                                                eUpgradeResourceType resource) const = 0;
    // Client arrival rate and style category weights.
    [[nodiscard]] virtual float GetClientGenerationBonus(eUpgradeSubSystemType subSystem) const = 0;
    // Tap boost power and energy recovery.
    [[nodiscard]] virtual float GetBoostingBonus(eUpgradeResourceType resource) const = 0;
    [[nodiscard]] virtual float GetMinigameBonus() const = 0;
    // Campaign power and price.
    [[nodiscard]] virtual float GetMarketingBonus(eUpgradeResourceType resource) const = 0;
    // Chance of a coffee-shop tick multiplier.
    [[nodiscard]] virtual float GetTavernTickBonus(eUpgradeSubSystemType subSystem) const = 0;
    // Shorter coffee-shop tick, by the client's highest request category.
    [[nodiscard]] virtual float GetTavernTimeBonus(const ClientController* client) const = 0;
    // More coffee-shop money, by the client's highest request category.
    [[nodiscard]] virtual float GetTavernMoneyBonus(const UpgradeableZoneController* chair,
                                                    const ClientController* client) const = 0;
};

}  // namespace salon::rules
