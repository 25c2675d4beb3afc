#include "salon/game/clients/ClientsSpawnService.h"

#include <utility>

#include "modules/people/PeopleController.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/log/Log.h"
#include "salon/rules/clients/ClientController.h"

namespace salon::game::clients {

ClientsSpawnService::ClientsSpawnService(
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem)
    : _peopleSystem(std::move(peopleSystem)) {}

int ClientsSpawnService::TakeFreeId() {
    while (_peopleSystem->Find(_lastId)) ++_lastId;
    return _lastId;
}

std::shared_ptr<rules::ClientController> ClientsSpawnService::SpawnClient(const std::string& templateId) {
    if (!_peopleSystem) {
        platform::Log::Error("#Clients# No people system; client " + templateId + " not spawned");
        return nullptr;
    }
    const int id = TakeFreeId();
    const auto person = _peopleSystem->Spawn(id, templateId);
    if (!person) return nullptr;
    auto client = std::dynamic_pointer_cast<rules::ClientController>(person);
    if (!client) {
        platform::Log::Error("#Clients# People " + templateId + " is no client; despawned");
        _peopleSystem->Despawn(id);
        return nullptr;
    }
    client->SpawnInWorld();
    return client;
}

void ClientsSpawnService::DespawnClient(const std::shared_ptr<rules::ClientController>& client) {
    if (client && _peopleSystem) _peopleSystem->Despawn(client->Id());
}

}  // namespace salon::game::clients
