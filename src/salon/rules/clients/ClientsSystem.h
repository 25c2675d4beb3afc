#pragma once

#include <memory>
#include <string_view>

#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/clients/Secondary/IClientsSpawnService.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

// Spawns every client from one people record and lets a leaving client go on the tick after it was let
// go, so that whatever still runs for it in the frame it left finds it. The people system ticks the clients.
class ClientsSystem : public IClientsSystem {
  public:
    static constexpr std::string_view CLIENT_TEMPLATE = "VESKO_CLIENT";

    explicit ClientsSystem(std::shared_ptr<Secondary::IClientsSpawnService> spawnService = nullptr);
    void Inject(platform::DiContainer& container);

    [[nodiscard]] const ClientList& Clients() const override { return clients_; }
    void Initialize() override;
    void Tick(float deltaTime) override;
    // Every live client is despawned; clients noted for removal are forgotten with them.
    void Dispose() override;
    std::shared_ptr<ClientController> SpawnClient() override;
    void DespawnClient(const std::shared_ptr<ClientController>& client) override;

    [[nodiscard]] const ClientList& ClientsToRemove() const { return clientsToRemove_; }

  private:
    std::shared_ptr<Secondary::IClientsSpawnService> spawnService_;
    ClientList clients_;
    ClientList clientsToRemove_;
};

}  // namespace salon::rules
