/*
 * Makes a zone from a template id by looking up its static record and sharing that record with the
 * new ZoneModel.
 */
#pragma once

#include <memory>
#include <string>

#include "modules/zones/Secondary/IZoneModelFactory.h"
#include "modules/zones/Secondary/IZoneStaticModelsService.h"

namespace modules::zones {

class ZoneModelDefaultFactory : public Secondary::IZoneModelFactory {
  public:
    explicit ZoneModelDefaultFactory(std::shared_ptr<Secondary::IZoneStaticModelsService> staticModels)
        : staticModels_(std::move(staticModels)) {}

    [[nodiscard]] std::shared_ptr<ZoneModel> Create(const std::string& id,
                                                    const std::string& templateId) override {
        auto record = staticModels_ ? staticModels_->FindZoneStaticModel(templateId) : nullptr;
        // Null must be caught here: the ZoneModel constructor would replace it with an empty
        // template and hide the failed lookup from the caller.
        if (!record) return nullptr;
        return std::make_shared<ZoneModel>(id, std::move(record));
    }

  private:
    std::shared_ptr<Secondary::IZoneStaticModelsService> staticModels_;
};

}  // namespace modules::zones
