#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"

namespace salon::rules {
class PropPeopleController;
}

namespace salon::game::people::fsm {

// Base of the decorative people's actions: the prop machine (PropPeopleFSM::SetReferences) hands over the
// person, held weakly.
class FlowPropPeopleControllerAction : public platform::fsm::Action {
  public:
    void SetPropPeopleController(const std::shared_ptr<rules::PropPeopleController>& person) {
        person_ = person;
    }
    // None until the machine has been given a decorative person, and once that person is gone.
    [[nodiscard]] std::shared_ptr<rules::PropPeopleController> PropPeopleController() const {
        return person_.lock();
    }

  protected:
    // To the person's machine (the deepest enabled one receives it).
    void SendToPerson(std::string_view eventName) const;
    void SendToPerson(const platform::fsm::EventParam& event) const;

  private:
    std::weak_ptr<rules::PropPeopleController> person_;
};

}  // namespace salon::game::people::fsm
