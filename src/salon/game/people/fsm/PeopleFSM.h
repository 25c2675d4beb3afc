#pragma once

#include <memory>

#include "core/fsm/AsyncLoadedFsm.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/State.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::game::people::fsm {

// Calls f with every action of every state of the machine that is an A.
template <class A, class F>
void ForEachActionOf(platform::fsm::Machine* machine, F&& f) {
    if (!machine) return;
    for (const auto& state : machine->States()) {
        for (const auto& action : state->Actions()) {
            if (auto* typed = dynamic_cast<A*>(action.get())) f(*typed);
        }
    }
}

// A person's machine wrapper standing for one sub-state: the root ("Selector") or one behaviour
// sub-machine. Handing it the person gives the person to every action of its own machine that acts on a
// salon person; the sub-machines entered later get it from the root (EnableSubFsm).
template <class T>
class PeopleFSM : public core::fsm::AsyncLoadedFsm {
  public:
    PeopleFSM() = default;
    PeopleFSM(const PeopleFSM& other) : core::fsm::AsyncLoadedFsm(other), state_(other.state_) {}

    // The sub-state this machine stands for.
    T state_{};

    // The state of the first enabled child when one is enabled (the sub-machine that runs), else state_.
    [[nodiscard]] T State() const {
        if (const auto* child = dynamic_cast<const PeopleFSM*>(FirstEnabledChild())) return child->State();
        return state_;
    }

    // None until a salon person has been handed over, and once it is gone.
    [[nodiscard]] std::shared_ptr<rules::VeskoPeopleController> PeopleController() const {
        return peopleController_.lock();
    }

    void SetReferences(const std::shared_ptr<core::fsm::IFsmController>& controller) override {
        core::fsm::AsyncLoadedFsm::SetReferences(controller);
        const auto person = std::dynamic_pointer_cast<rules::VeskoPeopleController>(controller);
        peopleController_ = person;
        ForEachActionOf<FlowPeopleControllerAction>(
            GetMachine(), [&](FlowPeopleControllerAction& a) { a.SetPeopleController(person); });
    }

    template <class V>
    void Describe(V& v) {
        core::fsm::AsyncLoadedFsm::Describe(v);
        v("_state", state_);
    }

  private:
    std::weak_ptr<rules::VeskoPeopleController> peopleController_;
};

}  // namespace salon::game::people::fsm
