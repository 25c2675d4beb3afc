#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowControllerAction.h"

namespace salon::rules {
class VeskoPeopleController;
}
namespace salon::game::time {
class ReceptionService;
}

namespace salon::game::people::fsm {

extern template class FlowControllerAction<rules::VeskoPeopleController>;

// Base of the actions that act on any salon person (PeopleFSM::SetReferences hands it over).
class FlowPeopleControllerAction : public FlowControllerAction<rules::VeskoPeopleController> {
  public:
    static constexpr std::string_view kPersonKind = "person";

    void SetPeopleController(const std::shared_ptr<rules::VeskoPeopleController>& person) {
        SetController(person);
    }
    [[nodiscard]] std::shared_ptr<rules::VeskoPeopleController> PeopleController() const {
        return Controller();
    }
};

extern template class FlowConditionalAction<FlowPeopleControllerAction>;

// A test on the person: YesEvent or NoEvent (each when set) goes to its machine, then the action finishes.
class FlowConditionalPeopleControllerAction : public FlowConditionalAction<FlowPeopleControllerAction> {};

// A person action that needs the reception service.
class FlowReceptionPeopleControllerAction : public FlowPeopleControllerAction {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    std::shared_ptr<time::ReceptionService> reception_;
};

extern template class FlowConditionalAction<FlowReceptionPeopleControllerAction>;

// A test on the person and the reception, sent as FlowConditionalPeopleControllerAction does.
class FlowReceptionConditionalControllerAction
    : public FlowConditionalAction<FlowReceptionPeopleControllerAction> {};

}  // namespace salon::game::people::fsm
