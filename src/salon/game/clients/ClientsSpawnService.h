#pragma once

#include <memory>
#include <string>

#include "salon/rules/clients/Secondary/IClientsSpawnService.h"

namespace modules::people::Primary {
class IPeopleSystem;
}

namespace salon::game::clients {

// Clients as persons of the people system. A new client takes the first id from `lastId` up that no
// person holds; `lastId` stays on the id handed out, so the next search steps over it while it lives.
class ClientsSpawnService final : public rules::Secondary::IClientsSpawnService {
  public:
    explicit ClientsSpawnService(std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem);

    // None when the people system cannot build the template, or builds something else than a client
    // (that person is despawned again).
    std::shared_ptr<rules::ClientController> SpawnClient(const std::string& templateId) override;
    void DespawnClient(const std::shared_ptr<rules::ClientController>& client) override;

    [[nodiscard]] int LastId() const { return _lastId; }

  private:
    int TakeFreeId();

    std::shared_ptr<modules::people::Primary::IPeopleSystem> _peopleSystem;
    int _lastId = 0;
};

}  // namespace salon::game::clients
