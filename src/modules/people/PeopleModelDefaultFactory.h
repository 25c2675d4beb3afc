#pragma once

#include <memory>
#include <string>

#include "modules/people/Secondary/IPeopleModelFactory.h"
#include "modules/people/Secondary/IPeopleStaticModelsService.h"

namespace modules::people {

// Models over the records of the static models service; a missing record gives a model without one.
class PeopleModelDefaultFactory : public Secondary::IPeopleModelFactory {
  public:
    explicit PeopleModelDefaultFactory(std::shared_ptr<Secondary::IPeopleStaticModelsService> staticModels)
        : staticModels_(std::move(staticModels)) {}

    [[nodiscard]] std::unique_ptr<PeopleModel> CreateModel(int id, const std::string& templateId) override {
        auto record = staticModels_ ? staticModels_->FindPeopleStaticModel(templateId) : nullptr;
        return std::make_unique<PeopleModel>(id, std::move(record));
    }

  private:
    std::shared_ptr<Secondary::IPeopleStaticModelsService> staticModels_;
};

}  // namespace modules::people
