#pragma once

#include <memory>
#include <utility>

#include "data/records/templates/ChestDynamicModel.h"
#include "data/records/templates/ChestStaticModel.h"
#include "platform/di/Factory.h"

namespace data::records::templates {

// A chest at run time: the player's record with its definition.
class ChestModel {
  public:
    std::shared_ptr<ChestDynamicModel> data;
    std::shared_ptr<ChestStaticModel> template_;

    void Init(std::shared_ptr<ChestDynamicModel> newData, std::shared_ptr<ChestStaticModel> newTemplate) {
        data = std::move(newData);
        template_ = std::move(newTemplate);
    }
};

using ChestFactory = platform::Factory<ChestModel()>;

}  // namespace data::records::templates
