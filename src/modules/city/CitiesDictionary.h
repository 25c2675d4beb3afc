#pragma once

#include <memory>

#include "modules/city/CityController.h"
#include "modules/city/CityModel.h"
#include "modules/city/Secondary/ICityStaticModelsService.h"
#include "platform/di/Factory.h"

namespace modules::city {

// Makes the city controllers from the static records.
class CitiesDictionary {
  public:
    using ModelFactory = platform::Factory<CityModel(int, std::shared_ptr<const CityStaticModel>)>;
    using ControllerFactory = platform::Factory<CityController(std::shared_ptr<CityModel>)>;

    CitiesDictionary(std::shared_ptr<Secondary::ICityStaticModelsService> cityStaticService,
                     std::shared_ptr<ModelFactory> modelFactory,
                     std::shared_ptr<ControllerFactory> controllerFactory);

    [[nodiscard]] int CitiesCount() const;
    // City n's controller; none, with an error line, when it has no record.
    [[nodiscard]] std::shared_ptr<CityController> CreateCity(int cityNumber) const;

  private:
    std::shared_ptr<Secondary::ICityStaticModelsService> cityStaticService_;
    std::shared_ptr<ModelFactory> modelFactory_;
    std::shared_ptr<ControllerFactory> controllerFactory_;
};

}  // namespace modules::city
