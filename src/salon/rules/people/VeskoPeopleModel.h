#pragma once

#include <memory>
#include <string>

#include "modules/people/PeopleModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/people/eVeskoPeopleType.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::rules {

// A salon person's runtime state beside the module's id and record.
class VeskoPeopleModel : public modules::people::PeopleModel {
  public:
    VeskoPeopleModel(int id, std::shared_ptr<const modules::people::PeopleStaticModel> template_);

    // The record as a salon record; none when the record is of another kind or missing.
    const std::shared_ptr<const VeskoPeopleStaticModel> staticModel;
    std::string associatedZoneId;      // empty while no zone is associated
    std::string lastAssociatedZoneId;  // kept after the association ends
    eWorkAreaType WorkArea = eWorkAreaType::ZezuvIder;

    // The record's type by exact name; Unknown without a record or for a text that names no type.
    [[nodiscard]] eVeskoPeopleType peopleType() const;
};

}  // namespace salon::rules
