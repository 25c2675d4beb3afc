/*
 * Declares the cut-scene actor list and its two helpers, the spawn service and the style service.
 * The list shares ownership of its actors, so an actor stays alive at least until it is despawned
 * or the list is cleared.
 */
#pragma once

#include <memory>

#include "salon/rules/actors/IActorsSystem.h"
#include "salon/rules/actors/Secondary/IActorsSpawnService.h"
#include "salon/rules/actors/Secondary/IActorsStyleService.h"

namespace platform {
class Random;
}

namespace salon::rules {

class ActorsSystem final : public IActorsSystem {
  public:
    ActorsSystem(std::shared_ptr<Secondary::IActorsSpawnService> spawnService,
                 std::shared_ptr<Secondary::IActorsStyleService> styleService,
                 std::shared_ptr<platform::Random> random);

    // Returns the live list, not a copy. Spawning or despawning while iterating over it can
    // invalidate the iterators, so copy it first, as Dispose does.
    [[nodiscard]] const ActorList& Actors() const override { return actorsSpawned_; }
    // Drops the entries without despawning them; actors still in the world need Dispose.
    void Initialize() override { actorsSpawned_.clear(); }
    void Dispose() override;
    std::shared_ptr<ActorController> Spawn(eActorType type, eDialogCharacterType name) override;
    std::shared_ptr<ClientActorController> SpawnClient(int hair, int beard, eStyleColorType hairColor,
                                                       eStyleColorType beardColor) override;
    void Despawn(ActorController& actor) override;
    [[nodiscard]] std::shared_ptr<ActorController> Find(int id) const override;

  private:
    std::shared_ptr<Secondary::IActorsSpawnService> spawnService_;
    std::shared_ptr<Secondary::IActorsStyleService> styleService_;
    std::shared_ptr<platform::Random> random_;
    // In spawn order, without null entries, since failed spawns return before the push.
    ActorList actorsSpawned_;
};

}  // namespace salon::rules
