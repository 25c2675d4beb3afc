#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"

namespace salon::rules {
class ClientController;
}

namespace salon::game::people::fsm {

// Base of the client actions: the client machine (ClientFSM::SetReferences) hands over the client, held
// weakly.
class FlowClientControllerAction : public platform::fsm::Action {
  public:
    void SetClientController(const std::shared_ptr<rules::ClientController>& client) { client_ = client; }
    // None until the machine has been given a client, and once that client is gone.
    [[nodiscard]] std::shared_ptr<rules::ClientController> ClientController() const { return client_.lock(); }

  protected:
    // To the client's machine (the deepest enabled one receives it).
    void SendToPerson(std::string_view eventName) const;
    void SendToPerson(const platform::fsm::EventParam& event) const;

  private:
    std::weak_ptr<rules::ClientController> client_;
};

// A test on the client: YesEvent or NoEvent (each when set) goes to its machine, then the action finishes.
class FlowClientConditionalControllerAction : public FlowClientControllerAction {
  public:
    platform::fsm::EventParam YesEvent;
    platform::fsm::EventParam NoEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() final;

  protected:
    // Called only while the client lives.
    virtual bool Condition() = 0;
};

}  // namespace salon::game::people::fsm
