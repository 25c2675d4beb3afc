#pragma once

#include <memory>

#include "modules/city/Secondary/ICityPersistentDataService.h"

namespace data::save {
class ISaveService;
}
namespace modules::city::Primary {
class ICitySystem;
}
namespace modules::city::Secondary {
class ICityStaticModelsService;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace salon::rules {
class ICurrencyService;
struct VeskoCityPersistentModel;
}  // namespace salon::rules
namespace salon::rules::Secondary {
class IZonesSystemSaveService;
}
namespace salon::game::economy {
class MoneyPersistenceService;
class ReputationPersistenceService;
}  // namespace salon::game::economy

namespace salon::game::city {

// Loads the current city's save record into the money, zones and reputation services, or starts a new
// city with its initial money when the save holds none.
class CityPersistentDataService final : public modules::city::Secondary::ICityPersistentDataService {
  public:
    struct Ports {
        std::shared_ptr<data::save::ISaveService> saveService;
        std::shared_ptr<rules::ICurrencyService> currencyService;
        std::shared_ptr<economy::MoneyPersistenceService> moneyPersistence;
        std::shared_ptr<economy::ReputationPersistenceService> reputationPersistence;
        std::shared_ptr<rules::Secondary::IZonesSystemSaveService> zonesSaveService;  // may be null
        std::weak_ptr<modules::city::Primary::ICitySystem> citySystem;  // weak: the cities hold this service
        std::shared_ptr<modules::city::Secondary::ICityStaticModelsService> cityStaticModels;
        std::shared_ptr<modules::time::Primary::ITimeService> timeService;
    };

    explicit CityPersistentDataService(Ports ports) : ports_(std::move(ports)) {}

    // True when the save held a record for the current city.
    bool TryLoadPersistentModel() override;

  private:
    void LoadCityRecord(const rules::VeskoCityPersistentModel& record);
    void UpdateEmployeeCapacity();

    Ports ports_;
};

}  // namespace salon::game::city
