#pragma once

#include <memory>
#include <string>

#include "modules/zones/Secondary/IZoneModelFactory.h"
#include "modules/zones/Secondary/IZoneStaticModelsService.h"

namespace salon::rules {

// A salon zone model over the salon record of the template; none, with a log line, for another record.
class VeskoZoneModelFactory : public modules::zones::Secondary::IZoneModelFactory {
  public:
    explicit VeskoZoneModelFactory(
        std::shared_ptr<modules::zones::Secondary::IZoneStaticModelsService> staticModels)
        : staticModelService_(std::move(staticModels)) {}

    [[nodiscard]] std::shared_ptr<modules::zones::ZoneModel> Create(const std::string& id,
                                                                    const std::string& templateId) override;

  private:
    std::shared_ptr<modules::zones::Secondary::IZoneStaticModelsService> staticModelService_;
};

}  // namespace salon::rules
