#pragma once

#include <memory>
#include <string>

#include "modules/people/Secondary/IPeopleModelFactory.h"
#include "modules/people/Secondary/IPeopleStaticModelsService.h"

namespace salon::rules {

// The salon's person models by the record's people type; none for a template id that names no record.
class VeskoPeopleModelFactory : public modules::people::Secondary::IPeopleModelFactory {
  public:
    explicit VeskoPeopleModelFactory(
        std::shared_ptr<modules::people::Secondary::IPeopleStaticModelsService> staticModels)
        : staticModels_(std::move(staticModels)) {}

    [[nodiscard]] std::unique_ptr<modules::people::PeopleModel> CreateModel(
        int id, const std::string& templateId) override;

  private:
    std::shared_ptr<modules::people::Secondary::IPeopleStaticModelsService> staticModels_;
};

}  // namespace salon::rules
