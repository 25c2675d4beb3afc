#pragma once

#include <memory>
#include <vector>

#include "salon/rules/actors/eActorType.h"
#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/styles/StyleColor.h"

namespace salon::rules {

class ActorController;
class ClientActorController;

// The people that exist only for a cut-scene: spawned, found by id and despawned here.
class IActorsSystem {
  public:
    using ActorList = std::vector<std::shared_ptr<ActorController>>;

    virtual ~IActorsSystem() = default;
    [[nodiscard]] virtual const ActorList& Actors() const = 0;
    virtual void Initialize() = 0;
    // Despawns every live actor.
    virtual void Dispose() = 0;
    virtual std::shared_ptr<ActorController> Spawn(eActorType type, eDialogCharacterType name) = 0;
    // Hair and beard are style template indices, -1 for none chosen; with both -1 the colours are drawn.
    virtual std::shared_ptr<ClientActorController> SpawnClient(int hair, int beard, eStyleColorType hairColor,
                                                               eStyleColorType beardColor) = 0;
    virtual void Despawn(ActorController& actor) = 0;
    [[nodiscard]] virtual std::shared_ptr<ActorController> Find(int id) const = 0;
};

}  // namespace salon::rules
