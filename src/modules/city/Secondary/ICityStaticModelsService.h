#pragma once

#include <memory>

#include "modules/city/CityStaticModel.h"

namespace modules::city::Secondary {

class ICityStaticModelsService {
  public:
    virtual ~ICityStaticModelsService() = default;
    [[nodiscard]] virtual int CitiesCount() const = 0;
    // The record of city n (from 1), or null.
    [[nodiscard]] virtual std::shared_ptr<const CityStaticModel> FindCityStaticModel(
        int cityNumber) const = 0;
};

}  // namespace modules::city::Secondary
