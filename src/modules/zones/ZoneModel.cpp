/*
 * Builds a zone's state, swapping a null template for an empty one so the duration getters can
 * dereference it unchecked.
 */
#include "modules/zones/ZoneModel.h"

#include <utility>

namespace modules::zones {

ZoneModel::ZoneModel(std::string id_, std::shared_ptr<const ZoneStaticModel> templateModel_)
    : id(std::move(id_)),
      templateModel(templateModel_ ? std::move(templateModel_) : std::make_shared<const ZoneStaticModel>()) {}

}  // namespace modules::zones
