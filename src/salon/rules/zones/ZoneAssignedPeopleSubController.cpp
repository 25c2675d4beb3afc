#include "salon/rules/zones/ZoneAssignedPeopleSubController.h"

#include <algorithm>

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

void ZoneAssignedPeopleSubController::AssignPeople(int id) {
    if (std::ranges::find(_peopleAssigned, id) == _peopleAssigned.end()) _peopleAssigned.push_back(id);
}

void ZoneAssignedPeopleSubController::UnassignPeople(int id) { std::erase(_peopleAssigned, id); }

std::vector<int> ZoneAssignedPeopleSubController::GetPeopleInHierarchy() const {
    std::vector<int> people = _peopleAssigned;
    for (const auto& child : _veskoZone.SalonChildren()) {
        if (!child->AssignedPeople()) continue;
        const auto more = child->AssignedPeople()->GetPeopleInHierarchy();
        people.insert(people.end(), more.begin(), more.end());
    }
    return people;
}

}  // namespace salon::rules
