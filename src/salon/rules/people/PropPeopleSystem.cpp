#include "salon/rules/people/PropPeopleSystem.h"

#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/log/Log.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::rules {

PropPeopleSystem::PropPeopleSystem(
    std::shared_ptr<Secondary::IPropPeopleStaticModelsService> staticModels,
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem,
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics)
    : _staticModels(std::move(staticModels)),
      _peopleSystem(std::move(peopleSystem)),
      _statistics(std::move(statistics)) {}

std::vector<std::shared_ptr<VeskoPeopleController>> PropPeopleSystem::PropPeople() const {
    std::vector<std::shared_ptr<VeskoPeopleController>> people;
    people.reserve(_propPeople.size());
    for (const auto& [id, person] : _propPeople) people.push_back(person);
    return people;
}

void PropPeopleSystem::Dispose() {
    if (_peopleSystem) {
        for (const auto& [id, person] : _propPeople) {
            if (person) _peopleSystem->Despawn(person->Id());
        }
    }
    _propPeople.clear();
}

void PropPeopleSystem::RefreshPropPeople() {
    if (!_staticModels || !_peopleSystem) return;
    for (const auto& record : _staticModels->PropPeople()) {
        if (!record || _propPeople.count(record->id) > 0) continue;
        const int reached = _statistics ? _statistics->GetInt(record->statisticRequirement) : 0;
        if (reached >= record->statisticValue) SpawnPropPeople(record->id);
    }
}

void PropPeopleSystem::SpawnPropPeople(const std::string& templateId) {
    int id = _lastId;
    while (_peopleSystem->Find(id)) ++id;
    _lastId = id;
    const auto person =
        std::dynamic_pointer_cast<VeskoPeopleController>(_peopleSystem->Spawn(id, templateId));
    if (!person) {
        platform::Log::Error("#People# Prop people " + templateId + " could not be spawned");
        return;
    }
    person->SpawnInWorld();
    _propPeople[templateId] = person;
    if (auto* view = person->View().Get()) view->Hide();
}

}  // namespace salon::rules
