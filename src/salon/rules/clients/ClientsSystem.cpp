/*
 * Keeps the list of live clients and a second list of those waiting to leave. SpawnClient fills
 * the first, DespawnClient only adds to the second, and Tick empties the second and takes its
 * clients out of the first. The spawn service creates and releases the clients; without it none
 * are spawned.
 */
#include "salon/rules/clients/ClientsSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/rules/clients/ClientController.h"

namespace salon::rules {

ClientsSystem::ClientsSystem(std::shared_ptr<Secondary::IClientsSpawnService> spawnService)
    : spawnService_(std::move(spawnService)) {}

void ClientsSystem::Inject(platform::DiContainer& container) {
    if (auto spawnService = container.TryResolve<Secondary::IClientsSpawnService>())
        spawnService_ = std::move(spawnService);
}

void ClientsSystem::Initialize() {
    clients_.clear();
    clientsToRemove_.clear();
}

void ClientsSystem::Tick(float deltaTime) {
    (void)deltaTime;
    // Taken first: a despawn that lets another client go queues it for the next tick.
    const ClientList leaving = std::exchange(clientsToRemove_, {});
    // The local list shares ownership, so a client stays alive through both despawn calls and its
    // removal below.
    for (const auto& client : leaving) {
        if (spawnService_) spawnService_->DespawnClient(client);
        client->DespawnFromWorld();
        // A client that is no longer listed, for example after Initialize, is simply passed over.
        if (const auto it = std::find(clients_.begin(), clients_.end(), client); it != clients_.end())
            clients_.erase(it);
    }
}

void ClientsSystem::Dispose() {
    if (spawnService_) {
        for (const auto& client : clients_) spawnService_->DespawnClient(client);
    }
    clients_.clear();
    clientsToRemove_.clear();
}

std::shared_ptr<ClientController> ClientsSystem::SpawnClient() {
    if (!spawnService_) {
        platform::Log::Error("#Clients# No clients spawn service; no client spawned");
        return nullptr;
    }
    auto client = spawnService_->SpawnClient(std::string(CLIENT_TEMPLATE));
    // The service may return null; that is passed on to the caller but never listed.
    if (client) clients_.push_back(client);
    return client;
}

void ClientsSystem::DespawnClient(const std::shared_ptr<ClientController>& client) {
    // Null is refused here because Tick dereferences each queued client unchecked.
    if (client) clientsToRemove_.push_back(client);
}

}  // namespace salon::rules
