#include "modules/city/CitiesDictionary.h"

#include <string>

#include "platform/log/Log.h"

namespace modules::city {

CitiesDictionary::CitiesDictionary(std::shared_ptr<Secondary::ICityStaticModelsService> cityStaticService,
                                   std::shared_ptr<ModelFactory> modelFactory,
                                   std::shared_ptr<ControllerFactory> controllerFactory)
    : _cityStaticService(std::move(cityStaticService)),
      _modelFactory(std::move(modelFactory)),
      _controllerFactory(std::move(controllerFactory)) {}

int CitiesDictionary::CitiesCount() const {
    return _cityStaticService ? _cityStaticService->CitiesCount() : 0;
}

std::shared_ptr<CityController> CitiesDictionary::CreateCity(int cityNumber) const {
    const auto record = _cityStaticService ? _cityStaticService->FindCityStaticModel(cityNumber) : nullptr;
    if (!record) {
        platform::Log::Error("Unable to create controller for city " + std::to_string(cityNumber) +
                             ". No static model found.");
        return nullptr;
    }
    const auto model = _modelFactory ? _modelFactory->Create(cityNumber, record) : nullptr;
    return model && _controllerFactory ? _controllerFactory->Create(model) : nullptr;
}

}  // namespace modules::city
