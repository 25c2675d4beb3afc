#pragma once

#include <memory>

namespace salon::rules {
class PeopleGameplayNavigationSubController;
class VeskoPeopleController;
}  // namespace salon::rules

namespace salon::game::events {

// Freezes a person with paused gameplay or lets it go on: the navigation holds back an arrival while
// frozen and delivers it when let go; the view stops the walk, its effects and its doors.
void SetPersonGameplayState(rules::VeskoPeopleController& person,
                            const std::shared_ptr<rules::PeopleGameplayNavigationSubController>& navigation,
                            bool active);

}  // namespace salon::game::events
