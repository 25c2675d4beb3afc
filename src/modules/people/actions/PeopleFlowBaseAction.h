#pragma once

#include <memory>

#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace modules::people::actions {

// Base of the person actions: finds the person named by `peopleId` (normally the machine's "PeopleId")
// on entering the state and acts on it. A missing person is logged and the action finishes.
class PeopleFlowBaseAction : public platform::fsm::Action {
  public:
    platform::fsm::IntParam peopleId;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() final;

  protected:
    // Runs with Person set (only for the call); finishes the action before it returns.
    virtual void OnEnterInternal() = 0;

    std::shared_ptr<Primary::IPeopleSystem> peopleSystem;
    std::shared_ptr<PeopleController> Person;
};

}  // namespace modules::people::actions
