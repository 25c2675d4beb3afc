/*
 * Looks up a template's record and picks the model class by the record's type, so that the
 * controller factory can later take the model over without rebuilding it.
 */
#include "salon/rules/people/VeskoPeopleModelFactory.h"

#include "salon/rules/clients/ClientModel.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleModel.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

std::unique_ptr<modules::people::PeopleModel> VeskoPeopleModelFactory::CreateModel(
    int id, const std::string& templateId) {
    auto record = _staticModels ? _staticModels->FindPeopleStaticModel(templateId) : nullptr;
    // With no record source or no record for the id there is no model, and callers must expect
    // null.
    if (!record) return nullptr;
    const auto* salon = dynamic_cast<const VeskoPeopleStaticModel*>(record.get());
    // The type is read before the record is moved into a model below. A record of another kind
    // counts as Unknown and gets the plain salon model.
    const auto type =
        salon ? StringExtensions::ToEnumType<eVeskoPeopleType>(salon->type) : eVeskoPeopleType::Unknown;
    if (type == eVeskoPeopleType::MainCharacter || type == eVeskoPeopleType::Employee)
        return std::make_unique<EmployeeModel>(id, std::move(record));
    if (type == eVeskoPeopleType::Client) return std::make_unique<ClientModel>(id, std::move(record));
    return std::make_unique<VeskoPeopleModel>(id, std::move(record));
}

}  // namespace salon::rules
