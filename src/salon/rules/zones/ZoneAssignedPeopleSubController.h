#pragma once

#include <vector>

#include "salon/rules/zones/VeskoZoneSubController.h"

namespace salon::rules {

// The people assigned to a zone, by id, in assignment order and without duplicates.
class ZoneAssignedPeopleSubController : public VeskoZoneSubController {
  public:
    using VeskoZoneSubController::VeskoZoneSubController;

    void AssignPeople(int id);
    void UnassignPeople(int id);
    [[nodiscard]] const std::vector<int>& PeopleAssigned() const { return peopleAssigned_; }
    [[nodiscard]] int TotalPeopleAssigned() const { return static_cast<int>(peopleAssigned_.size()); }
    // This zone's people, then each salon child zone's, depth first in child order.
    [[nodiscard]] std::vector<int> GetPeopleInHierarchy() const;
    void Clear() { peopleAssigned_.clear(); }

  private:
    std::vector<int> peopleAssigned_;
};

}  // namespace salon::rules
