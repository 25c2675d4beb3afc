#include "salon/rules/people/VeskoPeopleModelFactory.h"

#include "salon/rules/clients/ClientModel.h"
#include "salon/rules/people/VeskoPeopleModel.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

std::unique_ptr<modules::people::PeopleModel> VeskoPeopleModelFactory::CreateModel(
    int id, const std::string& templateId) {
    auto record = _staticModels ? _staticModels->FindPeopleStaticModel(templateId) : nullptr;
    if (!record) return nullptr;
    if (StringExtensions::ToEnumType<eVeskoPeopleType>(record->type) == eVeskoPeopleType::Client)
        return std::make_unique<ClientModel>(id, std::move(record));
    return std::make_unique<VeskoPeopleModel>(id, std::move(record));
}

}  // namespace salon::rules
