/*
 * Spawns clients through the people system and hands them back ready for play. A spawn picks an
 * id, builds the person, checks that it really is a client, puts it in the world and then gives it
 * the current gameplay state. Any failure returns null.
 */
#include "salon/game/clients/ClientsSpawnService.h"

#include <utility>

#include "modules/people/PeopleController.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/log/Log.h"
#include "salon/game/events/PeopleGameplayState.h"
#include "salon/rules/clients/ClientController.h"

namespace salon::game::clients {

ClientsSpawnService::ClientsSpawnService(
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem,
    std::function<bool()> isGameplayRunning)
    : peopleSystem_(std::move(peopleSystem)), isGameplayRunning_(std::move(isGameplayRunning)) {}

// Needs a people system, which SpawnClient checks first. With ids 0 and 1 held and lastId_ at 0,
// it steps to 2 and returns 2; if 2 is despawned before the next call, 2 is handed out again.
int ClientsSpawnService::TakeFreeId() {
    while (peopleSystem_->Find(lastId_)) ++lastId_;
    return lastId_;
}

std::shared_ptr<rules::ClientController> ClientsSpawnService::SpawnClient(const std::string& templateId) {
    if (!peopleSystem_) {
        platform::Log::Error("#Clients# No people system; client " + templateId + " not spawned");
        return nullptr;
    }
    const int id = TakeFreeId();
    const auto person = peopleSystem_->Spawn(id, templateId);
    if (!person) return nullptr;
    auto client = std::dynamic_pointer_cast<rules::ClientController>(person);
    if (!client) {
        platform::Log::Error("#Clients# People " + templateId + " is no client; despawned");
        // The person already holds the id, so it must be despawned or it would stay on as a
        // non-client.
        peopleSystem_->Despawn(id);
        return nullptr;
    }
    client->SpawnInWorld();
    // Calling an empty std::function would throw, hence the test.
    if (isGameplayRunning_)
        events::SetPersonGameplayState(*client, client->GameplayNavigation(), isGameplayRunning_());
    return client;
}

void ClientsSpawnService::DespawnClient(const std::shared_ptr<rules::ClientController>& client) {
    if (client && peopleSystem_) peopleSystem_->Despawn(client->Id());
}

}  // namespace salon::game::clients
