#pragma once

#include <functional>
#include <memory>
#include <string>

#include "salon/rules/clients/Secondary/IClientsSpawnService.h"

namespace modules::people::Primary {
class IPeopleSystem;
}

namespace salon::game::clients {

// Clients as persons of the people system. A new client takes the first id from `lastId` up that no
// person holds; `lastId` stays on the id handed out, so the next search steps over it while it lives.
// A new client takes the current gameplay state: frozen while gameplay is paused, going on otherwise.
class ClientsSpawnService final : public rules::Secondary::IClientsSpawnService {
  public:
    // Without `isGameplayRunning` a new client keeps the state it was made with.
    explicit ClientsSpawnService(std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem,
                                 std::function<bool()> isGameplayRunning = {});

    // None when the people system cannot build the template, or builds something else than a client
    // (that person is despawned again).
    std::shared_ptr<rules::ClientController> SpawnClient(const std::string& templateId) override;
    void DespawnClient(const std::shared_ptr<rules::ClientController>& client) override;

    [[nodiscard]] int LastId() const { return lastId_; }

  private:
    int TakeFreeId();

    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    std::function<bool()> isGameplayRunning_;
    int lastId_ = 0;
};

}  // namespace salon::game::clients
