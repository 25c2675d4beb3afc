/*
 * Builds a person model in two steps: the template id is looked up in the static models service,
 * then the type text of the found record picks the model class. The chosen model receives the id
 * and takes over the record.
 */
#include "salon/rules/wiring/VeskoPeopleModelFactory.h"

#include "salon/rules/actors/ActorModel.h"
#include "salon/rules/clients/ClientModel.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleModel.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

std::unique_ptr<modules::people::PeopleModel> VeskoPeopleModelFactory::CreateModel(
    int id, const std::string& templateId) {
    // A missing service and an unknown template id end the same way, as a null record and so a
    // null model.
    auto record = staticModels_ ? staticModels_->FindPeopleStaticModel(templateId) : nullptr;
    if (!record) return nullptr;
    switch (StringExtensions::ToEnumType<eVeskoPeopleType>(record->type)) {
        case eVeskoPeopleType::Client:
            return std::make_unique<ClientModel>(id, std::move(record));
        // A MainCharacter shares the employee model, while a MainCharacterActor below gets the
        // plain actor model.
        case eVeskoPeopleType::MainCharacter:
        case eVeskoPeopleType::Employee:
            return std::make_unique<EmployeeModel>(id, std::move(record));
        case eVeskoPeopleType::StoryActor:
        case eVeskoPeopleType::MainCharacterActor:
        case eVeskoPeopleType::EmployeeActor:
            return std::make_unique<ActorModel>(id, std::move(record));
        case eVeskoPeopleType::ClientActor:
        case eVeskoPeopleType::SpecificClientActor:
            return std::make_unique<ClientActorModel>(id, std::move(record));
        // A type with no case of its own still yields a usable base salon model, so null is left
        // to mean that no record was found.
        default:
            return std::make_unique<VeskoPeopleModel>(id, std::move(record));
    }
}

}  // namespace salon::rules
