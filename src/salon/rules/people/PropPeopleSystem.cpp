/*
 * Spawns people from prop records as statistics grow and keeps them in a map by record id. Each
 * refresh walks all records, skips those already in the map and spawns the ones whose statistic
 * has reached the required value. Dispose despawns them through the people system by their numeric
 * ids.
 */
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
    : staticModels_(std::move(staticModels)),
      peopleSystem_(std::move(peopleSystem)),
      statistics_(std::move(statistics)) {}

std::vector<std::shared_ptr<VeskoPeopleController>> PropPeopleSystem::PropPeople() const {
    std::vector<std::shared_ptr<VeskoPeopleController>> people;
    people.reserve(propPeople_.size());
    for (const auto& [id, person] : propPeople_) people.push_back(person);
    return people;
}

void PropPeopleSystem::Dispose() {
    if (peopleSystem_) {
        for (const auto& [id, person] : propPeople_) {
            if (person) peopleSystem_->Despawn(person->Id());
        }
    }
    propPeople_.clear();
}

// May be called repeatedly. Without a statistics system the reached value counts as 0, so only
// records requiring 0 or less spawn. A failed spawn is not stored and is tried again on the next
// refresh.
void PropPeopleSystem::RefreshPropPeople() {
    if (!staticModels_ || !peopleSystem_) return;
    for (const auto& record : staticModels_->PropPeople()) {
        if (!record || propPeople_.count(record->id) > 0) continue;
        const int reached = statistics_ ? statistics_->GetInt(record->statisticRequirement) : 0;
        if (reached >= record->statisticValue) SpawnPropPeople(record->id);
    }
}

void PropPeopleSystem::SpawnPropPeople(const std::string& templateId) {
    // The search starts at the id used last and steps over those taken: with 0 and 1 in use it
    // settles on 2.
    int id = lastId_;
    while (peopleSystem_->Find(id)) ++id;
    lastId_ = id;
    const auto person =
        std::dynamic_pointer_cast<VeskoPeopleController>(peopleSystem_->Spawn(id, templateId));
    if (!person) {
        platform::Log::Error("#People# Prop people " + templateId + " could not be spawned");
        return;
    }
    person->SpawnInWorld();
    propPeople_[templateId] = person;
    // Hiding comes last because spawning in the world shows a visual.
    if (auto* view = person->View().Get()) view->Hide();
}

}  // namespace salon::rules
