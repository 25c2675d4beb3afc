#pragma once

#include <memory>

#include "salon/game/time/IReceptionQueue.h"

namespace salon::rules {
class IClientsSystem;
}

namespace salon::game::time {

// The clients of the clients system as the reception service tells them: each client's machine hears the
// event; a client without a machine, or a clients system already gone, hears nothing.
class ClientsSystemMachines final : public IClientMachines {
  public:
    explicit ClientsSystemMachines(std::weak_ptr<rules::IClientsSystem> clients)
        : clients_(std::move(clients)) {}
    void SendToEveryClient(const char* fsmEvent) override;

  private:
    std::weak_ptr<rules::IClientsSystem> clients_;
};

}  // namespace salon::game::time
