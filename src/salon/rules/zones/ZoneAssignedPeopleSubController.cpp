/*
 * Keeps a zone's list of person ids and gathers the ids of a whole zone tree by recursion.
 */
#include "salon/rules/zones/ZoneAssignedPeopleSubController.h"

#include <algorithm>

#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::rules {

void ZoneAssignedPeopleSubController::AssignPeople(int id) {
    // An id assigned again keeps its first position: 3, 5, 3 leaves 3, 5.
    if (std::ranges::find(peopleAssigned_, id) == peopleAssigned_.end()) peopleAssigned_.push_back(id);
}

void ZoneAssignedPeopleSubController::UnassignPeople(int id) { std::erase(peopleAssigned_, id); }

std::vector<int> ZoneAssignedPeopleSubController::GetPeopleInHierarchy() const {
    std::vector<int> people = peopleAssigned_;
    for (const auto& child : veskoZone_.SalonChildren()) {
        // A child without this sub-controller is skipped together with everything below it.
        if (!child->AssignedPeople()) continue;
        const auto more = child->AssignedPeople()->GetPeopleInHierarchy();
        people.insert(people.end(), more.begin(), more.end());
    }
    // The lists are joined as they are, so an id assigned to both a parent and its child appears
    // twice.
    return people;
}

}  // namespace salon::rules
