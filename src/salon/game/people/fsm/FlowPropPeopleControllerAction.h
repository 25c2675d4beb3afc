#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowControllerAction.h"

namespace salon::rules {
class PropPeopleController;
}

namespace salon::game::people::fsm {

extern template class FlowControllerAction<rules::PropPeopleController>;

// Base of the decorative people's actions: the prop machine (PropPeopleFSM::SetReferences) hands over the
// person.
class FlowPropPeopleControllerAction : public FlowControllerAction<rules::PropPeopleController> {
  public:
    void SetPropPeopleController(const std::shared_ptr<rules::PropPeopleController>& person) {
        SetController(person);
    }
    [[nodiscard]] std::shared_ptr<rules::PropPeopleController> PropPeopleController() const {
        return Controller();
    }
};

}  // namespace salon::game::people::fsm
