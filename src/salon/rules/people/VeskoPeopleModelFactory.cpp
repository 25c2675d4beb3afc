#include "salon/rules/people/VeskoPeopleModelFactory.h"

#include "salon/rules/people/VeskoPeopleModel.h"

namespace salon::rules {

std::unique_ptr<modules::people::PeopleModel> VeskoPeopleModelFactory::CreateModel(
    int id, const std::string& templateId) {
    auto record = _staticModels ? _staticModels->FindPeopleStaticModel(templateId) : nullptr;
    if (!record) return nullptr;
    return std::make_unique<VeskoPeopleModel>(id, std::move(record));
}

}  // namespace salon::rules
