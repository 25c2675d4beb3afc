/*
 * Builds a city controller in two steps: the static record for the number goes into the model
 * factory, and the resulting model into the controller factory. Nothing is kept between calls, so
 * each CreateCity goes through the factories again.
 */
#include "modules/city/CitiesDictionary.h"

#include <string>

#include "platform/log/Log.h"

namespace modules::city {

CitiesDictionary::CitiesDictionary(std::shared_ptr<Secondary::ICityStaticModelsService> cityStaticService,
                                   std::shared_ptr<ModelFactory> modelFactory,
                                   std::shared_ptr<ControllerFactory> controllerFactory)
    : cityStaticService_(std::move(cityStaticService)),
      modelFactory_(std::move(modelFactory)),
      controllerFactory_(std::move(controllerFactory)) {}

int CitiesDictionary::CitiesCount() const {
    return cityStaticService_ ? cityStaticService_->CitiesCount() : 0;
}

std::shared_ptr<CityController> CitiesDictionary::CreateCity(int cityNumber) const {
    const auto record = cityStaticService_ ? cityStaticService_->FindCityStaticModel(cityNumber) : nullptr;
    if (!record) {
        platform::Log::Error("Unable to create controller for city " + std::to_string(cityNumber) +
                             ". No static model found.");
        return nullptr;
    }
    const auto model = modelFactory_ ? modelFactory_->Create(cityNumber, record) : nullptr;
    // Unlike a missing record, a missing factory or a null model gives null without a log line of
    // its own.
    return model && controllerFactory_ ? controllerFactory_->Create(model) : nullptr;
}

}  // namespace modules::city
