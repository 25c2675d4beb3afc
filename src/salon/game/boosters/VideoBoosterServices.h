#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class TaskRunner;
}
namespace salon::rules {
class IBoostingSystem;
class IClientsSystem;
class ICurrencyService;
class IFinancialSummaryService;
class IProfitsMultiplierSystem;
namespace Secondary {
class IVideoBoosterEventsListener;
}
}  // namespace salon::rules
namespace salon::game {
class IBlockingPopups;
namespace root {
class IResourcesEffectsService;
}
}  // namespace salon::game

namespace salon::game::boosters {

class IBoosterScreens;
class IVipGemsServer;

// What the six boosters read and change; each booster takes the few it needs. A missing service makes its
// booster show 0 and claim nothing.
struct VideoBoosterServices {
    std::shared_ptr<rules::Secondary::IVideoBoosterEventsListener> eventsListener;
    std::shared_ptr<rules::IFinancialSummaryService> financialSummary;
    std::shared_ptr<rules::ICurrencyService> currency;
    std::shared_ptr<rules::IClientsSystem> clientsSystem;
    std::shared_ptr<rules::IProfitsMultiplierSystem> profitsMultipliers;
    std::shared_ptr<rules::IBoostingSystem> boostingSystem;
    std::shared_ptr<IVipGemsServer> vipGems;
    // Runs the extra clients' spawning.
    std::shared_ptr<platform::TaskRunner> tasks;
    // The loaded city's cutting chairs; none when the loaded city is no salon city.
    std::function<std::optional<int>()> employeeCapacity;
    std::function<void()> spawnClient;
    // Looked up when used: the screens are bound after the game.
    std::function<std::shared_ptr<IBlockingPopups>()> popups;
    std::function<std::shared_ptr<IBoosterScreens>()> screens;
    // A scene component: asked for when used.
    std::function<root::IResourcesEffectsService*()> effects;
};

}  // namespace salon::game::boosters
