#pragma once

#include <memory>
#include <string>

#include "modules/city/CityStaticModel.h"

namespace modules::city {

// One city at run time: its record and its number (from 1).
struct CityModel {
    CityModel(int level_, std::shared_ptr<const CityStaticModel> staticModel_)
        : staticModel(std::move(staticModel_)), level(level_) {}
    virtual ~CityModel() = default;

    std::shared_ptr<const CityStaticModel> staticModel;
    int level = 0;
};

}  // namespace modules::city
