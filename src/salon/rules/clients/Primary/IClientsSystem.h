#pragma once

#include <memory>
#include <vector>

namespace salon::rules {

class ClientController;

// The live clients: spawned on demand, removed one tick after they are let go.
class IClientsSystem {
  public:
    using ClientList = std::vector<std::shared_ptr<ClientController>>;

    virtual ~IClientsSystem() = default;
    // The same list object every time.
    [[nodiscard]] virtual const ClientList& Clients() const = 0;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // None when the spawn failed.
    virtual std::shared_ptr<ClientController> SpawnClient() = 0;
    // Noted only; the client leaves at the next Tick.
    virtual void DespawnClient(const std::shared_ptr<ClientController>& client) = 0;
};

}  // namespace salon::rules
