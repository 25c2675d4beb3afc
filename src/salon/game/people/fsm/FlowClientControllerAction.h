#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowControllerAction.h"

namespace salon::rules {
class ClientController;
}

namespace salon::game::people::fsm {

extern template class FlowControllerAction<rules::ClientController>;

// Base of the client actions: the client machine (ClientFSM::SetReferences) hands over the client.
class FlowClientControllerAction : public FlowControllerAction<rules::ClientController> {
  public:
    static constexpr std::string_view kPersonKind = "client";

    void SetClientController(const std::shared_ptr<rules::ClientController>& client) {
        SetController(client);
    }
    [[nodiscard]] std::shared_ptr<rules::ClientController> ClientController() const { return Controller(); }
};

extern template class FlowConditionalAction<FlowClientControllerAction>;

// A test on the client: YesEvent or NoEvent (each when set) goes to its machine, then the action finishes.
class FlowClientConditionalControllerAction : public FlowConditionalAction<FlowClientControllerAction> {};

}  // namespace salon::game::people::fsm
