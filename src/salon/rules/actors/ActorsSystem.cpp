/*
 * Keeps the list of actors that live for a cut-scene and passes their creation and removal to the
 * spawn service. Spawn and SpawnClient list an actor once it exists; Despawn and Dispose remove it
 * from the service, then from the world, then from the list. SpawnClient also fills the client's
 * model with styles and colours, which are shown later on command. Both services may be null:
 * spawning then fails with a log line, while despawning still takes the actor out of the world.
 */
#include "salon/rules/actors/ActorsSystem.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/values/Random.h"
#include "salon/rules/actors/ActorController.h"

namespace salon::rules {

// A null random is replaced by a new one, so SpawnClient can dereference random_ without a check.
ActorsSystem::ActorsSystem(std::shared_ptr<Secondary::IActorsSpawnService> spawnService,
                           std::shared_ptr<Secondary::IActorsStyleService> styleService,
                           std::shared_ptr<platform::Random> random)
    : spawnService_(std::move(spawnService)),
      styleService_(std::move(styleService)),
      random_(random ? std::move(random) : std::make_shared<platform::Random>()) {}

void ActorsSystem::Dispose() {
    // A copy: despawning may reach back into the list.
    const ActorList live = actorsSpawned_;
    for (const auto& actor : live) {
        if (!actor) continue;
        if (spawnService_) spawnService_->Despawn(*actor);
        actor->DespawnFromWorld();
    }
    actorsSpawned_.clear();
}

std::shared_ptr<ActorController> ActorsSystem::Spawn(eActorType type, eDialogCharacterType name) {
    auto actor = spawnService_ ? spawnService_->Spawn(type, name) : nullptr;
    // A failed spawn is not listed: Find and Dispose must only see live actors.
    if (!actor) {
        platform::Log::Error("#CutScene# An actor of type " + std::to_string(static_cast<int>(type)) +
                             " could not be spawned");
        return nullptr;
    }
    actorsSpawned_.push_back(actor);
    return actor;
}

// Styles are fetched after the actor is known to exist, so a failed spawn costs no lookup. A
// missing style service leaves both styles null, and ClientActorController then shows nothing for
// them.
std::shared_ptr<ClientActorController> ActorsSystem::SpawnClient(int hair, int beard,
                                                                 eStyleColorType hairColor,
                                                                 eStyleColorType beardColor) {
    auto actor = spawnService_ ? spawnService_->SpawnClient(hair, beard, hairColor, beardColor) : nullptr;
    if (!actor) {
        platform::Log::Error("#CutScene# A client actor could not be spawned");
        return nullptr;
    }
    auto hairStyle = styleService_ ? styleService_->GetStyle(eStyleType::Hair, hair) : nullptr;
    auto beardStyle = styleService_ ? styleService_->GetStyle(eStyleType::Beard, beard) : nullptr;
    // Colours are drawn just when neither style was chosen. With hair 3 and beard -1 the passed
    // colours stay, though the beard style itself is random; with -1 and -1 both passed colours
    // are replaced, including those the spawn service was given.
    if (hair == -1 && beard == -1) {
        hairColor = GetRandomColor(*random_);
        beardColor = GetRandomColor(*random_);
    }
    auto& model = actor->clientActorModel();
    model.HairColor = hairColor;
    model.BeardColor = beardColor;
    model.HairStyle = std::move(hairStyle);
    model.BeardStyle = std::move(beardStyle);
    actorsSpawned_.push_back(actor);
    return actor;
}

void ActorsSystem::Despawn(ActorController& actor) {
    // Kept alive through the despawn: the list may hold the last owner.
    const auto keep = actor.weak_from_this().lock();
    if (spawnService_) spawnService_->Despawn(actor);
    actor.DespawnFromWorld();
    // Searched after the despawn calls, because they may change the list and would invalidate an
    // earlier iterator. The match is by address, not by id, and an unlisted actor is simply not
    // erased.
    const auto it = std::find_if(actorsSpawned_.begin(), actorsSpawned_.end(),
                                 [&actor](const auto& listed) { return listed.get() == &actor; });
    if (it != actorsSpawned_.end()) actorsSpawned_.erase(it);
}

// Linear search in spawn order; the first actor with the id wins, and null means none is listed.
std::shared_ptr<ActorController> ActorsSystem::Find(int id) const {
    for (const auto& actor : actorsSpawned_) {
        if (actor && actor->Id() == id) return actor;
    }
    return nullptr;
}

}  // namespace salon::rules
