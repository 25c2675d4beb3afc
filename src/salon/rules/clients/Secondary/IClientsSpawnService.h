#pragma once

#include <memory>
#include <string>

namespace salon::rules {
class ClientController;
}

namespace salon::rules::Secondary {

// How clients enter and leave the people system; implemented by the game.
class IClientsSpawnService {
  public:
    virtual ~IClientsSpawnService() = default;
    // A client of that people record with a fresh person id, already placed in the world; none on failure.
    virtual std::shared_ptr<ClientController> SpawnClient(const std::string& templateId) = 0;
    // Removes the client from the people system, which disposes it.
    virtual void DespawnClient(const std::shared_ptr<ClientController>& client) = 0;
};

}  // namespace salon::rules::Secondary
