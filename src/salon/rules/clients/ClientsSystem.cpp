#include "salon/rules/clients/ClientsSystem.h"

#include <algorithm>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/clients/ClientController.h"

namespace salon::rules {

ClientsSystem::ClientsSystem(std::shared_ptr<Secondary::IClientsSpawnService> spawnService)
    : _spawnService(std::move(spawnService)) {}

void ClientsSystem::Inject(platform::DiContainer& container) {
    if (auto spawnService = container.TryResolve<Secondary::IClientsSpawnService>())
        _spawnService = std::move(spawnService);
}

void ClientsSystem::Initialize() {
    _clients.clear();
    _clientsToRemove.clear();
}

void ClientsSystem::Tick(float deltaTime) {
    (void)deltaTime;
    // Taken first: a despawn that lets another client go queues it for the next tick.
    const ClientList leaving = std::exchange(_clientsToRemove, {});
    for (const auto& client : leaving) {
        if (_spawnService) _spawnService->DespawnClient(client);
        client->DespawnFromWorld();
        if (const auto it = std::find(_clients.begin(), _clients.end(), client); it != _clients.end())
            _clients.erase(it);
    }
}

void ClientsSystem::Dispose() {
    if (_spawnService) {
        for (const auto& client : _clients) _spawnService->DespawnClient(client);
    }
    _clients.clear();
    _clientsToRemove.clear();
}

std::shared_ptr<ClientController> ClientsSystem::SpawnClient() {
    if (!_spawnService) {
        platform::Log::Error("#Clients# No clients spawn service; no client spawned");
        return nullptr;
    }
    auto client = _spawnService->SpawnClient(std::string(CLIENT_TEMPLATE));
    if (client) _clients.push_back(client);
    return client;
}

void ClientsSystem::DespawnClient(const std::shared_ptr<ClientController>& client) {
    if (client) _clientsToRemove.push_back(client);
}

}  // namespace salon::rules
