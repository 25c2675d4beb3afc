#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/city/Secondary/ICityEventListener.h"

namespace data::save {
class ISaveService;
}
namespace modules::cards::Primary {
class ICardsService;
}
namespace modules::managers::Primary {
class IManagerService;
}
namespace salon::rules {
class GamePersistentModel;
class IEmployeesSystem;
class IFlashOfferPersistenceService;
class IPropPeopleSystem;
class IVeskoQuestPersistenceService;
class MarketingPersistanceDataService;
class PeoplePersistenceService;
}  // namespace salon::rules
namespace salon::game {
class VeskoQuestSystem;
}
namespace salon::game::city {
class PeopleSpawnService;
}
namespace salon::game::statistics {
class VeskoStatisticsService;
}

namespace salon::game::city {

// Starts the salon's city-bound systems once the city scene and its save are loaded, and stops the
// client spawner and the employees when the scene goes. A missing port or a step not in this build is
// skipped.
class CityEventsListener final : public modules::city::Secondary::ICityEventListener {
  public:
    struct Ports {
        std::shared_ptr<data::save::ISaveService> saveService;
        std::shared_ptr<PeopleSpawnService> clientSpawner;
        std::shared_ptr<rules::IEmployeesSystem> employeesSystem;
        std::shared_ptr<rules::PeoplePersistenceService> peoplePersistence;
        std::shared_ptr<modules::managers::Primary::IManagerService> managerService;
        std::shared_ptr<rules::IFlashOfferPersistenceService> flashOfferPersistence;
        std::shared_ptr<modules::cards::Primary::ICardsService> cardsService;
        std::shared_ptr<statistics::VeskoStatisticsService> statistics;
        std::shared_ptr<rules::MarketingPersistanceDataService> marketingPersistence;
        std::shared_ptr<rules::IVeskoQuestPersistenceService> questPersistence;
        std::shared_ptr<VeskoQuestSystem> questSystem;
        std::shared_ptr<rules::IPropPeopleSystem> propPeople;
        // Creates the first video booster.
        std::function<void()> activateVideoBooster;
    };

    explicit CityEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void BeforeCitySceneLoaded(modules::city::CityController&) override {}
    void OnCitySceneLoaded(modules::city::CityController& city) override;
    void OnCitySceneUnloaded(modules::city::CityController&) override {}
    void BeforeCitySceneUnloaded(modules::city::CityController& city) override;
    void OnCitySceneTick(float) override {}

    // "order: entry" for every start step not in this build.
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

  private:
    void RunStep(std::string_view step, const rules::GamePersistentModel* save,
                 modules::city::CityController& city);

    Ports ports_;
};

}  // namespace salon::game::city
