/*
 * Keeps the salon view of a person's record beside the module's own and derives the person's type
 * from it on each call.
 */
#include "salon/rules/people/VeskoPeopleModel.h"

#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// The base gets a copy of the pointer because the cast after it still reads the parameter; moving
// it there would leave staticModel empty.
VeskoPeopleModel::VeskoPeopleModel(int id,
                                   std::shared_ptr<const modules::people::PeopleStaticModel> template_)
    : PeopleModel(id, template_),
      staticModel(std::dynamic_pointer_cast<const VeskoPeopleStaticModel>(template_)) {}

eVeskoPeopleType VeskoPeopleModel::peopleType() const {
    return staticModel ? StringExtensions::ToEnumType<eVeskoPeopleType>(staticModel->type)
                       : eVeskoPeopleType::Unknown;
}

}  // namespace salon::rules
